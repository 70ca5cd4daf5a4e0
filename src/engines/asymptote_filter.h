#pragma once

#include <vector>

#include "engines/engine_call.h"
#include "engines/engine_result.h"

namespace qx {

/// How closely the filter looks before it calls a change of sign a jump. Both presets remove every pole and every
/// step; they differ on curves so steep that they look like a step, such as Y=atan(10^12X).
enum class FilterPreset {
    Standard,  ///< Looks down to 2^-24 of a cell: what is steeper than that goes. The preset at start.
    Close,     ///< Looks down to 2^-44 of a cell, and so keeps such curves.
};

/// The asymptote filter. The 2D sampler takes every change of sign for a root, and so draws a false line where the
/// difference of the sides jumps through infinity, as that of Y=1/X does at X = 0.
class MaxDiffer2D {
public:
    /// The points of `result`, local or remote, without the false ones and those that are not finite, sorted by their
    /// cells' x and then y. `call` is the 2D call that `result` answers; its `cellSize` and `rounds` must be set.
    static std::vector<PointRecord> evalMaxDiffer2D(const EngineCall& call, FilterPreset preset,
                                                    const EngineResult& result);
};

}  // namespace qx
