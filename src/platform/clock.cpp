/*
 * Runs timed work when its driver calls runFrame() or runDueTimers(). A frame goes in fixed order:
 * due timers, one step of the tweens, then the actions queued for that frame. The clock owns
 * tweens and frame actions, but holds timers as bare pointers, which they add on starting and take
 * out on stopping. New work calls onWork, so that a sleeping driver can look at wantsFrame() and
 * nextDeadline() again.
 */
#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qx {
namespace {

/// Six frames must count as 100 ms although a sixtieth of a second is no exact number.
constexpr double kToleranceMs = 1e-3;

// The curves lead from 0 to 1, and the halves of InOut meet at 0.5.
double eased(Ease ease, double t) {
    switch (ease) {
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

}  // namespace

Clock::TweenId Clock::tween(Node& node, const Tween& tween, Action onEnd) {
    (node.*tween.property)(tween.from);
    tweens_.push_back({++lastTweenId_, &node, tween, std::move(onEnd)});
    announceWork();
    return lastTweenId_;
}

void Clock::stop(TweenId id) {
    tweens_.remove_if([id](const RunningTween& running) { return running.id == id; });
}

void Clock::atNextFrame(Action action) {
    frameActions_.push_back(std::move(action));
    announceWork();
}

std::optional<double> Clock::nextDeadline() const {
    const Timer* timer = earliestTimer();
    return timer ? std::optional(timer->deadline_) : std::nullopt;
}

void Clock::runDueTimers() {
    // Read once, so that timers falling due during a slow action wait for the next call.
    const double limit = now() + kToleranceMs;
    // Looked up afresh each round, because an action may start, stop or destroy timers.
    while (Timer* timer = earliestTimer()) {
        if (timer->deadline_ > limit) break;
        timer->fire();
    }
}

void Clock::runFrame() {
    runDueTimers();
    stepTweens();
    // The queue is emptied first, so an action that asks for the next frame gets the next one, not
    // this one.
    for (const Action& action : std::exchange(frameActions_, {})) action();
}

Timer* Clock::earliestTimer() const {
    const auto earliest = std::min_element(timers_.begin(), timers_.end(),
                                           [](const Timer* a, const Timer* b) { return a->deadline_ < b->deadline_; });
    return earliest == timers_.end() ? nullptr : *earliest;
}

// The end actions run after all steps, so that they may start and stop tweens freely.
void Clock::stepTweens() {
    std::vector<Action> endings;
    for (RunningTween& running : tweens_) {
        const Tween& tween = running.tween;
        // Counting before dividing makes the last step exactly 1, so the tween lands on `to`
        // itself. `frames` must be at least 1.
        const double progress = eased(tween.ease, static_cast<double>(++running.frame) / tween.frames);
        (running.node->*tween.property)(std::lerp(tween.from, tween.to, progress));
        if (running.frame == tween.frames && running.onEnd) endings.push_back(std::move(running.onEnd));
    }
    tweens_.remove_if([](const RunningTween& running) { return running.frame == running.tween.frames; });
    for (const Action& ending : endings) ending();
}

void Clock::announceWork() const {
    if (onWork) onWork();
}

void Timer::start(double delayMs, Action action, bool repeats) {
    stop();
    action_ = std::move(action);
    delayMs_ = delayMs;
    deadline_ = clock_.now() + delayMs;
    repeats_ = repeats;
    clock_.timers_.push_back(this);
    clock_.announceWork();
}

void Timer::setDelay(double delayMs) {
    // Time already waited still counts: 60 ms into a wait of 100, a new delay of 250 leaves 190 to
    // go.
    deadline_ += delayMs - delayMs_;
    delayMs_ = delayMs;
    clock_.announceWork();
}

void Timer::stop() {
    std::erase(clock_.timers_, this);
}

bool Timer::running() const {
    return std::find(clock_.timers_.begin(), clock_.timers_.end(), this) != clock_.timers_.end();
}

void Timer::fire() {
    if (repeats_) {
        // Counted from the old deadline, not from now, so lateness does not add up. A 100 ms timer
        // first looked at after 350 ms fires for 100, 200 and 300, then waits for 400.
        deadline_ += delayMs_;
    } else {
        stop();
    }
    // A copy, because the action may give the timer another one.
    const Action action = action_;
    // Nothing of the timer is touched after this call, so the action may restart or even destroy
    // it.
    action();
}

void FrameRequest::request() {
    if (std::exchange(pending_, true)) return;
    clock_.atNextFrame([this] {
        // Cleared before the action, so that a request made inside it counts for the following
        // frame.
        pending_ = false;
        action_();
    });
}

}  // namespace qx
