/*
 * Runs an equation on one of two sets of engines, each picked by the graph mode, where a mode
 * other than Plane or Space gets the 1D engine.
 */
#include "equation/local_evaluators.h"

namespace qx {

EngineResult LocalEvaluators::evaluate(const EngineCall& call, GraphMode mode, EvaluatorChoice& choice) {
    if (choice == EvaluatorChoice::Local) {
        EngineResult result = execute(call, mode);
        if (result.error == EvalErrorCode::None) return result;
        choice = EvaluatorChoice::Fallback;
    }
    // A choice of Remote also ends up here and stays unchanged. After a local failure the caller
    // sees only the fallback's result, good or bad.
    return fallBack(call, mode);
}

EngineResult LocalEvaluators::execute(const EngineCall& call, GraphMode mode) {
    switch (mode) {
        case GraphMode::Plane: return vexa2D_.execute2D(call);
        case GraphMode::Space: return vexa3D_.executeCube(call);
        default: return vexa1D_.execute1D(call);
    }
}

EngineResult LocalEvaluators::fallBack(const EngineCall& call, GraphMode mode) {
    switch (mode) {
        case GraphMode::Plane: return math2D_.eval2D(call);
        case GraphMode::Space: return math3D_.eval3D(call);
        default: return math1D_.eval1D(call);
    }
}

}  // namespace qx
