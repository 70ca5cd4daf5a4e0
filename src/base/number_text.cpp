/*
 * Turns numbers into text and back with the double-conversion library, which pays no heed to the
 * locale. The writers pass a small callback to convert(), which owns the converter settings and
 * the buffer. calculatorText() goes further: it rounds to text, reads that back with
 * leadingNumber() and writes the result anew.
 */
#include "base/number_text.h"

#include <double-conversion/double-conversion.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/vec.h"

namespace qx {
namespace {

using double_conversion::DoubleToStringConverter;
using double_conversion::StringBuilder;
using double_conversion::StringToDoubleConverter;

// The decimal exponents between which a number is written out in full.
constexpr int kLowestPlainExponent = -6;
constexpr int kHighestPlainExponent = 20;

template <typename Write>
std::string convert(Write write) {
    const DoubleToStringConverter converter(
        DoubleToStringConverter::UNIQUE_ZERO | DoubleToStringConverter::EMIT_POSITIVE_EXPONENT_SIGN, "Infinity", "NaN",
        'e', kLowestPlainExponent, kHighestPlainExponent + 1, -kLowestPlainExponent, 0);
    // The longest text fits: 100 digits after "-0.00000" make 108 characters, and fixed text below
    // 1e21 with 60 decimals makes 83.
    std::array<char, 128> buffer{};
    StringBuilder builder(buffer.data(), buffer.size());
    write(converter, &builder);
    return builder.Finalize();
}

}  // namespace

std::string shortestText(double value) {
    return convert([&](const auto& converter, auto* out) { converter.ToShortest(value, out); });
}

std::string precisionText(double value, int significantDigits) {
    const int digits = std::clamp(significantDigits, 1, 100);
    return convert([&](const auto& converter, auto* out) { converter.ToPrecision(value, digits, out); });
}

std::string fiveDigitText(double value) {
    return precisionText(value, 5);
}

std::string fixedText(double value, int decimals) {
    if (std::abs(value) >= 1e21) return shortestText(value);
    const int digits = std::clamp(decimals, 0, 60);
    return convert([&](const auto& converter, auto* out) { converter.ToFixed(value, digits, out); });
}

std::string calculatorText(double value) {
    // The texts of NaN and infinity have no "e" to split at, and std::stoi() would throw on them.
    if (!std::isfinite(value)) return shortestText(value);

    // A double holds any 15 digits, so the shortest text of a rounded number is those digits less trailing zeros.
    const std::string rounded =
        convert([&](const auto& converter, auto* out) { converter.ToExponential(value, 14, out); });
    // The exponent is read after rounding: 0.1 + 0.2 gives "3.00000000000000e-1", so the exponent
    // is -1 and the result 0.3.
    const std::size_t mark = rounded.find('e');
    const int exponent = std::stoi(rounded.substr(mark + 1));
    if (exponent >= kLowestPlainExponent && exponent <= kHighestPlainExponent) {
        return shortestText(leadingNumber(rounded));
    }

    const std::string mantissa = shortestText(leadingNumber(rounded.substr(0, mark)));
    const std::string power = std::to_string(exponent);
    return exponent < 0 ? mantissa + "*10^(" + power + ")" : mantissa + "*10^" + power;
}

double leadingNumber(std::string_view text) {
    // Both fallback values are NaN, for empty text and for text without a number; with no infinity
    // symbol given, "Infinity" reads as NaN too.
    const StringToDoubleConverter converter(
        StringToDoubleConverter::ALLOW_LEADING_SPACES | StringToDoubleConverter::ALLOW_TRAILING_JUNK, kNan, kNan,
        nullptr, nullptr);
    int used = 0;
    return converter.StringToDouble(text.data(), static_cast<int>(text.size()), &used);
}

}  // namespace qx
