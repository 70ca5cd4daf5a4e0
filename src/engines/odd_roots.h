#pragma once

#include <optional>
#include <string>
#include <vector>

// A negative base has a real power when the exponent is one of the twenty fractions n/d with d = 3, 5, 7, 9 and
// 0 < n < d, to eight decimals and of either sign.

namespace qx {

/// The twenty fractions as they open a request to the evaluation server: "0.33333333" to "0.88888889".
std::vector<std::string> oddRootTexts();

/// (-1)^exponent, 1 or -1, if the exponent is one of the fractions.
std::optional<double> oddRootSign(double exponent);

}  // namespace qx
