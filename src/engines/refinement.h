#pragma once

#include "engines/cell.h"
#include "engines/engine_call.h"
#include "engines/engine_result.h"
#include "engines/formula.h"

namespace qx {

/// Halves the cells `rounds` times (at least once; fewer times if there could be more than `kMaxPoints` otherwise),
/// each time keeping the parts in which the difference changes sign, and interpolates a point in each of the last.
/// A point that fails counts as a difference of 0. Fills all of the result but `region` and `cellSize`.
template <int D>
EngineResult refine(const Formula& difference, Crossings<D> crossings, int rounds, const EngineLimits& limits);

}  // namespace qx
