#pragma once

#include <span>
#include <vector>

#include "analysis/position_ring.h"

namespace qx {

/// Regroups a list so that, as far as possible, each key is followed by one at most `gap` away. A NaN never makes a
/// gap. Returns every position of `keys` once, in the new order. Takes O(n log n) at worst.
std::vector<Position> chainOrder(std::span<const double> keys, double gap);

}  // namespace qx
