/*
 * Finds the points of an implicit curve or surface in the plainest way, to compare the engines
 * with. The grid is sampled first, the cells where the difference of the two sides changes sign
 * become boxes, and each round halves the boxes and keeps the parts that still show a change. The
 * last round turns each kept part into one point. Errors and imaginary values gather in members
 * along the way, so a sampler serves for a single run.
 */
#include "engines/reference_sampler.h"

#include <array>
#include <map>

#include "engines/reference_evaluator.h"

namespace qx {
namespace {

using Index = std::array<int, 3>;  // x, y, z

// A corner's number is 4z + 2x + y. The first four make up a plane cell, and the last one in use
// is the corner farthest from the low one.
constexpr Index kCorners[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};

Index operator+(Index a, Index b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

struct Box {
    Vec3 low;
    std::array<double, 8> differences{};
};

class Sampler {
public:
    Sampler(const EngineCall& call, int dimensions) : call_(call), corners_(1 << dimensions) {}

    EngineResult run(Vec3 low, Vec3 step, int lines, int rounds) {
        sampleGrid(low, step, lines);
        std::vector<Box> boxes = detect(lines);
        for (int round = 1; round <= rounds; ++round) {
            step = {step.x / 2, step.y / 2, step.z / 2};
            std::vector<Box> parts;
            for (const Box& box : boxes) halve(box, step, round == rounds, parts);
            boxes = parts;
        }
        // Without an error, metImaginary is what addPoint last copied, so an imaginary value met
        // after the last point, or with no point at all, goes unreported.
        if (result_.error != EvalErrorCode::None) result_.metImaginary = metImaginary_;
        return result_;
    }

private:
    struct Sample {
        Vec3 at;
        double difference = 0;
    };

    Sample sample(Vec3 at) {
        const PointValue value = referenceDifference(call_.left.tokens, call_.right.tokens, at);
        metImaginary_ |= value.metImaginary;
        if (value.error != EvalErrorCode::None) result_.error = value.error;
        return {at, value.value};
    }

    int layers(int lines) const { return corners_ == 8 ? lines : 1; }

    void sampleGrid(Vec3 low, Vec3 step, int lines) {
        Vec3 at = low;
        // Coordinates are summed step by step, not multiplied out; the two can differ in the last
        // digits, and the results are compared exactly.
        for (int z = 0; z < layers(lines); ++z, at.z += step.z, at.y = low.y) {
            for (int y = 0; y < lines; ++y, at.y += step.y, at.x = low.x) {
                for (int x = 0; x < lines; ++x, at.x += step.x) {
                    grid_[{x, y, z}] = sample(at);
                    // The failing point is already stored, and with difference 0, so it can
                    // complete a cell that detect then takes for a sign change.
                    if (result_.error != EvalErrorCode::None) return;
                }
            }
        }
    }

    std::vector<Box> detect(int lines) {
        std::vector<Box> boxes;
        // The far corner is sampled after the cell's other corners, so its presence proves the
        // cell complete even where the grid broke off early.
        const auto isComplete = [&](Index at) { return grid_.contains(at + kCorners[corners_ - 1]); };
        const auto boxAt = [&](Index at) {
            Box box{grid_[at].at};
            for (int corner = 0; corner < corners_; ++corner) {
                box.differences[corner] = grid_[at + kCorners[corner]].difference;
            }
            return box;
        };
        for (int z = 0; z < layers(lines); ++z) {
            for (int y = 0; y < lines; ++y) {
                for (int x = 0; isComplete({x, y, z}); ++x) {
                    const Box box = boxAt({x, y, z});
                    const auto changes = [&](int a, int b) {
                        return b < corners_ && box.differences[a] * box.differences[b] <= 0;
                    };
                    // These are the edges of the face at high x, which the next cell shares, so
                    // both cells are taken at once and the loop skips the second. If that face
                    // shows no change, one within the cell must show along x, which the other
                    // branch tests. A NaN corner counts as no change.
                    if (changes(6, 7) || changes(3, 7) || changes(2, 3) || changes(2, 6)) {
                        boxes.push_back(box);
                        if (isComplete({++x, y, z})) boxes.push_back(boxAt({x, y, z}));
                    } else if (changes(0, 2) || changes(1, 3) || changes(4, 6) || changes(5, 7)) {
                        boxes.push_back(box);
                    }
                }
            }
        }
        return boxes;
    }

    void halve(const Box& box, Vec3 half, bool isLastRound, std::vector<Box>& parts) {
        // The parts share corners, so a plane box has 9 lattice points and a space box 27. Those
        // where part equals corner are the box's own corners, whose differences are known; the
        // other 5 or 19 are sampled once each.
        std::map<Index, Sample> lattice;
        for (int part = 0; part < corners_; ++part) {
            for (int corner = 0; corner < corners_; ++corner) {
                const Index index = kCorners[part] + kCorners[corner];
                const Vec3 at{box.low.x + index[0] * half.x, box.low.y + index[1] * half.y,
                              box.low.z + index[2] * half.z};
                if (!lattice.contains(index)) {
                    lattice[index] = part == corner ? Sample{at, box.differences[corner]} : sample(at);
                }
            }
        }
        for (int part = 0; part < corners_; ++part) {
            const auto cornerOf = [&](int corner) { return lattice[kCorners[part] + kCorners[corner]]; };
            // The plane's four edges come first, so the first edge with a corner beyond 3 ends the
            // search there. The first edge with a change settles the part, which thus gives at
            // most one point.
            for (const int edge : {1, 2, 13, 23, 4, 15, 26, 37, 45, 46, 57, 67}) {  // The two corners as digits.
                if (edge % 10 >= corners_) break;
                const Sample a = cornerOf(edge / 10);
                const Sample b = cornerOf(edge % 10);
                if (!(a.difference * b.difference <= 0)) continue;
                parts.push_back({cornerOf(0).at});
                for (int corner = 0; corner < corners_; ++corner) {
                    parts.back().differences[corner] = cornerOf(corner).difference;
                }
                if (isLastRound) addPoint(a, b, cornerOf(0).at);
                break;
            }
        }
    }

    void addPoint(Sample a, Sample b, Vec3 cell) {
        // Interpolates linearly to the zero: differences of -1 and 3 give 0.25. Equal differences
        // get here only if both are 0, and 0 / 0 would be NaN.
        const double factor = a.difference == b.difference ? 0 : std::abs(a.difference / (a.difference - b.difference));
        const auto between = [&](double from, double to) { return from + (to - from) * factor; };
        result_.points.push_back(
            {between(a.at.x, b.at.x), between(a.at.y, b.at.y), corners_ == 8 ? between(a.at.z, b.at.z) : 0, cell});
        result_.metImaginary = metImaginary_;
    }

    const EngineCall& call_;
    int corners_;
    std::map<Index, Sample> grid_;
    bool metImaginary_ = false;
    EngineResult result_;
};

}  // namespace

EngineResult referenceSample(const EngineCall& call, int dimensions, Vec3 low, Vec3 step, int lines, int rounds) {
    return Sampler(call, dimensions).run(low, step, lines, rounds);
}

}  // namespace qx
