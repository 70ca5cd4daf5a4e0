#include "analysis/calculus_series.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "analysis/branches.h"
#include "analysis/table_order.h"

namespace qx {
namespace {

/// How a mode's curves are differentiated. The points of an implicit curve are interpolated, and so need a wider base.
struct Stencil {
    std::size_t reach;
    double maxSpan;  ///< In units of the precision.
};

constexpr Stencil kFunctionStencil{15, 32};
constexpr Stencil kPlaneStencil{50, 200};

/// A step of this many units of the precision is a gap in an implicit curve.
constexpr double kPlaneGap = 4;

/// y = f(x) has no precision along y. There a pair may span this many heights of the window, if that is more.
constexpr double kSteepestRise = 4;

/// For the first order, whose values are those of the curve, and for the orders after it, whose values are derivatives.
std::pair<PairRule, PairRule> pairRulesFor(bool isFunction, bool overX, Vec3 precision, const ViewState& view) {
    const Stencil stencil = isFunction ? kFunctionStencil : kPlaneStencil;
    Vec2 span{stencil.maxSpan * precision.x, stencil.maxSpan * precision.y};
    const double viewUnit = view.along(Axis::Y).worldLength(1);
    if (isFunction) span.y = std::max(span.y, kSteepestRise * 2 * kWindowReach * viewUnit);
    // A derivative of x over y is no distance in x, so from the second order on it may span as much as y does.
    if (!overX) return {{stencil.reach, span.y, span.x}, {stencil.reach, span.y, span.y}};
    const PairRule rule{stencil.reach, span.x, span.y, isFunction ? std::optional(viewUnit) : std::nullopt};
    return {rule, rule};
}

std::vector<Sample> samplesOf(const GraphResult& curve, bool overX) {
    std::vector<Sample> samples;
    samples.reserve(curve.rows.size());
    for (const PointIndex row : curve.rows) {
        const PointRecord& point = curve.points[row];
        samples.push_back(overX ? Sample{point.x, point.y, row} : Sample{point.y, point.x, row});
    }
    return samples;
}

}  // namespace

void orderFunctionFor(GraphResult& curve, CalculusTool tool, Vec3 precision) {
    if (tool != CalculusTool::DerivativeOfX) return;
    // The header record would start the run in mid-curve, and leave a seam there.
    std::erase_if(curve.rows, [&](PointIndex row) { return std::isnan(curve.points[row].x); });
    orderPoints(curve, GraphMode::Function, Axis::Y, precision);
}

CalculusSeries::CalculusSeries(CalculusTool tool, GraphMode mode, const GraphResult& curve, Vec3 precision,
                               const ViewState& view)
    : tool_(tool),
      isFunction_(mode == GraphMode::Function),
      pairRules_(pairRulesFor(isFunction_, isOverX(tool), precision, view)) {
    if (!isFunction_) gap_ = kPlaneGap * (isOverX(tool) ? precision.x : precision.y);

    std::vector<Sample> samples = samplesOf(curve, isOverX(tool));
    if (isDerivative(tool)) {
        lists_.push_back({std::move(samples)});
    } else if (isFunction_ && tool == CalculusTool::IntegralOfX) {
        for (const std::vector<Sample>& branch : branchesOf(samples)) addSidesOf(branch);
    } else if (isFunction_) {
        // No sum runs across a pole, where the integral diverges.
        for (const std::span<const Sample> stretch : stretchesOf(samples, view.along(Axis::Y).worldLength(1))) {
            addSidesOf(stretch);
        }
    } else {
        addSidesOf(samples);
    }
}

void CalculusSeries::addSidesOf(std::span<const Sample> branch) {
    for (const Side side : {Side::Negative, Side::Positive}) lists_.push_back({sideOf(branch, side), side});
}

std::vector<Vec2> CalculusSeries::nextOrder(GraphResult& result) {
    advance();

    result.calculusLabel = label();
    result.values.assign(result.points.size(), kNan);
    std::vector<Vec2> dots;
    dots.reserve(result.rows.size());
    result.rows.clear();
    for (const List& list : lists_) {
        for (const auto& [variable, value, point] : list.samples) {
            result.rows.push_back(point);
            result.values[point] = value;
            if (!std::isfinite(variable) || !std::isfinite(value)) continue;
            dots.push_back(isOverX(tool_) ? Vec2{variable, value} : Vec2{value, variable});
        }
    }
    return dots;
}

void CalculusSeries::advance() {
    ++order_;
    const PairRule& pairRule = order_ == 1 ? pairRules_.first : pairRules_.second;
    for (auto& [samples, side] : lists_) {
        samples = isDerivative(tool_) ? differentiate(samples, pairRule) : integrate(samples, side, gap_);
    }
}

std::string CalculusSeries::label() const {
    const std::string operand = isOverX(tool_) ? "y" : "x";
    const std::string name = isDerivative(tool_) ? operand + "'" : (isFunction_ ? "∫" : "∫ ") + operand;
    return isFunction_ ? name + " " + std::to_string(order_) : name;
}

}  // namespace qx
