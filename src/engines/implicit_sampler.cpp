/*
 * Traces an implicit equation by laying a grid over the view, scanning it for cells where left
 * minus right changes sign, and passing those cells on to be halved. An accuracy level picks the
 * cell side and the rounds from the table for its dimension. The choice stays in the object, so a
 * call whose accuracy is no level starts from the resolution that the call before it ended with,
 * even if that call returned early for an unusable view.
 */
#include "engines/implicit_sampler.h"

#include <algorithm>

#include "engines/grid_scan.h"
#include "engines/operations.h"
#include "engines/refinement.h"
#include "engines/steps.h"

namespace qx {
namespace {

// By level, from the finest.
constexpr Resolution kPlaneLevels[] = {{1, 1}, {2, 2}, {4, 3}, {8, 4}, {8, 3}};
// Coarser cells reach the same detail with more rounds: a side of 10 halved twice and one of 20
// halved three times both end at 2.5.
constexpr Resolution kSpaceLevels[] = {{10, 2}, {20, 3}, {10, 1}, {20, 2}, {40, 2}};

template <int D>
std::array<GridAxis, D> layGrid(double cellSide, const ViewState& view) {
    constexpr auto kScaling = D == 2 ? WindowAxis::Scaling::ByReciprocals : WindowAxis::Scaling::ByDivision;
    std::array<GridAxis, D> grid;
    for (std::size_t axis = 0; axis < D; ++axis) {
        const WindowAxis window = view.along(static_cast<Axis>(axis), kScaling);
        const double step = window.worldLength(cellSide);
        // A tenth of a step beyond the edge keeps the last line despite accumulated rounding.
        grid[axis] = {stepsBelow(window.low(), window.high() + 0.1 * step, step), step};
    }
    return grid;
}

}  // namespace

template <int D>
EngineResult ImplicitSampler<D>::sample(const EngineCall& call, NanRule nanRule) {
    if (isAccuracyLevel(call.accuracy)) {
        resolution_ = (D == 2 ? kPlaneLevels : kSpaceLevels)[call.accuracy - kFinestAccuracy];
    }
    // Negative extra rounds count as none, and the total stops at `kMaxRounds`.
    resolution_.rounds += std::clamp(call.extraRounds, 0, kMaxRounds - resolution_.rounds);
    if (!call.view.usable()) return {};

    const std::array<GridAxis, D> grid = layGrid<D>(resolution_.cellSide, call.view);
    if (std::any_of(grid.begin(), grid.end(), [](const GridAxis& axis) { return axis.lines.empty(); })) return {};

    const Formula difference = Formula::difference(call.left.tokens, call.right.tokens, nanRule);
    std::vector<Vec2> region;
    // Region points have only x and y, so nothing is shaded in space.
    const Inequality inequality = D == 2 ? call.inequality : Inequality::None;
    Crossings<D> crossings = scanGrid<D>(difference, grid, inequality, call.limits, region);
    EngineResult result = refine<D>(difference, std::move(crossings), resolution_.rounds, call.limits);
    result.region = std::move(region);
    result.cellSize = {grid[0].step, grid[1].step, D == 3 ? grid.back().step : kNan};
    return result;
}

template class ImplicitSampler<2>;
template class ImplicitSampler<3>;

}  // namespace qx
