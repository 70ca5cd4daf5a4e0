#pragma once

#include <vector>

namespace qx {

/// `start`, and every sum of one more `step` that stays below `end`. Each is the one before plus the step, so rounding
/// accumulates. Empty if the steps would never arrive, or only after more than `kMaxPoints`.
std::vector<double> stepsBelow(double start, double end, double step);

}  // namespace qx
