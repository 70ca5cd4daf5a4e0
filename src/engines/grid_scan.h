#pragma once

#include <array>
#include <vector>

#include "base/vec.h"
#include "engines/cell.h"
#include "engines/engine_call.h"
#include "engines/formula.h"

namespace qx {

/// One axis of the sampling grid, in world units.
struct GridAxis {
    std::vector<double> lines;  ///< Never empty.
    double step = 0;
};

/// Samples the grid, x fastest and z slowest, up to the first point that fails, and returns in the same order the cells
/// along whose edges the difference changes sign. Appends the points that satisfy `inequality` to `region`.
template <int D>
Crossings<D> scanGrid(const Formula& difference, const std::array<GridAxis, D>& grid, Inequality inequality,
                      const EngineLimits& limits, std::vector<Vec2>& region);

}  // namespace qx
