#include "display/plot_canvas.h"

#include <cmath>
#include <cstdlib>

namespace qx {
namespace {

constexpr double kParticlesPerViewUnit = 2.4 * 1.5;
constexpr double kPixelsPerParticle = 0.75;
constexpr Vec2 kCanvasCentre{595.35, 540};
/// The curve and the calculus layers lie this many view units right of and below their place.
constexpr double kDotShift = 0.5;

constexpr int kStampSize = 5;
constexpr std::uint32_t kCurveColour = 0x000000;
/// Far apart in brightness as well as in hue, so that colour-blind eyes tell them apart too.
constexpr std::uint32_t kCalculusColours[] = {0xFFE600, 0xFFFFFF, 0xFF7A00, 0x9C0046};

/// The pixels `from` to `to` away from the anchor, to both sides, in the rows `row` above and below it.
struct MarkRun {
    int row;
    int from;
    int to;
};

constexpr MarkRun kPlus[] = {{0, 0, 1}, {1, 0, 0}};
constexpr MarkRun kSmallSquare[] = {{0, 0, 1}, {1, 0, 1}};
constexpr MarkRun kSquare[] = {{0, 0, 2}, {1, 0, 2}, {2, 0, 2}};
constexpr MarkRun kFiveDiscs[] = {{0, 0, 3}, {1, 0, 5}, {2, 0, 6}, {3, 0, 7},
                                  {4, 1, 7}, {5, 1, 7}, {6, 2, 6}, {7, 3, 5}};

struct RegionMark {
    std::span<const MarkRun> runs;
    std::uint32_t colour;
};

/// By accuracy level.
constexpr RegionMark kRegionMarks[] = {
    {kPlus, 0x000000}, {kSmallSquare, 0x000000}, {kSquare, 0x141414}, {kFiveDiscs, 0x141414}, {kFiveDiscs, 0x141414},
};

Particle particleAt(Vec3 viewPosition, double shift) {
    return {kParticlesPerViewUnit * (viewPosition.x + shift), kParticlesPerViewUnit * (viewPosition.y + shift)};
}

struct Pixel {
    int x;
    int y;

    bool operator==(const Pixel&) const = default;
};

/// Nothing for a particle so far outside, or so undefined, that it has no whole coordinates.
std::optional<Pixel> pixelOf(const Particle& particle, double offset) {
    constexpr double kFarOutside = 1e6;
    if (!(std::abs(particle.x) < kFarOutside && std::abs(particle.y) < kFarOutside)) return std::nullopt;
    return Pixel{static_cast<int>(kPixelsPerParticle * particle.x - offset + kCanvasCentre.x),
                 static_cast<int>(kPixelsPerParticle * particle.y - offset + kCanvasCentre.y)};
}

// The canvas is taken by value here, or its size would be read anew after every pixel, which might have changed it.
void stamp(const Raster canvas, std::span<const Particle> layer, std::uint32_t colour) {
    std::optional<Pixel> previous;
    for (const Particle& particle : layer) {
        const auto corner = pixelOf(particle, kStampSize / 2.0);
        // A fine curve has dozens of points to the pixel.
        if (!corner || corner == previous) continue;
        previous = corner;
        for (int row = 0; row < kStampSize; ++row) {
            canvas.fillRow(corner->y + row, corner->x, corner->x + kStampSize - 1, colour);
        }
    }
}

void markRegion(const Raster canvas, std::span<const Particle> region, const RegionMark& mark) {
    // There may be 160,000 marks, so the pixels of one are listed once.
    std::vector<Pixel> pixels;
    for (const MarkRun& run : mark.runs) {
        for (int y = -run.row; y <= run.row; y += std::max(1, 2 * run.row)) {
            for (int x = -run.to; x <= run.to; ++x) {
                if (std::abs(x) >= run.from) pixels.push_back({x, y});
            }
        }
    }
    for (const Particle& particle : region) {
        const auto anchor = pixelOf(particle, 0);
        if (!anchor) continue;
        for (const Pixel& pixel : pixels) canvas.set(anchor->x + pixel.x, anchor->y + pixel.y, mark.colour);
    }
}

}  // namespace

std::vector<Particle> mapCurve(std::span<const PointRecord> points, const ViewState& view) {
    constexpr double kReach = kWindowReach * kParticlesPerViewUnit;
    std::vector<Particle> particles;
    particles.reserve(points.size());
    for (const PointRecord& point : points) {
        const Particle particle = particleAt(view.worldToView({point.x, point.y}), kDotShift);
        if (std::abs(particle.x) < kReach && std::abs(particle.y) < kReach) particles.push_back(particle);
    }
    return particles;
}

std::vector<Particle> mapCalculusDots(std::span<const Vec2> dots, const ViewState& view, Vec2 factors) {
    std::vector<Particle> particles;
    particles.reserve(dots.size());
    for (const Vec2& dot : dots) {
        const Vec3 position = view.worldToView({dot.x * factors.x, dot.y * factors.y});
        if (isInWindow(position)) particles.push_back(particleAt(position, kDotShift));
    }
    return particles;
}

std::vector<Particle> mapRegion(std::span<const Vec2> region, const ViewState& view) {
    std::vector<Particle> particles;
    particles.reserve(region.size());
    for (const Vec2& point : region) particles.push_back(particleAt(view.worldToView({point.x, point.y}), 0));
    return particles;
}

void redraw2D(const Raster& canvas, const PlotLayers& layers, int accuracy) {
    canvas.clear(kCanvasBackground);
    stamp(canvas, layers.curve, kCurveColour);
    for (std::size_t order = 0; order < layers.calculusLayers.size(); ++order) {
        stamp(canvas, layers.calculusLayers[order], kCalculusColours[order]);
    }
    markRegion(canvas, layers.regionMarks, kRegionMarks[accuracy - 1]);
}

}  // namespace qx
