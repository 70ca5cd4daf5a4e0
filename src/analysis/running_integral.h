#pragma once

#include <optional>
#include <span>
#include <vector>

#include "analysis/sample.h"

namespace qx {

/// Of the axis on which the variable is 0. The axis itself belongs to the positive side.
enum class Side { Negative, Positive };

/// The samples of an ascending curve that lie on one side, from the axis outwards.
/// The negative side never takes the curve's first sample.
std::vector<Sample> sideOf(std::span<const Sample> curve, Side side);

/// The running integral along one side. The last sample and those whose sum is NaN are left out.
/// With a `gap`, so is a sample whose step is not shorter than that, and the sum starts again from 0 behind it.
std::vector<Sample> integrate(std::span<const Sample> samples, Side side, std::optional<double> gap);

}  // namespace qx
