#include "analysis/branches.h"

#include <algorithm>
#include <cmath>

namespace qx {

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

}  // namespace qx
