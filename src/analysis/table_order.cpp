// Sorting a curve along one axis interleaves its branches. Chaining the sorted points by their cells along the other
// axis pulls the branches apart again. A surface is first cut into its layers of sampling cubes, and each layer is then
// a curve. Only row numbers move; the points stay where they are.

#include "analysis/table_order.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "analysis/chain_order.h"
#include "analysis/key_sort.h"

namespace qx {
namespace {

using Points = std::span<const PointRecord>;
using Rows = std::span<PointIndex>;

/// In units of the precision. Cells two steps apart are still connected, whatever the rounding.
constexpr double kRunGap = 2.01;
/// Cells lie in one layer if they differ by less than the precision divided by this.
constexpr double kLayerDivisor = 100;

struct AxisFields {
    double PointRecord::*ofPoint;
    double Vec3::*ofVec;
};

constexpr AxisFields kX{&PointRecord::x, &Vec3::x};
constexpr AxisFields kY{&PointRecord::y, &Vec3::y};
constexpr AxisFields kZ{&PointRecord::z, &Vec3::z};

struct ColumnAxes {
    AxisFields own;          ///< A curve is sorted along it, and a surface is cut across it.
    AxisFields withinLayer;  ///< A layer of a surface is sorted along it.
    AxisFields chained;
};

/// By `Axis`.
constexpr ColumnAxes kColumns[] = {{kX, kZ, kY}, {kY, kZ, kX}, {kZ, kX, kY}};

void sortAlong(Rows rows, Points points, AxisFields axis) {
    sortByKey(rows, [&](PointIndex row) { return points[row].*axis.ofPoint; });
}

void chainRuns(Rows rows, Points points, AxisFields axis, Vec3 precision) {
    if (rows.size() <= 2) return;
    std::vector<double> keys(rows.size());
    std::transform(rows.begin(), rows.end(), keys.begin(),
                   [&](PointIndex row) { return points[row].cell.*axis.ofVec; });
    std::vector<Position> chain = chainOrder(keys, kRunGap * precision.*axis.ofVec);
    for (Position& link : chain) link = rows[link];
    std::copy(chain.begin(), chain.end(), rows.begin());
}

void orderSurface(Rows rows, Points points, const ColumnAxes& axes, Vec3 precision) {
    const auto heightOf = [&](PointIndex row) { return points[row].cell.*axes.own.ofVec; };
    const double tolerance = precision.*axes.own.ofVec / kLayerDivisor;
    sortByKey(rows, heightOf);
    while (!rows.empty()) {
        std::size_t size = 1;
        while (size < rows.size() && std::abs(heightOf(rows[size]) - heightOf(rows[size - 1])) < tolerance) ++size;
        sortAlong(rows.first(size), points, axes.withinLayer);
        chainRuns(rows.first(size), points, axes.chained, precision);
        rows = rows.subspan(size);
    }
}

}  // namespace

Vec3 precisionOf(GraphMode mode, Vec3 cellSize, int rounds, Vec3 previous) {
    const double share = mode == GraphMode::Function ? 1 : std::pow(0.5, rounds);
    const bool isSpatial = mode == GraphMode::Space && !std::isnan(cellSize.z);
    return {cellSize.x * share, cellSize.y * share, isSpatial ? cellSize.z * share : previous.z};
}

void orderPoints(GraphResult& result, GraphMode mode, Axis column, Vec3 precision) {
    const ColumnAxes& axes = kColumns[static_cast<std::size_t>(column)];
    if (mode == GraphMode::Space) return orderSurface(result.rows, result.points, axes, precision);

    sortAlong(result.rows, result.points, axes.own);
    const bool hasBranches = column == Axis::Y || (column == Axis::X && mode != GraphMode::Function);
    if (hasBranches) chainRuns(result.rows, result.points, axes.chained, precision);
}

}  // namespace qx
