#pragma once

#include <span>
#include <vector>

#include "analysis/sample.h"

namespace qx {

/// Cuts y = f(x) into the branches on which x is a function of y: wherever it turns, and where it is not finite.
/// `curve` has y as its variable but runs along x. Every branch ascends in y.
std::vector<std::vector<Sample>> branchesOf(std::span<const Sample> curve);

}  // namespace qx
