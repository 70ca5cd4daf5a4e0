#pragma once

#include <functional>

#include "ui/context.h"

// How controls answer the finger.

namespace qx {

constexpr double kPressedOpacity = 0.6;

/// Runs `action` when the finger lifts from `button` and when it slides off.
void onLetGo(Node& button, const Action& action);

/// Runs `action` on `touch` unless the page is moving.
void onUnlessMoving(const SharedState& state, Node& button, Touch touch, Action action);

/// Dims `button` from a press, unless the page is moving, until it is let go.
void dimWhilePressed(const SharedState& state, Node& button, double opacity = kPressedOpacity);

/// Dims `button` while the pointer is over it.
void dimUnderPointer(Node& button, double opacity = kPressedOpacity, double restingOpacity = 1);

/// Fades a control over a few frames to 1 or to its off opacity. Each fade starts from the opacity that the control
/// has and takes over from the one before, so that quick changes of mind end where the last one says.
class Fade {
public:
    Fade(Clock& clock, Node& control, double offOpacity) : clock_(clock), control_(control), offOpacity_(offOpacity) {}

    void to(bool on);

private:
    Clock& clock_;
    Node& control_;
    double offOpacity_;
    Clock::TweenId tween_ = 0;
};

/// A knob on a track. Dragging only moves it; the tap that ends a drag on the knob reaches the track, after
/// `onDropped`.
class Knob {
public:
    struct Look {
        QRgb colour;
        double pressedOpacity = kPressedOpacity;
    };

    /// In the units of the track.
    struct Travel {
        double left;
        double right;
        double start;
    };

    Knob(const Context& ui, Node& track, Look look, Travel travel);

    void glideTo(double x);
    void jumpTo(double x);

    /// A drag has ended, wherever the finger is; tells where the knob was left, in the units of the track.
    std::function<void(double x)> onDropped;

private:
    Clock& clock_;
    Node& knob_;
    Clock::TweenId glide_ = 0;
    bool dragged_ = false;
};

/// Steps once when a button is pressed, and then faster and faster until the finger lifts, wherever it is by then.
class HoldRepeat : Screen {
public:
    explicit HoldRepeat(const Context& context);

    void start(const Action& step);
    /// Ends the steps at once, as if the finger had never held the button.
    void stop() { timer_.stop(); }

    Action onReleased;

private:
    Timer timer_;
    int repeats_ = 0;
};

}  // namespace qx
