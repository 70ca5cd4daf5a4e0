#include "display/space_view.h"

#include <QPainter>

#include <algorithm>

#include "display/bitmap_raster.h"

namespace qx {
namespace {

constexpr double kNormalisedScreen = 800;
/// Presses nearer to the sides of the page are left to the swipes.
constexpr double kSwipeMargin = 140;
/// Every move turns the view by one step for each so many normalised pixels that the finger is from its press.
constexpr int kPixelsPerStep = 5;
constexpr double kStepsPerRadian = 300;
constexpr double kMarkerSize = 24;

}  // namespace

SpaceView::SpaceView(const Context& context, QSize screenSize)
    : Screen(context),
      layer3D_(ui.page.add({39.2, 289.2})),
      picture_(layer3D_.add<Bitmap>({}, QSize(kSceneWidth, kSceneHeight), kSceneBackground, Bitmap::Scaling::Blocks)),
      redraw_(ui.clock, [this] { redraw(); }),
      normalisedPerPixel_(kNormalisedScreen / std::max(1, std::min(screenSize.width(), screenSize.height()))) {
    layer3D_.setScale(32.0 / 15);
    layer3D_.hide();
    followDrags();
}

void SpaceView::plotSurface() {
    scene_.surface = mapSurface(ui.state.result->points, ui.state.view);
    followView();
}

void SpaceView::plotTrace(std::span<const Vec3> tracePoints) {
    traced_.assign(tracePoints.begin(), tracePoints.end());
    followView();
}

void SpaceView::clearSurface() {
    scene_.surface = std::vector<Particle>();
    // In the other modes the picture is hidden, or is fading away as it was.
    if (ui.state.mode == GraphMode::Space) followView();
}

void SpaceView::followView() {
    scene_.boxAndAxes = buildAxes3D(ui.state.view);
    scene_.tracePoints.clear();
    for (const Vec3& point : traced_) scene_.tracePoints.push_back(particleOf(point, ui.state.view));
    requestRedraw3D();
}

void SpaceView::followDrags() {
    layer3D_.on(Touch::Press, [this](const TouchEvent& event) {
        const QPointF pressed = ui.state.inPageUnits(event.position);
        if (pressed.x() <= kSwipeMargin || pressed.x() >= kPageWidth - kSwipeMargin) return;
        dragStart_ = normalised(event.position);
        ui.state.graphHeld = true;
    });
    ui.page.on(Touch::Move, [this](const TouchEvent& event) {
        if (!dragStart_) return;
        // A finger on the text of a range marks it, and turns nothing while it does.
        if (ui.stage.textInput().marking(event.position)) return;
        const QPoint offset = normalised(event.position) - *dragStart_;
        const int stepsAcross = offset.x() / kPixelsPerStep;
        const int stepsDown = offset.y() / kPixelsPerStep;
        if (stepsAcross == 0 && stepsDown == 0) return;
        // A touch that turns the view has not tapped it.
        ui.stage.cancelTap();
        camera_.theta -= stepsAcross / kStepsPerRadian;
        camera_.phi += stepsDown / kStepsPerRadian;
        requestRedraw3D();
    });
    // Every release ends what holds the graph, a drag that has been ended as well.
    ui.page.on(Touch::Release, [this] {
        dragStart_.reset();
        ui.state.graphHeld = false;
    });
}

QPoint SpaceView::normalised(QPointF position) const {
    return {static_cast<int>(position.x() * normalisedPerPixel_), static_cast<int>(position.y() * normalisedPerPixel_)};
}

void SpaceView::redraw() {
    QImage& image = picture_.edit();
    const Projection project(camera_);
    rasterOf(image).clear(kSceneBackground);
    if (const auto at = project(kCornerMarker)) {
        const double size = kMarkerSize * at->boxGrey() / 255;
        QPainter painter(&image);
        drawArtwork(painter, "corner_marker.svg", {at->x - size / 2, at->y - size / 2, size, size});
    }
    redraw3D(rasterOf(image), scene_, project);
}

}  // namespace qx
