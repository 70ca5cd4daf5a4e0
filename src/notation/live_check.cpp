#include "notation/live_check.h"

#include <algorithm>

#include "notation/ordering.h"
#include "notation/pre_scan.h"
#include "notation/rewriting.h"
#include "notation/tokenizer.h"

namespace qx {
namespace {

/// The "a" of an inverse function counts as part of its word.
bool isInsideWord(const Symbols& text, std::size_t position) {
    return std::ranges::any_of(kWords, [&](const Word& entry) {
        const std::string_view word = entry.text;
        if (text[position] == 'a' && entry.kind == Word::Kind::Trigonometric && text.hasAt(position + 1, word))
            return true;
        for (std::size_t letter = 0; letter < word.size(); ++letter) {
            if (text.hasAt(position - letter, word)) return true;
        }
        return false;
    });
}

/// A letter that means nothing outside a word. "e" is a constant as well, and "I" is the function to the tokenizer.
bool isWordLetter(char symbol) {
    return !isOneOf(symbol, "eI") &&
           std::ranges::any_of(kWords, [symbol](const Word& word) { return isOneOf(symbol, word.text); });
}

/// The rules that only the live check has.
bool breaksStricterRule(const Symbols& text, std::size_t position) {
    const char symbol = text[position];
    if (isOperatorSymbol(symbol)) return text[position - 1] == '[' || isOneOf(text[position + 1], ")]");
    if (isOneOf(symbol, "<>")) return text[position + 1] != '=';
    return isWordLetter(symbol) && !isInsideWord(text, position);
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
