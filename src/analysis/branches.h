#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "analysis/sample.h"

namespace qx {

/// Cuts y = f(x) into the branches on which x is a function of y: wherever it turns, and where it is not finite.
/// `curve` has y as its variable but runs along x. Every branch ascends in y.
std::vector<std::vector<Sample>> branchesOf(std::span<const Sample> curve);

/// The first sample from `index` on that lies just behind a pole of y = f(x), sampled at even steps, or else the size
/// of the curve. Only steps of more than `leastJump` count. A sample that stands on a pole is cut off on both sides.
std::size_t nextPole(std::span<const Sample> curve, std::size_t index, double leastJump);

/// Cuts y = f(x) at its poles (see `nextPole`) into the stretches between them, in order.
std::vector<std::span<const Sample>> stretchesOf(std::span<const Sample> curve, double leastJump);

}  // namespace qx
