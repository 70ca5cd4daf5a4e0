#pragma once

#include <string>
#include <string_view>

// Numbers as text and back, the same in every locale. Every form writes NaN, Infinity and -Infinity so, writes a
// negative zero without its sign, and rounds a tie away from zero.

namespace qx {

/// The full text of a number: the shortest decimal that reads back to the same value (4, -4.3, 2.8284271247461903).
/// Exponential only from 1e+21 up and below 0.000001.
std::string shortestText(double value);

/// Exactly `significantDigits` digits (1 to 100), trailing zeros kept: 0.20000000.
/// Exponential below 0.000001 and where the digits do not reach the decimal point: 1.2346e+5.
std::string precisionText(double value, int significantDigits);

/// The text of the precision read-outs: 4.0000, 0.40000, 1.0000e-7.
std::string fiveDigitText(double value);

/// Exactly `decimals` digits (0 to 60) after the point; the shortest text from 1e+21 up.
std::string fixedText(double value, int decimals);

/// Fifteen significant digits without trailing zeros, in the calculator's own notation, where "e" is Euler's number:
/// 0.3, 1.5*10^21, 1*10^(-7).
std::string calculatorText(double value);

/// The longest decimal number (sign and exponent included) at the start of `text`, after any blanks; NaN if none.
double leadingNumber(std::string_view text);

}  // namespace qx
