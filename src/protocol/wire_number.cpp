#include "protocol/wire_number.h"

#include <array>
#include <charconv>
#include <cmath>

#include "base/number_text.h"

namespace qx {

void appendNumber(std::string& out, double value) {
    // In this range the standard library writes the same text, in half the time and without allocating.
    if (const double size = std::abs(value); size >= 1e-6 && size < 1e15) {
        std::array<char, 32> text;
        out.append(text.data(), std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed).ptr);
    } else {
        out += shortestText(value);
    }
}

std::optional<double> finiteNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace qx
