// To halve a cell is to evaluate the 3 × 3 (× 3) lattice of its corners, midpoints and centre, of which the corners are
// known. Cells are halved in batches with one cell in each lane: the evaluator takes one lattice point of all cells at
// a time, and the edges are tested across the lanes too, without a branch.

#include "engines/refinement.h"

#include <algorithm>
#include <cmath>

#include "engines/batch_evaluator.h"

namespace qx {
namespace {

constexpr std::size_t kBatchSize = 120;

struct Edge {
    std::size_t from;
    std::size_t to;
};

/// A part's point lies on the first of these that changes sign. A square has the first four.
constexpr Edge kEdges[] = {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {0, 4}, {1, 5},
                           {2, 6}, {3, 7}, {4, 5}, {4, 6}, {5, 7}, {6, 7}};

/// The lattices of a batch of cells.
template <int D>
class Lattices {
public:
    static constexpr std::size_t kCorners = Cell<D>::kCorners;

    explicit Lattices(const Formula& difference) : evaluator_(difference, kBatchSize) {}

    void sample(std::span<const Cell<D>> cells, const std::array<double, D>& halfSize, Findings& findings) {
        const std::size_t lanes = cells.size();
        for (std::size_t axis = 0; axis < D; ++axis) {
            for (std::size_t offset = 0; offset < 3; ++offset) {
                Lanes& coordinates = coordinates_[axis][offset];
                for (std::size_t lane = 0; lane < lanes; ++lane) {
                    coordinates[lane] = cells[lane].low[axis] + offset * halfSize[axis];
                }
                evaluator_.setAxis(axis, {coordinates.data(), lanes}, offset);
            }
        }
        for (std::size_t lane = 0; lane < lanes; ++lane) {
            for (std::size_t corner = 0; corner < kCorners; ++corner) {
                differences_[pointOf(corner, corner)][lane] = cells[lane].differences[corner];
            }
        }
        for (std::size_t point = 0; point < kPoints; ++point) {
            const BatchEvaluator::Slots offsets{point % 3, point / 3 % 3, point / 9};
            const bool isCorner = std::find(offsets.begin(), offsets.end(), 1) == offsets.end();
            if (!isCorner) evaluator_.evaluate({differences_[point].data(), lanes}, findings, offsets);
        }
        for (std::size_t part = 0; part < kCorners; ++part) findFirstEdges(part, lanes);
    }

    bool isCrossed(std::size_t lane, std::size_t part) const { return firstEdges_[part][lane] != kEdgeCount; }

    Cell<D> cellOf(std::size_t lane, std::size_t part) const {
        Cell<D> cell;
        for (std::size_t axis = 0; axis < D; ++axis) cell.low[axis] = coordinate(lane, part, 0, axis);
        for (std::size_t corner = 0; corner < kCorners; ++corner) {
            cell.differences[corner] = differences_[pointOf(part, corner)][lane];
        }
        return cell;
    }

    /// Where the difference would be 0 if it were linear along the part's first crossed edge.
    PointRecord rootIn(std::size_t lane, std::size_t part) const {
        const Edge edge = kEdges[static_cast<int>(firstEdges_[part][lane])];
        const double atStart = differences_[pointOf(part, edge.from)][lane];
        const double atEnd = differences_[pointOf(part, edge.to)][lane];
        const double fraction = atStart == atEnd ? 0 : std::abs(atStart / (atStart - atEnd));

        std::array<double, 3> root{};
        std::array<double, 3> low{};
        for (std::size_t axis = 0; axis < D; ++axis) {
            const double start = coordinate(lane, part, edge.from, axis);
            root[axis] = start + (coordinate(lane, part, edge.to, axis) - start) * fraction;
            low[axis] = coordinate(lane, part, 0, axis);
        }
        return {root[0], root[1], root[2], {low[0], low[1], low[2]}};
    }

private:
    using Lanes = std::array<double, kBatchSize>;

    static constexpr std::size_t kPoints = D == 2 ? 9 : 27;
    static constexpr int kEdgeCount = D == 2 ? 4 : 12;

    /// Lattice points are numbered by their offsets in half cells: x + 3y + 9z.
    static constexpr std::size_t pointOf(std::size_t part, std::size_t corner) {
        const auto shift = [](std::size_t of) {
            return cornerOffset(of, 0) + 3 * cornerOffset(of, 1) + 9 * cornerOffset(of, 2);
        };
        return shift(part) + shift(corner);
    }

    double coordinate(std::size_t lane, std::size_t part, std::size_t corner, std::size_t axis) const {
        return coordinates_[axis][cornerOffset(part, axis) + cornerOffset(corner, axis)][lane];
    }

