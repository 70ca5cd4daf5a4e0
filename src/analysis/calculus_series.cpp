#include "analysis/calculus_series.h"

#include <cmath>
#include <string>

#include "analysis/derivative.h"
#include "analysis/running_integral.h"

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

CalculusSeries::CalculusSeries(CalculusTool tool, GraphMode mode, const GraphResult& curve, Vec3 precision)
    : tool_(tool),
      isFunction_(mode == GraphMode::Function),
      variablePrecision_(isOverX(tool) ? precision.x : precision.y),
      valuePrecision_(isOverX(tool) ? precision.y : precision.x) {
    std::vector<Sample> samples = samplesOf(curve, isOverX(tool));
    if (isDerivative(tool)) {
        lists_.push_back(std::move(samples));
    } else {
        for (const Side side : {Side::Negative, Side::Positive}) lists_.push_back(sideOf(samples, side));
    }
}

std::vector<Vec2> CalculusSeries::nextOrder(GraphResult& result) {
    advance();

    result.calculusLabel = label();
    result.values.assign(result.points.size(), kNan);
    std::vector<Vec2> dots;
    dots.reserve(result.rows.size());
    result.rows.clear();
    for (const std::vector<Sample>& list : lists_) {
        for (const auto& [variable, value, point] : list) {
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
    if (isDerivative(tool_)) {
        const Stencil stencil = isFunction_ ? kFunctionStencil : kPlaneStencil;
        const PairRule rule{stencil.reach, stencil.maxSpan * variablePrecision_, stencil.maxSpan * valuePrecision_};
        lists_.front() = differentiate(lists_.front(), rule);
    } else {
        const auto gap = isFunction_ ? std::nullopt : std::optional(kPlaneGap * variablePrecision_);
        lists_.front() = integrate(lists_.front(), Side::Negative, gap);
        lists_.back() = integrate(lists_.back(), Side::Positive, gap);
    }
}

std::string CalculusSeries::label() const {
    const std::string operand = isOverX(tool_) ? "y" : "x";
    const std::string name = isDerivative(tool_) ? operand + "'" : (isFunction_ ? "∫" : "∫ ") + operand;
    return isFunction_ ? name + " " + std::to_string(order_) : name;
}

}  // namespace qx
