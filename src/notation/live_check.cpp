#include "notation/live_check.h"

#include <algorithm>

#include "notation/ordering.h"
#include "notation/pre_scan.h"
#include "notation/rewriting.h"
#include "notation/tokenizer.h"

namespace qx {
namespace {

constexpr std::string_view kWords[] = {"log", "In",   "Deg",  "sin",  "cos",  "tan",  "csc", "sec",
                                       "cot", "asin", "acos", "atan", "acsc", "asec", "acot"};

/// The letters that mean nothing outside a word. "e" is a constant as well, and "I" is the function to the tokenizer.
constexpr std::string_view kWordLetters = "Dacgilnost";

bool isInsideWord(const Symbols& text, std::size_t position) {
    return std::any_of(std::begin(kWords), std::end(kWords), [&](std::string_view word) {
        for (std::size_t letter = 0; letter < word.size(); ++letter) {
            if (text.hasAt(position - letter, word)) return true;
        }
        return false;
    });
}

/// The rules that only the live check has.
bool breaksStricterRule(const Symbols& text, std::size_t position) {
    const char symbol = text[position];
    if (isOperatorSymbol(symbol)) return text[position - 1] == '[' || isOneOf(text[position + 1], ")]");
    if (isOneOf(symbol, "<>")) return text[position + 1] != '=';
    return isOneOf(symbol, kWordLetters) && !isInsideWord(text, position);
}

}  // namespace

bool checkSyntax(std::string_view text) {
    const Symbols symbols(text);
    if (preScan(symbols).refusal) return false;
    for (std::size_t position = 0; position < symbols.size(); ++position) {
        if (breaksStricterRule(symbols, position)) return false;
    }

    const std::optional<Symbols> expanded = expandReciprocals(symbols, Dialect::LiveCheck);
    if (!expanded || expanded->view().find("()") != std::string_view::npos) return false;

    const InfixSides infix = tokenize(expandConstants(*expanded, Dialect::LiveCheck), Dialect::LiveCheck);
    return !infix.fault && !infix.imbalance && !orderTokens(infix.left).hasUnclosedOpen &&
           !orderTokens(infix.right).hasUnclosedOpen;
}

}  // namespace qx
