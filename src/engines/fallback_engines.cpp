/*
 * Works out plain arithmetic with a single Formula::at instead of a batch, and lets only a finite
 * value without an error become text.
 */
#include "engines/fallback_engines.h"

#include <cmath>

#include "base/number_text.h"
#include "engines/formula.h"

namespace qx {

Calculation Math1D::calculate(const EngineCall& call) {
    const PointValue result = Formula::valueOf(call.left.tokens, NanRule::Undefined).at({});
    const EvalErrorCode error = std::isfinite(result.value) ? result.error : EvalErrorCode::Irreducible;
    return {error == EvalErrorCode::None ? calculatorText(result.value) : "", error, result.metImaginary};
}

}  // namespace qx
