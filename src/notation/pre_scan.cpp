/*
 * Walks the text once, looking at each symbol with its neighbours, and stops at the first fault.
 * The variable and inequality findings therefore cover only the part up to that fault. The count
 * of "=" is judged after the walk.
 */
#include "notation/pre_scan.h"

namespace qx {
namespace {

bool startsOperand(char symbol) {
    return isNumberSymbol(symbol) || isVariableSymbol(symbol) || isBar(symbol) || isOneOf(symbol, "([") ||
           symbol == kPi;
}

bool hasBaseWithoutArgument(const Symbols& text) {
    for (std::size_t position = 0; position < text.size(); ++position) {
        if (text[position] == ']' && !startsOperand(text[position + 1])) return true;
    }
    return false;
}

std::optional<Refusal> operatorFault(char before, char symbol, char after) {
    if (after == '\0' || after == '=') return refusals::kNoRightOperand;
    // A minus may open an operand, as in "=-X" or "(-2", so only the other operators need
    // something on their left.
    if (symbol != '-' && (before == '\0' || isOneOf(before, "=([]") || isBar(before))) return refusals::kNoLeftOperand;
    if (isOperatorSymbol(after)) return refusals::kAdjacentOperators;
    return std::nullopt;
}

/// `firstLog` is where the first "log[" begins. From there on every "]" of the text counts as the end of a base.
std::optional<Refusal> faultAt(const Symbols& text, std::size_t position, std::size_t firstLog) {
    const char symbol = text[position];
    if (text.hasAt(position - 2, "g[]")) return refusals::kEmptyLogBase;
    // This looks at the whole text at once, ahead of the check for an empty base further on:
    // "log[]" is refused for its missing argument, "log[]X" for its empty base.
    if (position == firstLog && hasBaseWithoutArgument(text)) return refusals::kLogWithoutArgument;
    // Catches words ending in "n" from the letter before it: "i" in "sin", or "I", which stands
    // for the "l" of ln.
    if (text[position + 1] == 'n' && !startsOperand(text[position + 2])) {
        return symbol == 'I' ? refusals::kLnWithoutArgument : refusals::kFunctionWithoutArgument;
    }
    if (isOperatorSymbol(symbol)) return operatorFault(text[position - 1], symbol, text[position + 1]);
    return std::nullopt;
}

}  // namespace

PreScan preScan(const Symbols& text) {
    PreScan scan;
    int equalsSigns = 0;
    const std::size_t firstLog = text.view().find("log[");
    for (std::size_t position = 0; position < text.size() && !scan.refusal; ++position) {
        const char symbol = text[position];
        if (symbol == '=') ++equalsSigns;
        if (symbol == '>') scan.inequality = Inequality::Greater;
        if (symbol == '<') scan.inequality = Inequality::Less;
        if (isVariableSymbol(symbol)) scan.hasVariable = true;
        scan.refusal = faultAt(text, position, firstLog);
    }
    // Replaces a fault found after the second "=", as in "X=2=3+"; a fault before it ended the
    // count early and stands.
    if (equalsSigns > 1) scan.refusal = refusals::kSeveralEqualsSigns;
    return scan;
}

}  // namespace qx
