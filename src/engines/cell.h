#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engines/eval_error.h"

namespace qx {

/// A square of the plane (`D` = 2) or a cube of space (`D` = 3) through which the graph may pass.
template <int D>
struct Cell {
    static constexpr std::size_t kCorners = 1 << D;

    std::array<double, D> low;                 ///< The coordinates of corner 0.
    std::array<double, kCorners> differences;  ///< Left side minus right side, by corner.
};

/// Whether a corner lies at the low (0) or the high end (1) of its cell along an axis. Corners count up along y first,
/// then x, then z; so do the parts of a halved cell, and this fixes the order of a result's points.
constexpr std::size_t cornerOffset(std::size_t corner, std::size_t axis) {
    constexpr std::size_t kBitOfAxis[] = {1, 0, 2};
    return (corner >> kBitOfAxis[axis]) & 1;
}

/// A zero changes sign against any finite difference, and a NaN against none.
constexpr bool changesSign(double a, double b) {
    return a * b <= 0;
}

/// The cells still to be halved, and what was met on the way to them.
template <int D>
struct Crossings {
    std::vector<Cell<D>> cells;
    std::array<double, D> cellSize{};
    EvalErrorCode error = EvalErrorCode::None;
    bool metImaginary = false;
    bool stopped = false;  ///< The caller said stop before all of them were found.
};

}  // namespace qx
