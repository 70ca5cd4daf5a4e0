/*
 * Builds a fresh result whose header record is stored behind the points but listed first, so the
 * points keep the indices they came with.
 */
#include "analysis/graph_result.h"

#include <numeric>
#include <utility>

namespace qx {

GraphResult GraphResult::of(std::string equation, std::vector<PointRecord> points,
                            std::optional<double> headerCoordinate) {
    // Leaves `points` and `rows` to their default initialisers, which must go on matching: one
    // record and row 0.
    if (points.empty() && !headerCoordinate) return {.equation = std::move(equation)};

    std::vector<PointIndex> rows(points.size() + (headerCoordinate ? 1 : 0));
    auto firstPointRow = rows.begin();
    // The header's row is the size before it is appended: three points give rows 3, 0, 1, 2.
    if (headerCoordinate) {
        *firstPointRow++ = static_cast<PointIndex>(points.size());
        points.reserve(rows.size());  // Left to itself, a full vector would double.
        points.push_back({*headerCoordinate, *headerCoordinate, *headerCoordinate});
    }
    std::iota(firstPointRow, rows.end(), PointIndex{0});
    return {.equation = std::move(equation), .points = std::move(points), .rows = std::move(rows)};
}

}  // namespace qx
