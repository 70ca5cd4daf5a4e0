#pragma once

namespace qx {

/// Why an equation gave no graph. `Irreducible` and `LeftoverValues` come from the engines and travel in the
/// evaluation server's replies. `RequestFailed` is the calculator's own, and the others are the parser's refusals.
enum class EvalErrorCode {
    None = 0,
    Irreducible = 1,  ///< An operand is missing or undefined, or the equation is nested too deeply.
    NothingToCalculate = 2,
    OneSideEmpty = 3,
    SeveralEqualsSigns = 4,
    LeftoverValues = 5,  ///< A side came down to more than one value.
    UnbalancedBrackets = 6,
    UnbalancedBars = 7,
    ArgumentNeedsBrackets = 8,
    EmptyLogBase = 12,
    MinusBeforeFunction = 13,
    LogWithoutArgument = 14,
    LnWithoutArgument = 15,
    FunctionWithoutArgument = 16,
    OperatorWithoutOperand = 17,
    AdjacentOperators = 18,
    RequestFailed,  ///< The evaluation server was not reached, or its reply was bad.
};

}  // namespace qx
