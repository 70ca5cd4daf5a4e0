#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analysis/derivative.h"
#include "analysis/graph_result.h"
#include "analysis/running_integral.h"
#include "base/vec.h"
#include "engines/graph_mode.h"
#include "engines/view_state.h"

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

/// Takes the rows of y = f(x) from their order by x into the one that `tool` needs.
void orderFunctionFor(GraphResult& curve, CalculusTool tool, Vec3 precision);

/// The successive derivatives or running integrals of one curve, each computed from the one before.
/// The series keeps its own lists, so the table may be re-ordered between two orders.
class CalculusSeries {
public:
    /// `mode` is `Function` or `Plane`, and `curve` was sampled in `view`. The rows of a 2D curve must be ordered by
    /// the tool's variable (see `isOverX`), and those of y = f(x) by `orderFunctionFor`.
    CalculusSeries(CalculusTool tool, GraphMode mode, const GraphResult& curve, Vec3 precision, const ViewState& view);

    /// The highest order computed so far.
    int order() const { return order_; }

    /// Computes the next order, up to 4 for y = f(x) and only 1 in 2D, and publishes it in `result`, the result that
    /// the series was made from: `rows` (not yet in table order, and empty if the curve is too short), `values` and
    /// `calculusLabel`. Returns its finite dots in world units: (x, value) over x, (value, y) over y.
    std::vector<Vec2> nextOrder(GraphResult& result);

private:
    struct List {
        std::vector<Sample> samples;
        Side side = Side::Positive;
    };

    void addSidesOf(std::span<const Sample> branch);
    void advance();
    std::string label() const;

    CalculusTool tool_;
    bool isFunction_;
    /// Of the first order, whose values are those of the curve, and of the orders after it.
    std::pair<PairRule, PairRule> pairRules_;
    std::optional<double> gap_;  ///< Of a running integral.
    int order_ = 0;
    /// The current order. A derivative has one list; an integral has one for each side of each branch.
    std::vector<List> lists_;
};

}  // namespace qx
