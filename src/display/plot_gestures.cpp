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
        begin(Gesture::Tap);
        last_ = ui.state.inPageUnits(event.position);
    });
    canvas.on(Touch::Pinch, [this](const TouchEvent& event) {
        begin(Gesture::Pinch);
        pinch(ui.state.view, {event.pinch.x(), event.pinch.y()});
        onViewChanged();
    });
    canvas.on(Touch::Tap, std::cref(onTapped));
    ui.page.on(Touch::Move, [this](const TouchEvent& event) { follow(ui.state.inPageUnits(event.position)); });
    ui.page.on(Touch::Release, [this] {
        if (std::exchange(gesture_, Gesture::None) == Gesture::None) return;
        ui.state.graphHeld = false;
        onEnded();
    });
}

void PlotGestures::begin(Gesture gesture) {
    gesture_ = gesture;
    ui.state.graphHeld = true;
}

void PlotGestures::follow(QPointF position) {
    if (gesture_ == Gesture::Tap && QLineF(last_, position).length() > kTapSlack) {
        gesture_ = Gesture::Drag;
        ui.stage.cancelTap();
    }
    if (gesture_ != Gesture::Drag) return;
    const QPointF travel = (position - std::exchange(last_, position)) * kViewUnitsPerPageUnit;
    pan(ui.state.view, Axis::X, travel.x());
    pan(ui.state.view, Axis::Y, travel.y());
    onViewChanged();
}

}  // namespace qx
