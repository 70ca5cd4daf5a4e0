#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qx {

enum class TokenKind : std::uint8_t {
    Number,
    X,
    Y,
    Z,
    Degrees,  ///< Stands between an argument and its trigonometric function, and scales the argument by π/180.

    Abs,        ///< From a pair of "|" bars.
    SecondAbs,  ///< From a pair of "ι" bars, which exist so that absolute values can nest.
    Log,        ///< Two operands: the base, then the argument.
    Ln,
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,

    Power,
    Divide,
    Multiply,
    Add,
    Subtract,  ///< There is no unary minus: a sign is a multiplication by -1.

    // Only in infix lists.
    Open,
    Close,
};

constexpr bool isVariable(TokenKind kind) {
    return kind >= TokenKind::X && kind <= TokenKind::Z;
}

constexpr bool isFunction(TokenKind kind) {
    return kind >= TokenKind::Abs && kind <= TokenKind::Atan;
}

constexpr bool isTrigonometric(TokenKind kind) {
    return kind >= TokenKind::Sin && kind <= TokenKind::Atan;
}

constexpr bool isOperator(TokenKind kind) {
    return kind >= TokenKind::Power && kind <= TokenKind::Subtract;
}

constexpr std::size_t operandCount(TokenKind kind) {
    if (isOperator(kind) || kind == TokenKind::Log) return 2;
    return isFunction(kind) ? 1 : 0;
}

struct PostfixToken {
    TokenKind kind = TokenKind::Number;
    double value = 0;  ///< Of a number.

    bool operator==(const PostfixToken&) const = default;
};

using TokenSpan = std::span<const PostfixToken>;

/// As a request to the evaluation server spells it: "2.5", "X", "(sin", "Abs", "^".
std::string tokenText(const PostfixToken& token);

/// The reverse of `tokenText`. Nothing for a text that is no token of a postfix list, such as a bracket.
std::optional<PostfixToken> tokenFromText(std::string_view text);

}  // namespace qx
