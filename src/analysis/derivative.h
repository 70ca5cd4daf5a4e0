#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "analysis/sample.h"

namespace qx {

/// Which two samples may form the difference quotient of the one midway between them in the list.
struct PairRule {
    std::size_t reach = 0;  ///< The nearest pair lies this many places to either side.
    // A pair must span less than these, or it is taken to straddle a jump or the seam between two runs.
    double maxVariableSpan = 0;
    double maxValueSpan = 0;
    /// For evenly spaced samples: no pair reaches across a pole, as `nextPole` finds it with this least jump.
    std::optional<double> leastJump;
};

/// The derivative at all samples but the last `reach` + 1. It is NaN where no pair fits, as at the first `reach` + 2,
/// and infinite where the curve is vertical.
std::vector<Sample> differentiate(std::span<const Sample> curve, const PairRule& rule);

}  // namespace qx
