#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace qx {

// The notation's two characters beyond ASCII, as bytes that UTF-8 never uses.
constexpr char kSecondBar = '\xFE';  ///< ι
constexpr char kPi = '\xFF';         ///< π

/// An equation's text without its spaces, one byte to each character of the notation. A position outside the text
/// (also 0 - 1) reads as '\0', which the text itself never holds, so that rules can look around freely.
class Symbols {
public:
    Symbols() = default;
    explicit Symbols(std::string_view utf8);

    std::string toUtf8() const;
    std::string_view view() const { return text_; }
    std::size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }

    char operator[](std::size_t position) const { return position < size() ? text_[position] : '\0'; }

    bool hasAt(std::size_t position, std::string_view word) const {
        return position <= size() && view().substr(position).starts_with(word);
    }

    /// The first position from `position` on that holds neither a digit nor a point.
    std::size_t endOfNumber(std::size_t position) const;

    void append(char symbol) { text_ += symbol; }
    void append(std::string_view symbols) { text_ += symbols; }
    void replace(std::size_t position, std::size_t length, std::string_view symbols) {
        text_.replace(position, length, symbols);
    }

private:
    std::string text_;
};

struct Word {
    /// An "a" in front turns a trigonometric function into its inverse.
    enum class Kind { Unit, Trigonometric, Logarithm };

    std::string_view text;
    Kind kind = Kind::Trigonometric;
};

/// Every word of the notation. Where two overlap in a broken text, the earlier one counts.
constexpr Word kWords[] = {
    {"Deg", Word::Kind::Unit},    {"csc"}, {"sec"}, {"cot"}, {"sin"}, {"cos"}, {"tan"}, {"log", Word::Kind::Logarithm},
    {"In", Word::Kind::Logarithm}};

constexpr bool isOneOf(char symbol, std::string_view symbols) {
    return symbols.find(symbol) != std::string_view::npos;
}

constexpr bool isNumberSymbol(char symbol) {
    return (symbol >= '0' && symbol <= '9') || symbol == '.';
}

constexpr bool isVariableSymbol(char symbol) {
    return isOneOf(symbol, "XYZ");
}

constexpr bool isOperatorSymbol(char symbol) {
    return isOneOf(symbol, "+-*/^");
}

constexpr bool isBar(char symbol) {
    return symbol == '|' || symbol == kSecondBar;
}

/// The first letter of a function's name.
constexpr bool startsFunction(char symbol) {
    return symbol == 'a' || std::any_of(std::begin(kWords), std::end(kWords), [symbol](const Word& word) {
               return word.kind != Word::Kind::Unit && word.text.front() == symbol;
           });
}

}  // namespace qx
