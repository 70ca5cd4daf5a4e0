#include "ui/buttons.h"

#include "ui/artwork.h"

namespace qx {

void onLetGo(Node& button, const Action& action) {
    button.on(Touch::Release, action);
    button.on(Touch::Leave, action);
}

void onUnlessMoving(const SharedState& state, Node& button, Touch touch, Action action) {
    button.on(touch, [&state, action = std::move(action)] {
        if (!state.moving) action();
    });
}

void dimWhilePressed(const SharedState& state, Node& button, double opacity) {
    onUnlessMoving(state, button, Touch::Press, [&button, opacity] { button.setOpacity(opacity); });
    onLetGo(button, [&button] { button.setOpacity(1); });
}

void dimUnderPointer(Node& button, double opacity, double restingOpacity) {
    button.on(Touch::Enter, [&button, opacity] { button.setOpacity(opacity); });
    button.on(Touch::Leave, [&button, restingOpacity] { button.setOpacity(restingOpacity); });
}

void fadeControl(Clock& clock, Node& control, bool on, double offOpacity) {
    constexpr int kFrames = 7;
    if (on && control.opacity() < 0.5) clock.tween(control, {&Node::setOpacity, offOpacity, 1, kFrames});
    if (!on && control.opacity() > 0.5) clock.tween(control, {&Node::setOpacity, 1, offOpacity, kFrames});
}

Knob::Knob(const Context& ui, Node& track, QRgb colour, double pressedOpacity, double left, double right, double x)
    : clock_(ui.clock), knob_(track.add<Shape>({x, 1}, Box{40, 38, 10}, rgb(colour), navyOutline())) {
    knob_.add<Picture>({20, 19}, "caliper.svg", QSizeF(28, 28), Picture::Origin::Centre);
    Stage& stage = ui.stage;
    knob_.on(Touch::Press, [this, &stage, pressedOpacity, left, right] {
        clock_.stop(glide_);
        knob_.setOpacity(pressedOpacity);
        stage.startDrag(knob_, {left, 1, right - left, 0});
    });
    knob_.on(Touch::Leave, [&stage] { stage.stopDrag(); });
}

void Knob::glideTo(double x) {
    clock_.stop(glide_);
    knob_.setOpacity(1);
    glide_ = clock_.tween(knob_, {&Node::setX, knob_.x(), x, 12, Ease::In});
}

void Knob::jumpTo(double x) {
    clock_.stop(glide_);
    knob_.setX(x);
}

void HoldRepeat::start(const Action& step) {
    step();
    repeats_ = 0;
    timer_.startRepeating(200, [this, step] {
        ++repeats_;
        if (repeats_ > 10) timer_.setDelay(repeats_ > 50 ? 20 : 50);
        step();
    });
}

}  // namespace qx
