#pragma once

#include "analysis/graph_result.h"
#include "base/vec.h"
#include "engines/graph_mode.h"

namespace qx {

/// The size of a result's finest sampling cell in world units; for y = f(x) its step and 1.
/// Only a cell of space gives a precision along z; otherwise that of `previous` stays.
Vec3 precisionOf(GraphMode mode, Vec3 cellSize, int rounds, Vec3 previous);

/// Permutes `result.rows` so that the table follows the graph: along `column`, one connected run after another, and in
/// 3D layer by layer. The x of y = f(x), and z outside 3D, are only sorted. Sorts are stable and put NaN first, so the
/// outcome depends on the order that the rows had before.
void orderPoints(GraphResult& result, GraphMode mode, Axis column, Vec3 precision);

}  // namespace qx
