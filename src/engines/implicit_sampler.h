#pragma once

#include "engines/engine_call.h"
#include "engines/engine_result.h"
#include "engines/nan_rule.h"

namespace qx {

/// How finely an implicit equation is sampled.
struct Resolution {
    double cellSide = 0;  ///< Of the grid, in view units.
    int rounds = 0;       ///< Of halving.
};

/// Traces left = right in `D` = 2 or 3 dimensions: finds the cells of a grid in which left - right changes sign,
/// halves them round by round, and puts a point into each of the last and smallest.
template <int D>
class ImplicitSampler {
public:
    EngineResult sample(const EngineCall& call, NanRule nanRule);

private:
    Resolution resolution_;  ///< Of the last call, its extra rounds included.
};

}  // namespace qx
