#pragma once

#include <cmath>
#include <limits>
#include <numbers>

#include "base/vec.h"
#include "engines/odd_roots.h"
#include "engines/postfix_token.h"

// What each function and operator computes. Every one of them turns a NaN operand into a NaN result, so that a look at
// the last operands of a side tells whether a NaN came up anywhere in it.

namespace qx {

/// An angle in degrees is multiplied by π and then divided by this.
constexpr double kHalfTurnInDegrees = 180;

/// Sets `metImaginary` and gives NaN for a negative base to a proper fraction that is no odd root.
inline double power(double base, double exponent, bool& metImaginary) {
    if (std::isnan(base) || std::isnan(exponent)) return kNan;  // std::pow makes 1 of NaN^0 and of 1^NaN.
    if (exponent == 2) return base * base;
    if (base >= 0 || exponent == 0 || std::abs(exponent) >= 1) return std::pow(base, exponent);
    if (const auto sign = oddRootSign(exponent)) return *sign * std::pow(-base, exponent);
    metImaginary = true;
    return kNan;
}

/// Calls `use` with the operation of a function or operator, as a function of two numbers. An operation of one operand
/// ignores the second. Each has a type of its own, so that a loop in `use` is compiled for it alone.
template <typename Use>
auto withOperation(TokenKind kind, bool& metImaginary, Use use) {
    switch (kind) {
        case TokenKind::Add: return use([](double a, double b) { return a + b; });
        case TokenKind::Subtract: return use([](double a, double b) { return a - b; });
        case TokenKind::Multiply: return use([](double a, double b) { return a * b; });
        case TokenKind::Divide: return use([](double a, double b) { return a / b; });
        case TokenKind::Power: return use([&](double a, double b) { return power(a, b, metImaginary); });
        case TokenKind::Log: return use([](double base, double a) { return std::log(a) / std::log(base); });
        case TokenKind::Ln: return use([](double a, double) { return std::log(a); });
        case TokenKind::Sin: return use([](double a, double) { return std::sin(a); });
        case TokenKind::Cos: return use([](double a, double) { return std::cos(a); });
        case TokenKind::Tan: return use([](double a, double) { return std::tan(a); });
        case TokenKind::Asin: return use([](double a, double) { return std::asin(a); });
        case TokenKind::Acos: return use([](double a, double) { return std::acos(a); });
        case TokenKind::Atan: return use([](double a, double) { return std::atan(a); });
        default: return use([](double a, double) { return std::abs(a); });  // Both kinds of bar.
    }
}

/// Whether the token at `index` is a trigonometric function whose argument is marked as degrees.
inline bool takesDegrees(TokenSpan tokens, std::size_t index) {
    return isTrigonometric(tokens[index].kind) && index > 0 && tokens[index - 1].kind == TokenKind::Degrees;
}

}  // namespace qx
