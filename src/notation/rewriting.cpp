/*
 * Three separate passes each turn an equation's symbols into a rewritten copy: one brackets the
 * bars, one spells csc, sec and cot through sin, cos and tan, one writes e and π as digits. None
 * calls another, so the caller sets the order, and it matters. Once the bars are in brackets,
 * csc|X| reads csc(|X|) and is expanded, while a bare bar after the name makes the expansion give
 * up.
 */
#include "notation/rewriting.h"

namespace qx {
namespace {

struct Reciprocal {
    std::string_view name;
    std::string_view of;
};

constexpr Reciprocal kReciprocals[] = {{"csc", "sin"}, {"sec", "cos"}, {"cot", "tan"}};

/// The position after the bracket group, variable, π or number that begins at `start`.
std::optional<std::size_t> endOfArgument(const Symbols& text, std::size_t start) {
    if (isVariableSymbol(text[start]) || text[start] == kPi) return start + 1;
    if (isNumberSymbol(text[start])) return text.endOfNumber(start);
    if (text[start] != '(') return std::nullopt;

    int depth = 0;
    for (std::size_t position = start; position < text.size(); ++position) {
        if (text[position] == '(') ++depth;
        if (text[position] == ')' && --depth == 0) return position + 1;
    }
    return std::nullopt;
}

/// What stands for the function's name. It leaves two brackets open.
std::string opening(const Reciprocal& reciprocal, bool isArc, Dialect dialect) {
    if (isArc) return std::string(reciprocal.of).append("(1/(");
    // Both forms leave two brackets open, so one "))" closes either: cscX becomes (1/(sinX)) for
    // the evaluation and 1/((sinX)) otherwise.
    return std::string(dialect == Dialect::Evaluation ? "(1/(" : "1/((").append(reciprocal.of);
}

}  // namespace

Symbols bracketBars(const Symbols& text) {
    Symbols result;
    bool isFirstOpen = false;
    bool isSecondOpen = false;
    for (const char symbol : text.view()) {
        if (!isBar(symbol)) {
            result.append(symbol);
            continue;
        }
        // Each kind toggles its own flag, so one kind can nest in the other: |X+ιYι| becomes
        // (|X+(ιYι)|).
        bool& isOpen = symbol == '|' ? isFirstOpen : isSecondOpen;
        isOpen = !isOpen;
        result.append(isOpen ? std::string{'(', symbol} : std::string{symbol, ')'});
    }
    return result;
}

std::optional<Symbols> expandReciprocals(Symbols text, Dialect dialect) {
    for (std::size_t position = 0; position < text.size(); ++position) {
        for (const Reciprocal& reciprocal : kReciprocals) {
            if (!text.hasAt(position, reciprocal.name)) continue;
            const bool isArc = text[position - 1] == 'a';
            const std::size_t argument = position + reciprocal.name.size();
            if (isBar(text[argument])) return std::nullopt;

            if (const auto end = endOfArgument(text, argument)) {
                // "Deg" has to end up next to the trigonometric function: the inner one, or the outer arc function.
                constexpr std::string_view kDegrees = "Deg";
                // cscXDeg becomes (1/(sinXDeg)), but acscXDeg becomes asin(1/(X))Deg. The closing
                // brackets go in before the name is replaced, because the longer name would shift
                // `end`.
                text.replace(!isArc && text.hasAt(*end, kDegrees) ? *end + kDegrees.size() : *end, 0, "))");
            }
            text.replace(position, reciprocal.name.size(), opening(reciprocal, isArc, dialect));
        }
    }
    return text;
}

Symbols expandConstants(const Symbols& text, Dialect dialect) {
    Symbols result;
    for (std::size_t position = 0; position < text.size(); ++position) {
        // The e inside "Deg" and "sec" is a letter of the word and stays.
        const bool isEuler = text[position] == 'e' && !isOneOf(text[position - 1], "Ds");
        if (!isEuler && text[position] != kPi) {
            result.append(text[position]);
            continue;
        }
        // The brackets keep the digits apart from a number beside them: 2e becomes
        // 2(2.718281828459045), which the tokenizer reads as a product.
        if (dialect == Dialect::Evaluation) result.append('(');
        result.append(isEuler ? "2.718281828459045" : "3.141592653589793");
        if (dialect == Dialect::Evaluation) result.append(')');
    }
    return result;
}

}  // namespace qx
