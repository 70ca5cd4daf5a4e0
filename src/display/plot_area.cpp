/*
 * Keeps the contents of the 2D plot and places them by ui.state.view. Curve stamps, calculus dots
 * and region marks are mapped into layers_ and painted together by redraw_, while discs, axes and
 * marker are nodes that move without a repaint. What is mapped stays as it was when the view
 * changes, so the caller has to follow up with followView(), mapRegionMarks() and new plot calls.
 */
#include "display/plot_area.h"

#include "display/bitmap_raster.h"
#include "display/view_steps.h"
#include "ui/artwork.h"

namespace qx {
namespace {

constexpr double kLayerOpacity = 0.8;
/// In view units: the grid has one more column on the left than the window.
constexpr QRectF kGrid(-kWindowReach - kGridStep, -kWindowReach, 2 * kWindowReach + kGridStep, 2 * kWindowReach);
// The last lines are centred on the right and bottom edges of the grid, so the mask reaches 2
// units further to leave them their full width.
constexpr QRectF kMask = kGrid.adjusted(0, 0, 2, 2);

QPainterPath gridLines() {
    QPainterPath lines;
    for (double x = kGrid.left(); x <= kGrid.right(); x += kGridStep)
        lines.addRect(x - 0.5, kGrid.top(), 1, kGrid.height());
    for (double y = kGrid.top(); y <= kGrid.bottom(); y += kGridStep)
        lines.addRect(kGrid.left(), y - 0.5, kGrid.width(), 1);
    // The bars overlap where they cross, and the default odd-even rule would leave holes there.
    lines.setFillRule(Qt::WindingFill);
    return lines;
}

Node& addSpot(Node& parent) {
    return parent.add<Shape>({}, Box{1, 1}, rgb(kBlue), stroke(0x000000, 2));
}

/// Puts `node` at a view position, or hides it if that is undefined or far outside.
void placeInView(Node& node, double x, double y) {
    // Comparisons with NaN are false, so an undefined position counts as not near.
    const bool near = std::abs(x) < 2 * kWindowReach && std::abs(y) < 2 * kWindowReach;
    node.setVisible(near);
    if (near) node.setPosition({x, y});
}

}  // namespace

PlotArea::PlotArea(const Context& context)
    : Screen(context),
      canvas_(ui.page.add<Bitmap>({144, 378}, QSize(kCanvasWidth, kCanvasHeight), kCanvasBackground,
                                  Bitmap::Scaling::Smooth)),
      layer2D_(ui.page.add({0, 90})),
      redraw_(ui.clock, [this] { redraw2D(rasterOf(canvas_.edit()), layers_, ui.state.accuracy); }) {
    // This scale and that of layer2D_ belong together. A view unit is 3.6 particles or 2.7 canvas
    // pixels, which at 1/1.5 make 1.8 page units. If only one of them changed, the axes would no
    // longer fit the curve.
    canvas_.setScale(1 / 1.5);
    canvas_.setOpacity(kLayerOpacity);
    layer2D_.setScale(1.8);
    buildPlotArea();
}

void PlotArea::buildPlotArea() {
    Node& drawing = layer2D_.add(kPlotCentre);
    drawing.setOpacity(kLayerOpacity);
    drawing.setMask(kMask);
    // Nothing drawn here answers a finger: every touch of the plot goes to the canvas beneath, to pan or zoom.
    drawing.setHitArea({});

    // This spot stays at the centre of the window, while origin_ moves with the world's origin.
    addSpot(drawing);
    discs_ = &drawing.add<Discs>({}, QRectF(-kWindowReach, -kWindowReach, 2 * kWindowReach, 2 * kWindowReach), 2);
    QPainterPath disc;
    disc.addEllipse({0, 0}, 5, 5);
    marker_ = &drawing.add<Shape>({}, disc, rgb(kTraceColour));

    origin_ = &addSpot(drawing);
    yAxis_ =
        &drawing.add<Shape>({}, polygon({{0, kGrid.top()}, {0, kGrid.bottom()}}), Qt::NoBrush, stroke(0x000000, 2));
    xAxis_ =
        &drawing.add<Shape>({}, polygon({{kGrid.left(), 0}, {kGrid.right(), 0}}), Qt::NoBrush, stroke(0x000000, 2));
    // With the layer's opacity in its colour, the grid is blended at full opacity, which skips what lies between its
    // lines.
    drawing.add<Shape>({}, gridLines(), rgb(0x000000, 0.5 * kLayerOpacity)).setOpacity(1 / kLayerOpacity);
}

void PlotArea::followView() {
    drawAxes2D();
    markPoint(marked_);
}

void PlotArea::drawAxes2D() {
    const Vec3 origin = ui.state.view.worldToView({});
    placeInView(*origin_, origin.x, origin.y);
    // An axis moves only across its own direction, so the other coordinate is 0 and cannot hide
    // it.
    placeInView(*xAxis_, 0, origin.y);
    placeInView(*yAxis_, origin.x, 0);
}

void PlotArea::plotCurve(Dots dots) {
    // Empties both forms of the curve, or a switch between stamps and discs would show the two
    // together. The redraw requested here runs at the next frame and so includes the stamps mapped
    // below.
    clearCurve();
    const auto& points = ui.state.result->points;
    if (dots == Dots::Stamped) {
        layers_.curve = mapCurve(points, ui.state.view);
        return;
    }
    std::vector<QPointF> centres;
    for (const PointRecord& point : points) {
        const Vec3 position = ui.state.view.worldToView({point.x, point.y});
        if (isInWindow(position)) centres.emplace_back(position.x, position.y);
    }
    discs_->setCentres(std::move(centres));
}

void PlotArea::plotRegion(std::vector<Vec2> region) {
    region_ = std::move(region);
    mapRegionMarks();
}

void PlotArea::mapRegionMarks() {
    layers_.regionMarks = mapRegion(region_, ui.state.view);
    requestRedraw2D();
}

void PlotArea::forgetRegion() {
    region_.clear();
    layers_.regionMarks.clear();
}

void PlotArea::plotCalculus(int order, std::span<const Vec2> dots, Vec2 factors) {
    // Order 1 goes to index 0. An order outside 1 to 4 makes at() throw.
    layers_.calculusLayers.at(order - 1) = mapCalculusDots(dots, ui.state.view, factors);
    requestRedraw2D();
}

void PlotArea::markPoint(Vec3 world) {
    marked_ = world;
    const Vec3 position = ui.state.view.worldToView(world);
    placeInView(*marker_, position.x, position.y);
}

void PlotArea::clearCurve() {
    discs_->setCentres({});
    layers_.curve = std::vector<Particle>();
    requestRedraw2D();
}

void PlotArea::clearCalculus() {
    layers_.calculusLayers = {};
    requestRedraw2D();
}

}  // namespace qx
