#pragma once

namespace qx {

/// What becomes of a point at which a function or an operator is handed a NaN, as in In(X)+1 for X < 0.
/// A NaN that is the last result of its side, as in In(X), is never a failure.
enum class NanRule {
    Fails,      ///< The point fails as `EvalErrorCode::Irreducible`.
    Undefined,  ///< The point's value is NaN.
};

}  // namespace qx
