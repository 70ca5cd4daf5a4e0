// The grid is evaluated a row of constant y and z at a time. Each new row completes a row of cells, which is scanned at
// once, so only the last two rows (in space, the last layer) are kept.

#include "engines/grid_scan.h"

#include <algorithm>

#include "engines/batch_evaluator.h"

namespace qx {
namespace {

/// A row of cells along x, between two rows of the grid in the plane and four in space.
template <int D>
struct CellRow {
    static constexpr std::size_t kRows = Cell<D>::kCorners / 2;

    std::array<const double*, kRows> rows;  ///< Differences, at [y offset + 2 * z offset].
    std::array<double, D> low;              ///< x is filled in for each cell.

    Cell<D> cell(std::size_t column, double x) const {
        Cell<D> result{low};
        result.low[0] = x;
        for (std::size_t corner = 0; corner < Cell<D>::kCorners; ++corner) {
            const double* row = rows[cornerOffset(corner, 1) + 2 * cornerOffset(corner, 2)];
            result.differences[corner] = row[column + cornerOffset(corner, 0)];
        }
        return result;
    }

    /// On an edge of the side that the cells before and after this grid column share.
    bool changesAcross(std::size_t column) const {
        const auto between = [&](std::size_t a, std::size_t b) {
            return changesSign(rows[a][column], rows[b][column]);
        };
        if constexpr (D == 2) {
            return between(0, 1);
        } else {
            return between(0, 1) || between(2, 3) || between(0, 2) || between(1, 3);
        }
    }

    /// On an edge from this grid column to the next.
    bool changesAlong(std::size_t column) const {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const double* row) { return changesSign(row[column], row[column + 1]); });
    }

    /// A change on a shared side takes both cells, and the second is not tested itself.
    void collect(std::span<const double> xs, std::vector<Cell<D>>& cells) const {
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            const bool isShared = changesAcross(column + 1);
            if (isShared || changesAlong(column)) cells.push_back(cell(column, xs[column]));
            if (isShared && ++column + 1 < xs.size()) cells.push_back(cell(column, xs[column]));
        }
    }
};

// The difference has the sign of the comparison even where it overflows, and is NaN or 0 where neither side is greater.
void shade(Inequality inequality, std::span<const double> xs, double y, const double* differences,
           std::vector<Vec2>& region) {
    const double sign = inequality == Inequality::Greater ? 1 : -1;
    for (std::size_t column = 0; column < xs.size(); ++column) {
        if (sign * differences[column] > 0) region.push_back({xs[column], y});
    }
}

}  // namespace

template <int D>
Crossings<D> scanGrid(const Formula& difference, const std::array<GridAxis, D>& grid, Inequality inequality,
                      const EngineLimits& limits, std::vector<Vec2>& region) {
    const std::vector<double>& xs = grid[0].lines;
    const std::vector<double>& ys = grid[1].lines;
    const std::size_t rowCount = ys.size() * (D == 3 ? grid.back().lines.size() : 1);
    const std::size_t rowsKept = D == 3 ? ys.size() + 2 : 2;
    std::vector<double> kept(rowsKept * xs.size());
    const auto keptRow = [&](std::size_t row) { return &kept[row % rowsKept * xs.size()]; };

    Crossings<D> found;
    for (std::size_t axis = 0; axis < D; ++axis) found.cellSize[axis] = grid[axis].step;
    if (inequality != Inequality::None) region.reserve(xs.size() * ys.size());

    BatchEvaluator evaluator(difference, xs.size());
    evaluator.setAxis(0, xs);
    for (std::size_t row = 0; row < rowCount && found.error == EvalErrorCode::None; ++row) {
        found.stopped = limits.shouldStop();
        if (found.stopped) break;

        const std::size_t line = row % ys.size();
        const std::size_t layer = row / ys.size();
        if (D == 3 && line == 0) evaluator.setAxis(2, grid.back().lines[layer]);
        evaluator.setAxis(1, ys[line]);
        Findings findings(found.metImaginary);
        evaluator.evaluate({keptRow(row), xs.size()}, findings);
        found.error = findings.error;
        found.metImaginary = findings.metImaginaryUpTo(findings.firstFailure);

        const std::span<const double> sampled(xs.data(), findings.failed() ? findings.firstFailure + 1 : xs.size());
        if (inequality != Inequality::None) shade(inequality, sampled, ys[line], keptRow(row), region);

        if (line == 0) continue;
        if constexpr (D == 2) {
            CellRow<2>{{keptRow(row - 1), keptRow(row)}, {0, ys[line - 1]}}.collect(sampled, found.cells);
        } else if (layer > 0) {
            const std::size_t below = row - ys.size();
            CellRow<3>{{keptRow(below - 1), keptRow(below), keptRow(row - 1), keptRow(row)},
                       {0, ys[line - 1], grid[2].lines[layer - 1]}}
                .collect(sampled, found.cells);
        }
    }
    return found;
}

template Crossings<2> scanGrid<2>(const Formula&, const std::array<GridAxis, 2>&, Inequality, const EngineLimits&,
                                  std::vector<Vec2>&);
template Crossings<3> scanGrid<3>(const Formula&, const std::array<GridAxis, 3>&, Inequality, const EngineLimits&,
                                  std::vector<Vec2>&);

}  // namespace qx
