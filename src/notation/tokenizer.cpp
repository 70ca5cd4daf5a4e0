// One character at a time. A function is known by its first letter, and its other letters yield nothing; a number is
// read at its last digit. After each character a "*" goes in if an operand ends there and another begins.

#include "notation/tokenizer.h"

#include "base/number_text.h"

namespace qx {
namespace {

constexpr PostfixToken kMinusOne{TokenKind::Number, -1};
constexpr std::initializer_list<PostfixToken> kFactorMinusOne{
    {TokenKind::Open}, kMinusOne, {TokenKind::Close}, {TokenKind::Multiply}};

struct Trigonometric {
    std::string_view name;
    TokenKind plain;
    TokenKind arc;
};

constexpr Trigonometric kTrigonometric[] = {
    {"sin", TokenKind::Sin, TokenKind::Asin},
    {"cos", TokenKind::Cos, TokenKind::Acos},
    {"tan", TokenKind::Tan, TokenKind::Atan},
};

bool startsValue(char symbol) {
    return isNumberSymbol(symbol) || isVariableSymbol(symbol) || symbol == '(';
}

class Tokenizer {
public:
    Tokenizer(const Symbols& text, Dialect dialect) : text_(text), dialect_(dialect) {}

    InfixSides run() {
        const std::size_t equalsSign = std::min(text_.view().find('='), text_.size());
        InfixSides sides{.left = readSide(0, equalsSign), .right = readSide(equalsSign, text_.size())};
        sides.fault = fault_;
        // A reading that ended early leaves brackets and bars open that the rest of the text may close.
        if (fault_) return sides;
        if (hasOddBrackets_) sides.imbalance = refusals::kUnbalancedBrackets;
        if (hasOddBars_) sides.imbalance = refusals::kUnbalancedBars;
        return sides;
    }

private:
    std::vector<PostfixToken> readSide(std::size_t begin, std::size_t end) {
        tokens_.clear();
        openBrackets_ = 0;
        isSignOpen_ = false;
        for (position_ = begin; position_ < end && !fault_; ++position_) {
            if (argumentNeedsBrackets()) {
                fault_ = refusals::kArgumentNeedsBrackets;
            } else {
                readSymbol();
                if (impliesMultiplication()) emit(TokenKind::Multiply);
            }
        }
        hasOddBrackets_ |= openBrackets_ != 0;
        hasOddBars_ |= isFirstBarOpen_ || isSecondBarOpen_;
        return tokens_;
    }

    bool argumentNeedsBrackets() const {
        if (startsFunction(current()) && isOneOf(previous(), "ns]")) return true;
        for (const Trigonometric& function : kTrigonometric) {
            if (text_.hasAt(position_, function.name)) return !startsValue(text_[position_ + function.name.size()]);
        }
        return false;
    }

    void readSymbol() {
        switch (current()) {
            case 'X': return emitOperand({TokenKind::X});
            case 'Y': return emitOperand({TokenKind::Y});
            case 'Z': return emitOperand({TokenKind::Z});
            case '!': return tokens_.push_back(kMinusOne);
            case 'D': return emit(TokenKind::Degrees);
            case 'l': return emit(TokenKind::Log);
            case 'I': return emit(TokenKind::Ln);
            case 's':
            case 'c':
            case 't': return readTrigonometric();
            case '^': return emit(TokenKind::Power);
            case '*': return emit(TokenKind::Multiply);
            case '/': return emit(TokenKind::Divide);
            case '-': return readMinus();
            case '+':
                if (previous() != 'E') emit(TokenKind::Add);
                return;
            case 'E':
                // No key types it, but a saved text may hold 2E+5 for 2·10^5. Beside a "c" or a "D" it is a letter.
                if (next() == 'c' || previous() == 'D') return;
                return emit({{TokenKind::Multiply}, {TokenKind::Number, 10}, {TokenKind::Power}});
            case '(':
            case '[': ++openBrackets_; return emit(TokenKind::Open);
            case ')':
            case ']': --openBrackets_; return emit(TokenKind::Close);
            case '|': return readBar(isFirstBarOpen_, TokenKind::Abs);
            case kSecondBar: return readBar(isSecondBarOpen_, TokenKind::SecondAbs);
            default:
                if (isNumberSymbol(current())) readNumber();
        }
    }

