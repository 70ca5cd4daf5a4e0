#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engines/engine_result.h"

namespace qx {

using PointIndex = std::uint32_t;

/// The current result as the plot, the table and the saved graphs see it.
///
/// The points stay as the evaluator gave them. An ordering only permutes `rows`, and a calculus order only picks rows
/// and fills `values`, so a value can never part from its point.
struct GraphResult {
    /// As it was entered, or the answer of a calculation.
    std::string equation;
    /// Those of a local result end with its header record: NaN or infinite, listed like any other, but never drawn.
    std::vector<PointRecord> points{{kNan, kNan, kNan}};
    /// The records of the table in table order. A fresh result starts with its header record.
    std::vector<PointIndex> rows{0};
    /// The label of the calculus order on show; empty for plain points.
    std::string calculusLabel;
    /// The calculus value of each of `points`; empty for plain points.
    std::vector<double> values;

    /// A fresh result. `headerCoordinate` is NaN for y = f(x) and +Infinity in 2D and 3D; a remote result has no header
    /// record. With neither points nor a header it holds a lone NaN record.
    static GraphResult of(std::string equation, std::vector<PointRecord> points,
                          std::optional<double> headerCoordinate);

    std::optional<double> calculusValue(PointIndex index) const {
        return values.empty() ? std::nullopt : std::optional(values[index]);
    }
};

}  // namespace qx
