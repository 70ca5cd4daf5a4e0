#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "platform/node.h"

namespace qx {

class Timer;

using Action = std::function<void()>;

/// Quadratic curves.
enum class Ease { In, Out, InOut };

/// Moves one property of a node, which must outlive it.
struct Tween {
    void (Node::*property)(double);
    double from;
    double to;
    int frames;
    Ease ease = Ease::InOut;
};

/// Frames, tweens and timers. The clock never runs by itself: the window drives it in real time, tests by hand.
class Clock {
public:
    static constexpr double kFrameMs = 1000.0 / 60;

    using TweenId = std::uint64_t;

    /// `now` tells the time in milliseconds.
    explicit Clock(std::function<double()> now) : now_(std::move(now)) {}

    /// Sets the start value at once and the end value `frames` frames later, followed by `onEnd`.
    /// Tweens of one property run side by side, and the younger one writes last.
    TweenId tween(Node& node, const Tween& tween, Action onEnd = {});
    /// Leaves the property where it is, without calling `onEnd`. A tween that has ended is ignored.
    void stop(TweenId id);
    void atNextFrame(Action action);

    double now() const { return now_(); }
    bool wantsFrame() const { return !tweens_.empty() || !frameActions_.empty(); }
    std::optional<double> nextDeadline() const;
    void runDueTimers();
    void runFrame();

    /// Called whenever there is new work, so that whoever drives the clock may sleep in between.
    Action onWork;

private:
    friend class Timer;

    struct RunningTween {
        TweenId id;
        Node* node;
        Tween tween;
        Action onEnd;
        int frame = 0;
    };

    Timer* earliestTimer() const;
    void stepTweens();
    void announceWork() const;

    std::function<double()> now_;
    std::list<RunningTween> tweens_;
    TweenId lastTweenId_ = 0;
    std::vector<Action> frameActions_;
    std::vector<Timer*> timers_;
};

/// Starting a running timer starts it afresh; destroying it stops it.
class Timer {
public:
    explicit Timer(Clock& clock) : clock_(clock) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void startOnce(double delayMs, Action action) { start(delayMs, std::move(action), false); }
    void startRepeating(double delayMs, Action action) { start(delayMs, std::move(action), true); }
    /// Changes the wait that is under way, and all later ones.
    void setDelay(double delayMs);
    void stop();
    bool running() const;

private:
    friend class Clock;

    void start(double delayMs, Action action, bool repeats);
    void fire();

    Clock& clock_;
    Action action_;
    double delayMs_ = 0;
    double deadline_ = 0;
    bool repeats_ = false;
};

/// Runs its action once at the next frame, however often it is requested before.
class FrameRequest {
public:
    FrameRequest(Clock& clock, Action action) : clock_(clock), action_(std::move(action)) {}

    void request();

private:
    Clock& clock_;
    Action action_;
    bool pending_ = false;
};

}  // namespace qx
