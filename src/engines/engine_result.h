#pragma once

#include <cstddef>
#include <vector>

#include "base/vec.h"
#include "engines/eval_error.h"

namespace qx {

/// No result holds more points: the halving ends early when another round could exceed this.
constexpr std::size_t kMaxPoints = 5'000'000;

/// After as many halvings as a double has bits, a cell is no wider than the rounding of its coordinates.
constexpr int kMaxRounds = 52;

/// A point of a graph in world units. A coordinate may be NaN or infinite.
struct PointRecord {
    double x = 0;
    double y = 0;
    double z = 0;
    /// The low corner of the sampling cell that the point came from, which tells its neighbours.
    /// For y = f(x) it is the point itself.
    Vec3 cell;

    bool operator==(const PointRecord&) const = default;
};

struct EngineResult {
    std::vector<PointRecord> points;
    /// The grid points that satisfy a 2D inequality, row by row from the bottom, whether or not there are `points`.
    std::vector<Vec2> region;
    /// From an engine none, `Irreducible` or `LeftoverValues`. After an error `points` holds what was found until then.
    EvalErrorCode error = EvalErrorCode::None;
    /// A negative base had no real power on the way to the last point or the error; false without either.
    bool metImaginary = false;
    /// The grid's cell before any halving, in world units. z is NaN except in 3D; y = f(x) gives its step and y = 1.
    Vec3 cellSize;
    int rounds = 0;  ///< The halving rounds really done.
    /// The engine ran into one of the call's `limits`, and `points` is left empty.
    bool gaveUp = false;

    /// Neither a point nor an error. Such a result has no precision to report, and the one on display stays.
    bool isBlank() const { return points.empty() && error == EvalErrorCode::None; }
};

}  // namespace qx
