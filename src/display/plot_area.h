#pragma once

#include <span>

#include "display/plot_canvas.h"
#include "platform/discs.h"
#include "platform/picture.h"
#include "ui/context.h"

namespace qx {

/// Where the centre of the window, and so of the plot, lies in `PlotArea::layer2D`.
constexpr QPointF kPlotCentre(300, 360);

/// The y= and 2D plot: a canvas for the dots, and above it a layer with the grid, the axes and the trace marker.
/// Changes of the canvas show with one redraw at the next frame.
class PlotArea : Screen {
public:
    explicit PlotArea(const Context& context);

    /// Holds what lies over the plot. Its units are view units, with the centre of the window at `kPlotCentre`.
    Node& layer2D() const { return layer2D_; }
    /// Takes the touches on the plot.
    Node& canvas() const { return canvas_; }

    /// Puts the axes and the trace marker where the current view has them.
    void followView();
    /// The same for the marks of a region.
    void mapRegionMarks();

    enum class Dots { Stamped, Discs };
    /// Shows the points of the current result in the current view.
    void plotCurve(Dots dots);
    void plotRegion(std::vector<Vec2> region);
    /// `order` counts from 1.
    void plotCalculus(int order, std::span<const Vec2> dots, Vec2 factors);
    void markPoint(Vec3 world);

    void clearCurve();
    void clearCalculus();
    /// The marks stay on show until something else redraws the canvas.
    void forgetRegion();
    std::size_t regionSize() const { return region_.size(); }

private:
    void buildPlotArea();
    void drawAxes2D();
    void requestRedraw2D() { redraw_.request(); }

    Bitmap& canvas_;
    Node& layer2D_;
    Discs* discs_ = nullptr;
    Node* marker_ = nullptr;
    Node* xAxis_ = nullptr;
    Node* yAxis_ = nullptr;
    Node* origin_ = nullptr;

    // In world units.
    std::vector<Vec2> region_;
    Vec3 marked_;

    PlotLayers layers_;
    FrameRequest redraw_;
};

}  // namespace qx
