#include "display/plot_gestures.h"

#include <utility>

#include "display/view_steps.h"

namespace qx {
namespace {

constexpr double kViewUnitsPerPageUnit = 0.5;

}  // namespace

PlotGestures::PlotGestures(const Context& context, Node& canvas) : Screen(context) {
    canvas.on(Touch::Press, [this](const TouchEvent& event) {
        begin(Gesture::Drag);
        last_ = ui.state.inPageUnits(event.position);
        changedView_ = false;
    });
    canvas.on(Touch::Pinch, [this](const TouchEvent& event) {
        begin(Gesture::Pinch);
        pinch(ui.state.view, {event.pinch.x(), event.pinch.y()});
        onPinched();
    });
    canvas.on(Touch::Tap, [this] {
        if (!changedView_) onTapped();
    });
    ui.page.on(Touch::Move, [this](const TouchEvent& event) {
        if (gesture_ != Gesture::Drag) return;
        const QPointF position = ui.state.inPageUnits(event.position);
        const QPointF travel = (position - std::exchange(last_, position)) * kViewUnitsPerPageUnit;
        changedView_ |= !travel.isNull();
        pan(ui.state.view, Axis::X, travel.x());
        pan(ui.state.view, Axis::Y, travel.y());
        onPanned();
    });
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

}  // namespace qx
