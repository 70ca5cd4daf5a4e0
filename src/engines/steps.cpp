/*
 * Lists positions by repeated addition, after turning away steps that would never arrive.
 */
#include "engines/steps.h"

#include "engines/engine_result.h"

namespace qx {

std::vector<double> stepsBelow(double start, double end, double step) {
    const double count = (end - start) / step;
    // Negated as a whole, so that NaN fails too.
    if (!(step > 0 && count > 0 && count < kMaxPoints)) return {};

    std::vector<double> positions;
    positions.reserve(static_cast<std::size_t>(count) + 2);
    for (double position = start; position < end; position += step) {
        // A step lost to rounding would loop forever.
        if (position + step == position || positions.size() == kMaxPoints) return {};
        positions.push_back(position);
    }
    return positions;
}

}  // namespace qx
