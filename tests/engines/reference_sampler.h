#pragma once

#include "engines/engine_call.h"
#include "engines/engine_result.h"

namespace qx {

/// What the local 2D or 3D engine returns, found one point and one cell at a time, on a grid that has `lines` lines
/// along every axis from `low` on. Fills `points`, `error` and `metImaginary`.
EngineResult referenceSample(const EngineCall& call, int dimensions, Vec3 low, Vec3 step, int lines, int rounds);

}  // namespace qx
