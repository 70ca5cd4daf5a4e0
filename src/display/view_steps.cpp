#include "display/view_steps.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/number_text.h"

namespace qx {
namespace {

/// With zoom and stretch within these bounds, their product and every pan step are ordinary numbers.
constexpr double kLeastScale = 1e-100;
constexpr double kGreatestScale = 1e100;
constexpr double kRounding = 1e-14;
constexpr double kPinchGain = 1.5;
/// The most that one pinch step zooms, in or out, along each axis.
constexpr double kGreatestPinch = 10;

struct AxisFields {
    double ViewState::*stretch;
    double ViewState::*pan;
    double centreSign;  ///< The centre of the window lies at this times the pan.
};

constexpr AxisFields kAxes[] = {
    {&ViewState::stretchX, &ViewState::panX, -1},
    {&ViewState::stretchY, &ViewState::panY, 1},
    {&ViewState::stretchZ, &ViewState::panZ, -1},
};

const AxisFields& fieldsOf(Axis axis) {
    return kAxes[static_cast<int>(axis)];
}

double worldLength(const ViewState& view, Axis axis, double viewUnits) {
    return viewUnits * (1 / view.zoom) * (1 / (view.*fieldsOf(axis).stretch));
}

void setIfFinite(double& field, double value) {
    if (std::isfinite(value)) field = value;
}

void rescale(double& scale, Ratio ratio) {
    setIfFinite(scale, std::clamp(scale * ratio.times / ratio.over, kLeastScale, kGreatestScale));
}

}  // namespace

void pan(ViewState& view, Axis axis, double viewUnits) {
    double& field = view.*fieldsOf(axis).pan;
    setIfFinite(field, field + worldLength(view, axis, viewUnits));
}

void stretch(ViewState& view, Axis axis, Ratio ratio) {
    rescale(view.*fieldsOf(axis).stretch, ratio);
}

void zoom(ViewState& view, Ratio ratio) {
    rescale(view.zoom, ratio);
}

void pinch(ViewState& view, Vec2 spread) {
    for (const double along : {spread.x, spread.y}) {
        zoom(view, {std::clamp((along - 1) * kPinchGain + 1, 1 / kGreatestPinch, kGreatestPinch)});
    }
}

void snapToGrid(ViewState& view) {
    for (const Axis axis : {Axis::X, Axis::Y}) {
        const double step = worldLength(view, axis, kGridStep);
        double& field = view.*fieldsOf(axis).pan;
        setIfFinite(field, std::floor(field / step + 0.5) * step);
    }
}

double worldAt(const ViewState& view, Axis axis, double viewUnits) {
    const AxisFields& fields = fieldsOf(axis);
    const double offset = worldLength(view, axis, viewUnits);
    const double world = offset + fields.centreSign * (view.*fields.pan);
    // Where the offset cancels the pan, all that is left is their rounding.
    return std::abs(world) < std::abs(offset) * kRounding ? 0 : world;
}

std::string readoutAt(const ViewState& view, Axis axis, double viewUnits) {
    constexpr double kFewestDigits = 5;
    constexpr double kMostDigits = std::numeric_limits<double>::max_digits10;
    const double world = worldAt(view, axis, viewUnits);
    const auto placeOf = [](double value) { return std::floor(std::log10(std::abs(value))); };
    const double digits = placeOf(world) - placeOf(worldLength(view, axis, 1)) + 1;
    return precisionText(world,
                         static_cast<int>(digits > kFewestDigits ? std::min(digits, kMostDigits) : kFewestDigits));
}

}  // namespace qx