    void findFirstEdges(std::size_t part, std::size_t lanes) {
        const Lanes* origin = &differences_[pointOf(part, 0)];
        double* __restrict firstEdges = firstEdges_[part].data();
        for (std::size_t lane = 0; lane < lanes; ++lane) {
            double first = kEdgeCount;
#pragma GCC unroll 12  // Leaves the loop over the lanes innermost, to be vectorised.
            for (int edge = kEdgeCount - 1; edge >= 0; --edge) {
                const bool crossed =
                    changesSign(origin[pointOf(0, kEdges[edge].from)][lane], origin[pointOf(0, kEdges[edge].to)][lane]);
                first = crossed ? edge : first;
            }
            firstEdges[lane] = first;
        }
    }

    BatchEvaluator evaluator_;
    std::array<std::array<Lanes, 3>, D> coordinates_{};
    std::array<Lanes, kPoints> differences_{};
    /// Indices into `kEdges`, `kEdgeCount` for none; as doubles, so that finding them vectorises.
    std::array<Lanes, kCorners> firstEdges_{};
};

template <int D>
class Refiner {
public:
    static constexpr std::size_t kParts = Cell<D>::kCorners;

    Refiner(const Formula& difference, Crossings<D> crossings, const EngineLimits& limits)
        : lattices_(difference), crossings_(std::move(crossings)), limits_(limits) {}

    /// Replaces the cells by their crossed parts, unless halving those could give too many points or the caller says
    /// stop.
    bool halve() {
        constexpr std::size_t kMaxCells = kMaxPoints / kParts;
        const bool metImaginaryBefore = crossings_.metImaginary;
        std::vector<Cell<D>> parts;
        parts.reserve(std::min(crossings_.cells.size() * kParts, kMaxCells + 1));
        const bool fits = forEachCrossedPart([&](std::size_t lane, std::size_t part, const Findings&) {
            parts.push_back(lattices_.cellOf(lane, part));
            return parts.size() <= kMaxCells;
        });
        if (fits) {
            crossings_.cells = std::move(parts);
            crossings_.cellSize = halfSize();
        } else {
            crossings_.metImaginary = metImaginaryBefore;  // The round will be done again.
        }
        return fits;
    }

    /// The last round.
    EngineResult findPoints() {
        EngineResult result;
        result.points.reserve(std::min(crossings_.cells.size() * kParts, limits_.maxPoints));
        result.gaveUp = !forEachCrossedPart([&](std::size_t lane, std::size_t part, const Findings& findings) {
            if (result.points.size() == limits_.maxPoints) return false;
            result.points.push_back(lattices_.rootIn(lane, part));
            result.metImaginary = findings.metImaginaryUpTo(lane);
            return true;
        });
        if (result.gaveUp) result.points = std::vector<PointRecord>();
        result.error = crossings_.error;
        if (result.error != EvalErrorCode::None) result.metImaginary = crossings_.metImaginary;
        return result;
    }

private:
    std::array<double, D> halfSize() const {
        std::array<double, D> size = crossings_.cellSize;
        for (double& side : size) side /= 2;
        return size;
    }

    bool toldToStop() {
        crossings_.stopped = crossings_.stopped || limits_.shouldStop();
        return crossings_.stopped;
    }

    /// Goes on while `visit` returns true and the caller has not said stop, and returns whether it got through.
    template <typename Visit>
    bool forEachCrossedPart(Visit visit) {
        const std::span<const Cell<D>> cells = crossings_.cells;
        for (std::size_t start = 0; start < cells.size() && !toldToStop(); start += kBatchSize) {
            const std::size_t lanes = std::min(kBatchSize, cells.size() - start);
            Findings findings(crossings_.metImaginary);
            lattices_.sample(cells.subspan(start, lanes), halfSize(), findings);
            crossings_.metImaginary = findings.metImaginaryUpTo(lanes);
            if (findings.failed()) crossings_.error = findings.error;

            for (std::size_t lane = 0; lane < lanes; ++lane) {
#pragma GCC unroll 8  // Makes the places of a part's corners in the lattice constants.
                for (std::size_t part = 0; part < kParts; ++part) {
                    if (lattices_.isCrossed(lane, part) && !visit(lane, part, findings)) return false;
                }
            }
        }
        return !crossings_.stopped;
    }

    Lattices<D> lattices_;
    Crossings<D> crossings_;
    const EngineLimits& limits_;
};

}  // namespace

template <int D>
EngineResult refine(const Formula& difference, Crossings<D> crossings, int rounds, const EngineLimits& limits) {
    Refiner<D> refiner(difference, std::move(crossings), limits);
    int round = 1;
    while (round < rounds && refiner.halve()) ++round;
    EngineResult result = refiner.findPoints();
    result.rounds = round;
    return result;
}

template EngineResult refine<2>(const Formula&, Crossings<2>, int, const EngineLimits&);
template EngineResult refine<3>(const Formula&, Crossings<3>, int, const EngineLimits&);

}  // namespace qx
