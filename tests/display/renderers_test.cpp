/*
 * Draws small plots and scenes into a pixel buffer in memory and checks single pixels and colour
 * counts. The 2D tests map points to canvas positions and redraw at a given level. The 3D tests
 * share a fixture whose scene is projected and drawn onto a cleared picture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "display/plot_canvas.h"
#include "display/scene_renderer.h"

namespace qx {
namespace {

struct Pixels {
    Pixels(int width, int height) : values(width * height), raster{values.data(), width, height} {}

    // Drops the top byte, so colours compare as plain RGB; count puts the opaque bits back because
    // it compares whole values.
    std::uint32_t at(int x, int y) const { return values[y * raster.width + x] & 0xFFFFFF; }
    long count(std::uint32_t colour) const { return std::ranges::count(values, Raster::kOpaque | colour); }

    // Must stay ahead of raster, which points into this buffer: members are initialised in the
    // order of their declaration.
    std::vector<std::uint32_t> values;
    Raster raster;
};

TEST(PlotCanvas, RegionMarksGrowWithTheLevel) {
    const std::pair<std::uint32_t, long> marks[] = {{0, 5}, {0, 9}, {0x141414, 25}, {0x141414, 173}, {0x141414, 173}};
    Pixels canvas(kCanvasWidth, kCanvasHeight);
    for (int level = 1; level <= 5; ++level) {
        // The second mark has no usable position and the third falls off the canvas, so the counts
        // are those of the first alone.
        redraw2D(canvas.raster, {.regionMarks = {{0, 0}, {1e300, NAN}, {-900, 900}}}, level);
        const auto [colour, pixels] = marks[level - 1];
        EXPECT_EQ(canvas.count(colour), pixels) << level;
        EXPECT_EQ(canvas.at(595, 540), colour) << level;
    }
}

TEST(PlotCanvas, LayersStackAndOnlyTheWindowIsMapped) {
    // Only the first point is kept. Mapping adds 0.01 to x, which takes 3.995 past the edge at 4.
    const PointRecord points[] = {{1, 2}, {3.995, 0}, {0, -5}, {NAN, 0}, {0, INFINITY}};
    PlotLayers layers{.curve = mapCurve(points, {})};
    ASSERT_EQ(layers.curve.size(), 1U);
    EXPECT_NEAR(layers.curve[0].x, 3.6 * 50 * 1.01, 1e-9);
    EXPECT_NEAR(layers.curve[0].y, 3.6 * 50 * -1.99, 1e-9);

    Pixels canvas(kCanvasWidth, kCanvasHeight);
    redraw2D(canvas.raster, layers, 5);
    EXPECT_EQ(canvas.at(731, 271), 0U);
    // With a y stretch of 2 the first dot lands on the curve's pixel and the second, at 6, outside
    // the window.
    const Vec2 halfAsHigh[] = {{1, 1}, {1, 3}};
    layers.calculusLayers[3] = mapCalculusDots(halfAsHigh, {}, {1, 2});
    EXPECT_EQ(layers.calculusLayers[3].size(), 1U);
    redraw2D(canvas.raster, layers, 5);
    EXPECT_NE(canvas.at(731, 271), 0U);
    EXPECT_NE(canvas.at(731, 271), kCanvasBackground);
}

struct SceneTest : testing::Test {
    void draw() {
        // Without this, pixels of an earlier draw would be counted again.
        picture.raster.clear(kSceneBackground);
        redraw3D(picture.raster, scene, Projection({}));
    }

    Scene scene{.boxAndAxes = buildAxes3D({})};
    Pixels picture{kSceneWidth, kSceneHeight};
};

TEST_F(SceneTest, TheBoxIsSeenInPerspectiveAndDarkensWithDepth) {
    EXPECT_EQ(scene.boxAndAxes.size(), 12 * 801 + 2 * 41 + 3 * 67U);
    draw();
    EXPECT_EQ(picture.at(216 + 150, 220), 235U * 0x010101);
    EXPECT_EQ(picture.at(216 + 68, 220), 88U * 0x010101);
    const auto marker = Projection({})(kCornerMarker);
    EXPECT_EQ(std::pair(marker->x, marker->y), std::pair(349, 64));
    EXPECT_FALSE(Projection({})({0, 0, 248}));
}

TEST_F(SceneTest, NearerThingsHideFartherOnesAndATraceHidesAll) {
    // Three particles on the line of sight through the pixel (236, 218).
    const auto along = [](double depth) {
        // Scaling x and y by the distance from the eye at depth 250 keeps the particle on one ray:
        // depth 50 gives 16.4, depth -50 gives 24.6.
        return Particle{20.5 * (250 - depth) / 250, 20.5 * (250 - depth) / 250, depth};
    };
    scene.boxAndAxes = {along(0)};
    scene.surface = {along(-50)};
    draw();
    EXPECT_EQ(picture.at(236, 218), 106U * 0x010101);
    EXPECT_EQ(picture.count(73 * 0x010101), 7);

    // The nearer particle comes first in the list, so drawing order alone would let the farther
    // one cover it.
    scene.surface = {along(50), along(-50)};
    draw();
    EXPECT_EQ(picture.count(0x010101), 8);

    scene.tracePoints = {along(-170)};
    draw();
    EXPECT_EQ(picture.count(0xFFA77F), 13);
}

}  // namespace
}  // namespace qx
