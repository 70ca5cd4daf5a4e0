/*
 * Turns touches on the canvas into pans and zooms of ui.state.view. A press starts as a possible
 * tap and becomes a drag once the finger has moved more than kDragStart; a pinch takes over from
 * either. Moves and releases are heard on the whole page, so a gesture goes on when the finger
 * leaves the plot.
 */
#include "display/plot_gestures.h"

#include <QLineF>

#include <utility>

#include "display/view_steps.h"

namespace qx {
namespace {

constexpr double kViewUnitsPerPageUnit = 0.5;

}  // namespace

PlotGestures::PlotGestures(const Context& context, Node& canvas) : Screen(context) {
    canvas.on(Touch::Press, [this](const TouchEvent& event) {
        // In 3D the plot still shows while it fades out, but the view is no longer its own.
        begin(ui.state.mode == GraphMode::Space ? Gesture::Ended : Gesture::Tap);
        last_ = ui.state.inPageUnits(event.position);
    });
    canvas.on(Touch::Pinch, [this](const TouchEvent& event) {
        if (gesture_ == Gesture::Ended || ui.state.mode == GraphMode::Space) return;
        begin(Gesture::Pinch);
        pinch(ui.state.view, {event.pinch.x(), event.pinch.y()});
        onViewChanged();
    });
    // Passed by reference, so that an onTapped assigned after construction is the one called.
    canvas.on(Touch::Tap, std::cref(onTapped));
    ui.page.on(Touch::Move, [this](const TouchEvent& event) { follow(ui.state.inPageUnits(event.position)); });
    ui.page.on(Touch::Release, [this] {
        const Gesture ended = std::exchange(gesture_, Gesture::None);
        // Releases that did not begin on the plot arrive here too.
        if (ended == Gesture::None) return;
        ui.state.graphHeld = false;
        if (ended != Gesture::Ended) onEnded();
    });
}

void PlotGestures::end() {
    if (gesture_ == Gesture::None) return;
    if (gesture_ == Gesture::Tap) ui.stage.cancelTap();
    gesture_ = Gesture::Ended;
}

void PlotGestures::begin(Gesture gesture) {
    gesture_ = gesture;
    ui.state.graphHeld = true;
}

void PlotGestures::follow(QPointF position) {
    if (gesture_ == Gesture::Tap && QLineF(last_, position).length() > kDragStart) {
        gesture_ = Gesture::Drag;
        ui.stage.cancelTap();
    }
    if (gesture_ != Gesture::Drag) return;
    // After a press last_ still holds its position, so the first pan also covers the distance up
    // to kDragStart.
    const QPointF travel = (position - std::exchange(last_, position)) * kViewUnitsPerPageUnit;
    pan(ui.state.view, Axis::X, travel.x());
    pan(ui.state.view, Axis::Y, travel.y());
    onViewChanged();
}

}  // namespace qx
