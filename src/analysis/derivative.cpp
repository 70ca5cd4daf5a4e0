// The derivative at a sample is the slope between two samples that lie equally many places before and after it. They
// stand well apart, which keeps rounding noise small enough for a fourth derivative. If the nearest pair does not lie
// on one stretch of the curve, the search moves outwards a place at a time.

#include "analysis/derivative.h"

#include <algorithm>
#include <cmath>

#include "analysis/branches.h"

namespace qx {
namespace {

constexpr std::size_t kPairsTried = 25;

// The ends of a list, where the header record sorts, are never part of a pair.
constexpr std::size_t kUnusedAtStart = 2;
constexpr std::size_t kUnusedAtEnd = 1;

/// No pair reaches further than `room` to either side.
double slopeAt(std::span<const Sample> curve, std::size_t index, std::size_t room, const PairRule& rule) {
    const std::size_t farthest = std::min(rule.reach + kPairsTried - 1, room);
    for (std::size_t reach = rule.reach; reach <= farthest; ++reach) {
        const double run = curve[index + reach].variable - curve[index - reach].variable;
        const double rise = curve[index + reach].value - curve[index - reach].value;
        if (std::abs(rise) < rule.maxValueSpan && std::abs(run) < rule.maxVariableSpan) return rise / run;
    }
    return kNan;
}

}  // namespace

std::vector<Sample> differentiate(std::span<const Sample> curve, const PairRule& rule) {
    const std::size_t count = curve.size() - std::min(curve.size(), rule.reach + kUnusedAtEnd);
    std::vector<Sample> derivative(curve.begin(), curve.begin() + count);
    for (std::size_t index = 0; index < std::min(count, kUnusedAtStart); ++index) derivative[index].value = kNan;
    for (std::size_t begin = kUnusedAtStart, end = 0; begin < count; begin = end) {
        const std::size_t pole = rule.leastJump ? nextPole(curve, begin + 1, *rule.leastJump) : curve.size();
        end = std::min(pole, curve.size() - kUnusedAtEnd);
        for (std::size_t index = begin; index < std::min(end, count); ++index) {
            derivative[index].value = slopeAt(curve, index, std::min(index - begin, end - 1 - index), rule);
        }
    }
    return derivative;
}

}  // namespace qx
