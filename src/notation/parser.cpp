// Pre-scan, rewriting, tokenizing, ordering, and last the question whether the mode has the sides that it needs.

#include "notation/parser.h"

#include "notation/ordering.h"
#include "notation/pre_scan.h"
#include "notation/rewriting.h"
#include "notation/tokenizer.h"

namespace qx {
namespace {

/// Nothing if a bracket is left over.
std::optional<PostfixSide> orderSide(TokenSpan infix) {
    Ordering ordering = orderTokens(infix);
    if (ordering.hasStrayClose || ordering.hasUnclosedOpen) return std::nullopt;
    return PostfixSide{std::move(ordering.postfix)};
}

/// Fills in the rewritten text, the sides and the verdict, or says why not. `text` has passed the pre-scan.
std::optional<Refusal> translate(const Symbols& text, GraphMode mode, ParsedEquation& equation) {
    const std::optional<Symbols> expanded = expandReciprocals(bracketBars(text), Dialect::Evaluation);
    if (!expanded) return refusals::kBarAsArgument;
    const Symbols rewritten = expandConstants(*expanded, Dialect::Evaluation);

    const InfixSides infix = tokenize(rewritten, Dialect::Evaluation);
    if (infix.fault) return infix.fault;

    std::optional<PostfixSide> left = orderSide(infix.left);
    std::optional<PostfixSide> right = orderSide(infix.right);
    if (equation.isCalculation && (infix.imbalance || !left || !right || infix.left.empty())) {
        return refusals::kNothingToCalculate;
    }
    if (infix.imbalance) return infix.imbalance;
    if (!left || !right) return refusals::kMisorderedBrackets;

    if (!equation.isCalculation) {
        if (mode == GraphMode::Function && infix.right.empty()) return std::nullopt;
        if (mode != GraphMode::Function && (infix.left.empty() || infix.right.empty())) return refusals::kOneSideEmpty;
    }
    equation.verdict = ParseVerdict::Evaluate;
    equation.rewrittenText = rewritten.toUtf8();
    equation.left = std::move(*left);
    equation.right = std::move(*right);
    return std::nullopt;
}

}  // namespace

ParsedEquation parse(std::string_view text, GraphMode mode) {
    const Symbols symbols(text);
    ParsedEquation equation;
    if (symbols.empty()) return equation;

    const PreScan scan = preScan(symbols);
    equation.inequality = scan.inequality;
    equation.isCalculation = !scan.refusal && !scan.hasVariable;

    if (const auto refusal = scan.refusal ? scan.refusal : translate(symbols, mode, equation)) {
        equation.verdict = ParseVerdict::Refused;
        equation.refusal = *refusal;
    }
    return equation;
}

}  // namespace qx