    // Moves on to the last character of the run of digits and points. A second point ends the number: 1.2.3 is 1.2.
    void readNumber() {
        const std::size_t end = text_.endOfNumber(position_);
        emitOperand(
            {TokenKind::Number, leadingNumber(std::string("0").append(text_.view(), position_, end - position_))});
        position_ = end - 1;
    }

    void readTrigonometric() {
        if (text_.hasAt(position_ - 2, "cos")) return;
        for (const Trigonometric& function : kTrigonometric) {
            if (function.name.front() == current()) emit(previous() == 'a' ? function.arc : function.plain);
        }
    }

    void readBar(bool& isOpen, TokenKind function) {
        isOpen = !isOpen;
        if (isOpen) emit(function);
        emit(isOpen ? TokenKind::Open : TokenKind::Close);
    }

    // A sign before a group, or before a power of a variable, is the factor (-1). Otherwise it binds to the next number
    // or variable alone: (-1*2).
    void readMinus() {
        // The live check does not see which way a bar faces, and goes by the one kind that is open, if there is one.
        const bool anyBar = dialect_ == Dialect::Evaluation;
        const bool oneKindOpen = isFirstBarOpen_ != isSecondBarOpen_;
        const auto isOpenKind = [&](char symbol) {
            return oneKindOpen && symbol == (isFirstBarOpen_ ? '|' : kSecondBar);
        };
        const bool followsBar = anyBar ? isBar(previous()) : isOpenKind(previous());
        const bool precedesBar = anyBar || !oneKindOpen ? isBar(next()) : isOpenKind(next());

        if (position_ > 0 && !isOneOf(previous(), "=(") && !followsBar) {
            emit(TokenKind::Subtract);
        } else if (next() == '(' || precedesBar) {
            emit(kFactorMinusOne);
        } else if (isVariableSymbol(next()) && text_[position_ + 2] == '^') {
            emit(kFactorMinusOne);
            isSignOpen_ = false;  // The variable is this sign's operand, and not that of an earlier one.
        } else if (startsFunction(next())) {
            fault_ = refusals::kMinusBeforeFunction;
        } else {
            emit({{TokenKind::Open}, kMinusOne, {TokenKind::Multiply}});
            isSignOpen_ = true;
        }
    }

    bool impliesMultiplication() const {
        const bool valueBegins = startsValue(next()) || (next() == '|' && !isFirstBarOpen_);
        if (current() == 'g') return valueBegins;  // The end of "Deg".
        const bool valueEnds = isNumberSymbol(current()) || isVariableSymbol(current()) || current() == ')' ||
                               (current() == '|' && !isFirstBarOpen_);
        return valueEnds && (valueBegins || startsFunction(next()));
    }

    void emit(TokenKind kind) { tokens_.push_back({kind}); }
    void emit(std::initializer_list<PostfixToken> tokens) { tokens_.insert(tokens_.end(), tokens); }

    void emitOperand(PostfixToken operand) {
        tokens_.push_back(operand);
        if (isSignOpen_) emit(TokenKind::Close);
        isSignOpen_ = false;
    }

    char previous() const { return text_[position_ - 1]; }
    char current() const { return text_[position_]; }
    char next() const { return text_[position_ + 1]; }

    const Symbols& text_;
    Dialect dialect_;
    std::size_t position_ = 0;
    std::optional<Refusal> fault_;
    bool hasOddBrackets_ = false;
    bool hasOddBars_ = false;
    bool isFirstBarOpen_ = false;
    bool isSecondBarOpen_ = false;

    // Of the side being read.
    std::vector<PostfixToken> tokens_;
    int openBrackets_ = 0;
    bool isSignOpen_ = false;  ///< A minus sign waits for its operand.
};

}  // namespace

InfixSides tokenize(const Symbols& text, Dialect dialect) {
    return Tokenizer(text, dialect).run();
}

}  // namespace qx
