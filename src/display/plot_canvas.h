#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "display/raster.h"
#include "engines/engine_result.h"
#include "engines/view_state.h"

namespace qx {

constexpr int kCanvasWidth = 1134;
constexpr int kCanvasHeight = 1080;
constexpr std::uint32_t kCanvasBackground = 0x4477DD;

/// What the canvas of the y= and 2D plot shows, from the bottom up.
struct PlotLayers {
    std::vector<Particle> curve;
    std::array<std::vector<Particle>, 4> calculusLayers;
    std::vector<Particle> regionMarks;
};

/// The points inside the window.
std::vector<Particle> mapCurve(std::span<const PointRecord> points, const ViewState& view);

/// The dots that are inside the window once their world coordinates are multiplied by `factors`.
std::vector<Particle> mapCalculusDots(std::span<const Vec2> dots, const ViewState& view, Vec2 factors);

std::vector<Particle> mapRegion(std::span<const Vec2> region, const ViewState& view);

inline bool isInWindow(Vec3 viewPosition) {
    return std::abs(viewPosition.x) < kWindowReach && std::abs(viewPosition.y) < kWindowReach;
}

/// Repaints the whole canvas. The coarser the accuracy level, the larger the marks of the region.
void redraw2D(const Raster& canvas, const PlotLayers& layers, int accuracy);

}  // namespace qx
