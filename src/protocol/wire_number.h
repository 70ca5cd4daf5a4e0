#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx {

/// Appends `shortestText(value)`, at the speed that a hundred thousand points ask for.
void appendNumber(std::string& out, double value);

/// The finite number that is the whole of `text`.
std::optional<double> finiteNumber(std::string_view text);

}  // namespace qx
