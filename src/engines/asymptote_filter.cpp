// A point of a 2D graph stands for a change of sign on an edge of its cell. The filter finds that change again
// and closes in on it by bisection. Towards a root the gap between the differences at the two ends shrinks with the
// interval; towards a pole it grows, and at a step it stays. Points are judged in batches, one in each lane.

#include "engines/asymptote_filter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "engines/batch_evaluator.h"
#include "engines/cell.h"

namespace qx {
namespace {

constexpr std::size_t kBatchSize = 256;

/// A magnitude has shrunk once it is down to this share.
constexpr double kShrunk = 0.25;

/// A distance, in cells, that is far below a cell and far above the rounding of a coordinate.
constexpr double kHair = 1.0 / 1024;

constexpr std::size_t kAxes = 2;

using Sides = std::array<double, kAxes>;  ///< Of the cell that a point came from.
using Lanes = std::array<double, kBatchSize>;
using Verdicts = std::array<bool, kBatchSize>;

constexpr double PointRecord::*kPointAxes[] = {&PointRecord::x, &PointRecord::y};
constexpr double Vec3::*kVecAxes[] = {&Vec3::x, &Vec3::y};

/// Evaluates a formula beside each point of a batch.
class Probe {
public:
    explicit Probe(const Formula& formula) : evaluator_(formula, kBatchSize) {}

    void placeAt(std::span<const PointRecord> points) {
        lanes_ = points.size();
        for (std::size_t axis = 0; axis < kAxes; ++axis) {
            Lanes coordinates{};
            for (std::size_t lane = 0; lane < lanes_; ++lane) coordinates[lane] = points[lane].*kPointAxes[axis];
            evaluator_.setAxis(axis, {coordinates.data(), lanes_});
        }
    }

    /// The values at the points with their coordinate along `axis` replaced by `position(lane)`.
    template <typename Position>
    Lanes along(std::size_t axis, Position position) {
        Lanes lanes{};
        for (std::size_t lane = 0; lane < lanes_; ++lane) lanes[lane] = position(lane);
        BatchEvaluator::Slots slots{};
        slots[axis] = 1;
        evaluator_.setAxis(axis, {lanes.data(), lanes_}, slots[axis]);
        Findings ignored(true);
        evaluator_.evaluate({lanes.data(), lanes_}, ignored, slots);
        return lanes;
    }

private:
    BatchEvaluator evaluator_;
    std::size_t lanes_ = 0;
};

/// An interval along one axis, with the differences at its ends.
struct Bracket {
    double low = 0;
    double high = 0;
    double atLow = 0;
    double atHigh = 0;

    double middle() const { return low + (high - low) / 2; }
    double gap() const { return std::abs(atHigh - atLow); }

    void keepHalfWithChange(double atMiddle) {
        if (std::signbit(atMiddle) == std::signbit(atLow)) {
            *this = {middle(), high, atMiddle, atHigh};
        } else {
            *this = {low, middle(), atLow, atMiddle};
        }
    }
};

/// Follows the line along `axis` through each point across its cell, and notes in `roots` or in `jumps` what it meets.
void classifyChanges(Probe& probe, std::span<const PointRecord> points, std::size_t axis, double side, int bisections,
                     Verdicts& roots, Verdicts& jumps) {
    // A hair beyond both ends, since a pole often lies on a grid line and rounding decides on which side.
    const auto low = [&](std::size_t lane) { return points[lane].cell.*kVecAxes[axis] - kHair * side; };
    const auto high = [&](std::size_t lane) { return points[lane].cell.*kVecAxes[axis] + (1 + kHair) * side; };
    const Lanes atLow = probe.along(axis, low);
    const Lanes atHigh = probe.along(axis, high);

    std::array<Bracket, kBatchSize> brackets;
    std::vector<std::size_t> open;
    for (std::size_t lane = 0; lane < points.size(); ++lane) {
        brackets[lane] = {low(lane), high(lane), atLow[lane], atHigh[lane]};
        if (roots[lane] || !changesSign(atLow[lane], atHigh[lane])) continue;
        roots[lane] = atLow[lane] == 0 || atHigh[lane] == 0;
        if (!roots[lane]) open.push_back(lane);
    }
    for (int bisection = 0; bisection < bisections && !open.empty(); ++bisection) {
        const Lanes atMiddle = probe.along(axis, [&](std::size_t lane) { return brackets[lane].middle(); });
        for (const std::size_t lane : open) {
            brackets[lane].keepHalfWithChange(atMiddle[lane]);
            roots[lane] = brackets[lane].gap() < kShrunk * std::abs(atHigh[lane] - atLow[lane]);
        }
        std::erase_if(open, [&](std::size_t lane) { return roots[lane]; });
    }
    for (const std::size_t lane : open) jumps[lane] = true;
}

/// A point is false if its cell holds a jump and no root. One without either, where a graph only touches 0, is true.
Verdicts findFalsePoints(Probe& probe, std::span<const PointRecord> points, const Sides& sides, FilterPreset preset) {
    const int bisections = preset == FilterPreset::Standard ? 24 : 44;
    Verdicts roots{};
    Verdicts jumps{};
    for (std::size_t axis = 0; axis < kAxes; ++axis) {
        classifyChanges(probe, points, axis, sides[axis], bisections, roots, jumps);
    }
    for (std::size_t lane = 0; lane < points.size(); ++lane) jumps[lane] = jumps[lane] && !roots[lane];
    return jumps;
}

bool isFinite(const PointRecord& point) {
    return qx::isFinite({point.x, point.y, point.z}) && qx::isFinite(point.cell);
}

}  // namespace

std::vector<PointRecord> MaxDiffer2D::evalMaxDiffer2D(const EngineCall& call, FilterPreset preset,
                                                      const EngineResult& result) {
    const Formula difference = Formula::difference(call.left.tokens, call.right.tokens, NanRule::Undefined);
    Probe probe(difference);
    const double share = std::pow(0.5, result.rounds);
    const Sides sides{result.cellSize.x * share, result.cellSize.y * share};

    std::vector<PointRecord> kept;
    kept.reserve(result.points.size());
    for (std::size_t start = 0; start < result.points.size(); start += kBatchSize) {
        const auto points = std::span(result.points).subspan(start, std::min(kBatchSize, result.points.size() - start));
        probe.placeAt(points);
        const Verdicts isFalse = findFalsePoints(probe, points, sides, preset);
        for (std::size_t lane = 0; lane < points.size(); ++lane) {
            if (!isFalse[lane] && isFinite(points[lane])) kept.push_back(points[lane]);
        }
    }
    std::stable_sort(kept.begin(), kept.end(), [](const PointRecord& a, const PointRecord& b) {
        return std::tie(a.cell.x, a.cell.y) < std::tie(b.cell.x, b.cell.y);
    });
    return kept;
}

}  // namespace qx
