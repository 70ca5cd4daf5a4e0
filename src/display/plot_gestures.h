#pragma once

#include "ui/context.h"

namespace qx {

/// Drag pan and pinch zoom of the y= and 2D plot. They change the view; nothing is evaluated while the fingers move.
class PlotGestures : Screen {
public:
    PlotGestures(const Context& context, Node& canvas);

    /// Leaves the view alone until the finger that is down lifts, and then does not report.
    void end();

    Action onViewChanged;
    /// The finger that went down on the plot has lifted, whether or not it moved.
    Action onEnded;
    /// After `onEnded`, if the view stayed as it was.
    Action onTapped;

private:
    /// `Ended`: the finger is still down, but a switch of the mode has ended what it did.
    enum class Gesture { None, Tap, Drag, Pinch, Ended };

    void begin(Gesture gesture);
    void follow(QPointF position);

    Gesture gesture_ = Gesture::None;
    QPointF last_;  ///< Where the finger was when it went down or last moved the view, in page units.
};

}  // namespace qx
