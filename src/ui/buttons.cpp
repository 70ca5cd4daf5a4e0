/*
 * Attaches handlers to nodes so that controls dim, fade, drag and repeat under the finger. The
 * handlers hold references to the nodes, the shared state or the object that made them, so these
 * must outlive the touches. Fade and Knob remember their latest tween and stop it before they
 * start another, which keeps two from pulling at one node.
 */
#include "ui/buttons.h"

#include <utility>

#include "ui/artwork.h"

namespace qx {
namespace {

struct RepeatRate {
    int afterRepeats;
    double delayMs;
};

// The first entry is the starting delay. Repeats 1 to 11 thus come 200 ms apart, 12 to 51 come 50
// ms apart and later ones 20 ms, so the top speed is reached after about 4.2 seconds.
constexpr RepeatRate kRepeatRates[] = {{0, 200}, {11, 50}, {51, 20}};

}  // namespace

void onLetGo(Node& button, const Action& action) {
    button.on(Touch::Release, action);
    button.on(Touch::Leave, action);
}

void onUnlessMoving(const SharedState& state, Node& button, Touch touch, Action action) {
    // The state is held by reference and read at each touch, not when the handler is attached.
    button.on(touch, [&state, action = std::move(action)] {
        if (!state.moving) action();
    });
}

void dimWhilePressed(const SharedState& state, Node& button, double opacity) {
    onUnlessMoving(state, button, Touch::Press, [&button, opacity] { button.setOpacity(opacity); });
    // Not tied to the page standing still: if it starts to move during a press, the button must
    // still brighten again.
    onLetGo(button, [&button] { button.setOpacity(1); });
}

void dimUnderPointer(Node& button, double opacity, double restingOpacity) {
    button.on(Touch::Enter, [&button, opacity] { button.setOpacity(opacity); });
    button.on(Touch::Leave, [&button, restingOpacity] { button.setOpacity(restingOpacity); });
}

void Fade::to(bool on) {
    constexpr int kFrames = 7;
    clock_.stop(tween_);
    const double target = on ? 1 : offOpacity_;
    if (control_.opacity() != target)
        tween_ = clock_.tween(control_, {&Node::setOpacity, control_.opacity(), target, kFrames});
}

Knob::Knob(const Context& ui, Node& track, Look look, Travel travel)
    : clock_(ui.clock), knob_(track.add<Shape>({travel.start, 1}, Box{40, 38, 10}, rgb(look.colour), navyOutline())) {
    knob_.add<Picture>({20, 19}, "caliper.svg", QSizeF(28, 28), Picture::Origin::Centre);
    Stage& stage = ui.stage;
    knob_.on(Touch::Press, [this, &stage, look, travel] {
        clock_.stop(glide_);
        knob_.setOpacity(look.pressedOpacity);
        // The area has no height, so the knob slides along x only, between the two ends of its
        // travel.
        stage.startDrag(knob_, {travel.left, 1, travel.right - travel.left, 0});
        dragged_ = true;
    });
    onLetGo(knob_, [this, &stage] {
        // Leave can come without a drag, or after the Release that ended one; clearing the flag
        // here lets each drag end once.
        if (!std::exchange(dragged_, false)) return;
        stage.stopDrag();
        onDropped(knob_.x());
    });
}

void Knob::glideTo(double x) {
    clock_.stop(glide_);
    // Undoes the dimming of a press, which letting go leaves in place.
    knob_.setOpacity(1);
    glide_ = clock_.tween(knob_, {&Node::setX, knob_.x(), x, 12, Ease::In});
}

void Knob::jumpTo(double x) {
    clock_.stop(glide_);
    knob_.setX(x);
}

HoldRepeat::HoldRepeat(const Context& context) : Screen(context), timer_(ui.clock) {
    // Heard at the root, because the finger may have left the button by the time it lifts.
    // Releases that find the timer idle, also after `stop`, are ignored.
    ui.stage.root().on(Touch::Release, [this] {
        if (!timer_.running()) return;
        timer_.stop();
        if (onReleased) onReleased();
    });
}

void HoldRepeat::start(const Action& step) {
    step();
    repeats_ = 0;
    // The callback keeps its own copy of `step`, as it runs long after this call has returned.
    timer_.startRepeating(kRepeatRates[0].delayMs, [this, step] {
        ++repeats_;
        for (const RepeatRate& rate : kRepeatRates) {
            if (repeats_ == rate.afterRepeats) timer_.setDelay(rate.delayMs);
        }
        step();
    });
}

}  // namespace qx
