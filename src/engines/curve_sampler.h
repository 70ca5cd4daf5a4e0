#pragma once

#include "engines/engine_call.h"
#include "engines/engine_result.h"
#include "engines/nan_rule.h"

namespace qx {

/// Samples y = f(x), the right side of a call, at even steps across the window, up to the first point that fails.
class CurveSampler {
public:
    EngineResult sample(const EngineCall& call, NanRule nanRule);

private:
    double step_ = 0;  ///< In world units, of the last call with a valid level.
};

}  // namespace qx
