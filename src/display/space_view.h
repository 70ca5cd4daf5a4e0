#pragma once

#include <optional>
#include <span>

#include "display/scene_renderer.h"
#include "platform/picture.h"
#include "ui/context.h"

namespace qx {

/// The 3D view: a cloud of points in a box, which a finger turns. Changes show with one redraw at the next frame.
class SpaceView : Screen {
public:
    /// A drag turns the view as if the shorter side of `screenSize` had 800 pixels.
    SpaceView(const Context& context, QSize screenSize);

    /// Hidden at first. Its units are the pixels of the picture.
    Node& layer3D() const { return layer3D_; }
    const Camera3D& camera() const { return camera_; }

    /// Shows the points of the current result, and the axes, in the current view.
    void plotSurface();
    void plotTrace(std::span<const Vec3> tracePoints);
    /// Leaves the box, with the axes and the traced points where the current view has them.
    void clearSurface();
    void resetCamera() { camera_ = {}; }
    /// The finger that turns the view turns it no further.
    void endDrag() { dragStart_.reset(); }

private:
    void followDrags();
    QPoint normalised(QPointF position) const;
    void followView();
    void requestRedraw3D() { redraw_.request(); }
    void redraw();

    Node& layer3D_;
    Bitmap& picture_;
    std::vector<Vec3> traced_;  ///< In world units.
    Scene scene_;
    Camera3D camera_;
    FrameRequest redraw_;
    double normalisedPerPixel_;
    std::optional<QPoint> dragStart_;
};

}  // namespace qx
