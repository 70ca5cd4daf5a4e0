#pragma once

#include "engines/fallback_engines.h"
#include "engines/local_engines.h"
#include "ui/shared_state.h"

namespace qx {

/// The engines on the device.
class LocalEvaluators {
public:
    /// Evaluates with the engine of `mode`. The first failure of a local engine turns `choice` to the fallback engines
    /// for good, and the equation is evaluated again by those.
    EngineResult evaluate(const EngineCall& call, GraphMode mode, EvaluatorChoice& choice);

private:
    EngineResult execute(const EngineCall& call, GraphMode mode);
    EngineResult fallBack(const EngineCall& call, GraphMode mode);

    Vexa1D vexa1D_;
    Vexa2D vexa2D_;
    Vexa3D vexa3D_;
    Math1D math1D_;
    Math2D math2D_;
    Math3D math3D_;
};

}  // namespace qx
