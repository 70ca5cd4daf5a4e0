// A running integral is summed outwards from the axis, on each side by itself, so that it is 0 where the variable is.
// Each sample adds the rectangle of its own value over the step to the next sample, and holds the sum that includes it.
// Steps count by their length, positive on the positive side and negative on the other, whichever way the list runs.

#include "analysis/running_integral.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace qx {

std::vector<Sample> sideOf(std::span<const Sample> curve, Side side) {
    std::vector<Sample> samples;
    samples.reserve(curve.size());
    if (side == Side::Positive) {
        std::copy_if(curve.begin(), curve.end(), std::back_inserter(samples),
                     [](const Sample& sample) { return sample.variable >= 0; });
    } else if (!curve.empty()) {
        std::copy_if(curve.rbegin(), std::prev(curve.rend()), std::back_inserter(samples),
                     [](const Sample& sample) { return sample.variable < 0; });
    }
    return samples;
}

std::vector<Sample> integrate(std::span<const Sample> samples, Side side, std::optional<double> gap) {
    const double direction = side == Side::Positive ? 1 : -1;
    std::vector<Sample> integral;
    integral.reserve(samples.size());
    double sum = 0;
    for (std::size_t index = 0; index + 1 < samples.size(); ++index) {
        const Sample& sample = samples[index];
        const double step = std::abs(samples[index + 1].variable - sample.variable);
        const bool isConnected = !gap || step < *gap;
        sum = isConnected ? sum + step * sample.value * direction : 0;
        if (isConnected && !std::isnan(sum)) integral.push_back({sample.variable, sum, sample.point});
    }
    return integral;
}

}  // namespace qx
