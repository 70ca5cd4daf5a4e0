#include "analysis/branches.h"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

/// Towards an even pole the steps grow at least this fast from one to the next; towards a smooth top or a cusp they
/// do not.
constexpr double kEvenPoleGrowth = 3;

}  // namespace

// The step that turns belongs to neither branch. That also cuts at a pole, where it leads from one infinity to the
// other.
std::vector<std::vector<Sample>> branchesOf(std::span<const Sample> curve) {
    const auto isFinite = [](const Sample& sample) { return std::isfinite(sample.variable); };
    std::vector<std::vector<Sample>> branches;
    for (auto end = curve.begin();;) {
        const auto begin = std::find_if(end, curve.end(), isFinite);
        if (begin == curve.end()) return branches;

        bool rises = false;
        bool falls = false;
        for (end = begin + 1; end != curve.end() && isFinite(*end); ++end) {
            const double step = end->variable - (end - 1)->variable;
            if (step > 0 ? falls : (step < 0 && rises)) break;
            rises |= step > 0;
            falls |= step < 0;
        }
        std::vector<Sample>& branch = branches.emplace_back(begin, end);
        if (falls) std::reverse(branch.begin(), branch.end());
    }
}

// Across an odd pole the curve leaps from one infinity to the other: a single step against the steps on both sides,
// and larger than they are together. At an even pole it turns, with steps that grow towards it from both sides. If
// a sample stands on the pole, both of its steps qualify.
std::size_t nextPole(std::span<const Sample> curve, std::size_t index, double leastJump) {
    const auto stepTo = [&](std::size_t sample) { return curve[sample].value - curve[sample - 1].value; };
    // Beyond the ends of the curve, no step limits the growth.
    const auto outerStepTo = [&](std::size_t sample) {
        return sample >= 1 && sample < curve.size() ? stepTo(sample) : 0;
    };
    const auto isLarge = [&](double step) { return std::abs(step) > leastJump; };
    index = std::max<std::size_t>(index, 2);
    if (index + 1 >= curve.size()) return curve.size();
    for (double before = stepTo(index - 1), step = stepTo(index); index + 1 < curve.size(); ++index) {
        const double after = stepTo(index + 1);
        if (isLarge(step)) {
            const bool goesAgainst = step * before <= 0 && step * after <= 0;
            if (std::isinf(step) || (goesAgainst && std::abs(step) > std::abs(before + after))) return index;
        }
        if (before * after < 0 && isLarge(before) && isLarge(after) &&
            std::abs(before) > kEvenPoleGrowth * std::abs(outerStepTo(index - 2)) &&
            std::abs(after) > kEvenPoleGrowth * std::abs(outerStepTo(index + 2))) {
            return index;
        }
        before = step;
        step = after;
    }
    return curve.size();
}

std::vector<std::span<const Sample>> stretchesOf(std::span<const Sample> curve, double leastJump) {
    std::vector<std::span<const Sample>> stretches;
    for (std::size_t begin = 0, end = 0; begin < curve.size(); begin = end) {
        end = nextPole(curve, begin + 1, leastJump);
        stretches.push_back(curve.subspan(begin, end - begin));
    }
    return stretches;
}

}  // namespace qx
