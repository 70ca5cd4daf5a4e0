#pragma once

#include <cstdint>
#include <string_view>

#include "engines/eval_error.h"
#include "engines/graph_mode.h"

namespace qx {

/// Why an equation is not drawn, and how the error box says so. The code alone does not settle the look: three codes
/// have two each. Colours are 0xRRGGBB.
struct Refusal {
    static constexpr std::uint32_t kBlack = 0x000000;
    static constexpr std::uint32_t kBlue = 0x0000FF;

    EvalErrorCode code = EvalErrorCode::None;
    std::string_view messageKey;  ///< In the language files. Empty for `EmptyLogBase`: see `kEmptyLogBaseMessage`.
    std::uint32_t textColour = kBlack;

    bool operator==(const Refusal&) const = default;
};

/// Shown as it is in every language.
constexpr std::string_view kEmptyLogBaseMessage = "Logarithms require base number:  eg.  log[2]4  ";

/// Everything that the parser can refuse.
namespace refusals {

constexpr Refusal kNothingToCalculate{EvalErrorCode::NothingToCalculate, "errorText", Refusal::kBlue};
/// While the fallback engines are the chosen evaluator, the caller shows this one in black.
constexpr Refusal kOneSideEmpty{EvalErrorCode::OneSideEmpty, "errorText3", Refusal::kBlue};
constexpr Refusal kSeveralEqualsSigns{EvalErrorCode::SeveralEqualsSigns, "errorText4"};
constexpr Refusal kUnbalancedBrackets{EvalErrorCode::UnbalancedBrackets, "errorText6"};
constexpr Refusal kMisorderedBrackets{EvalErrorCode::UnbalancedBrackets, "errorText"};
constexpr Refusal kUnbalancedBars{EvalErrorCode::UnbalancedBars, "errorText7"};
constexpr Refusal kArgumentNeedsBrackets{EvalErrorCode::ArgumentNeedsBrackets, "errorText8"};
constexpr Refusal kBarAsArgument{EvalErrorCode::ArgumentNeedsBrackets, "errorText8", Refusal::kBlue};
constexpr Refusal kEmptyLogBase{EvalErrorCode::EmptyLogBase, ""};
constexpr Refusal kMinusBeforeFunction{EvalErrorCode::MinusBeforeFunction, "errorText8"};
constexpr Refusal kLogWithoutArgument{EvalErrorCode::LogWithoutArgument, "errorText14"};
constexpr Refusal kLnWithoutArgument{EvalErrorCode::LnWithoutArgument, "errorText15"};
constexpr Refusal kFunctionWithoutArgument{EvalErrorCode::FunctionWithoutArgument, "errorText16"};
constexpr Refusal kNoRightOperand{EvalErrorCode::OperatorWithoutOperand, "errorText17"};
constexpr Refusal kNoLeftOperand{EvalErrorCode::OperatorWithoutOperand, "errorText17", Refusal::kBlue};
constexpr Refusal kAdjacentOperators{EvalErrorCode::AdjacentOperators, "errorText18"};

}  // namespace refusals

/// How the error box reports the error of an engine or of the evaluation server.
constexpr Refusal engineFailure(EvalErrorCode code, GraphMode mode) {
    switch (mode) {
        case GraphMode::Calculation: return {code, "errorText"};
        case GraphMode::Function: return {code, "errorText2"};
        default: return {code, "errorText3"};
    }
}

}  // namespace qx
