#pragma once

#include <string>
#include <vector>

#include "analysis/graph_result.h"
#include "analysis/sample.h"
#include "base/vec.h"
#include "engines/graph_mode.h"

namespace qx {

enum class CalculusTool {
    DerivativeOfY,  ///< dy/dx
    DerivativeOfX,  ///< dx/dy
    IntegralOfY,    ///< ∫ y dx
    IntegralOfX,    ///< ∫ x dy
};

constexpr bool isDerivative(CalculusTool tool) {
    return tool == CalculusTool::DerivativeOfY || tool == CalculusTool::DerivativeOfX;
}

/// Whether the tool works on y with respect to x, and not on x with respect to y.
constexpr bool isOverX(CalculusTool tool) {
    return tool == CalculusTool::DerivativeOfY || tool == CalculusTool::IntegralOfY;
}

/// The successive derivatives or running integrals of one curve, each computed from the one before.
/// The series keeps its own lists, so the table may be re-ordered between two orders.
class CalculusSeries {
public:
    /// `mode` is `Function` or `Plane`. The rows of `curve` must be ordered by the tool's variable; see `isOverX`.
    CalculusSeries(CalculusTool tool, GraphMode mode, const GraphResult& curve, Vec3 precision);

    /// The highest order computed so far.
    int order() const { return order_; }

    /// Computes the next order, up to 4 for y = f(x) and only 1 in 2D, and publishes it in `result`, the result that
    /// the series was made from: `rows` (not yet in table order, and empty if the curve is too short), `values` and
    /// `calculusLabel`. Returns its finite dots in world units: (x, value) over x, (value, y) over y.
    std::vector<Vec2> nextOrder(GraphResult& result);

private:
    void advance();
    std::string label() const;

    CalculusTool tool_;
    bool isFunction_;
    double variablePrecision_;
    double valuePrecision_;
    int order_ = 0;
    /// The current order. A derivative has one list; an integral has the negative side and then the positive one.
    std::vector<std::vector<Sample>> lists_;
};

}  // namespace qx
