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
/// How near a grid line, in grid steps, a place must lie to be taken for it: far below what any read-out shows, far
/// above what the rounding of a sum of pans leaves.
constexpr double kNearLine = 1e-6;
constexpr double kPinchGain = 1.5;
/// The most that one pinch step zooms, in or out, along each axis.
constexpr double kGreatestPinch = 10;

struct AxisFields {
    double ViewState::*stretch;
    double ViewState::*pan;
};

constexpr AxisFields kAxes[] = {
    {&ViewState::stretchX, &ViewState::panX},
    {&ViewState::stretchY, &ViewState::panY},
    {&ViewState::stretchZ, &ViewState::panZ},
};

const AxisFields& fieldsOf(Axis axis) {
    return kAxes[static_cast<int>(axis)];
}

void setIfFinite(double& field, double value) {
    if (std::isfinite(value)) field = value;
}

void rescale(double& scale, Ratio ratio) {
    setIfFinite(scale, std::clamp(scale * ratio.times / ratio.over, kLeastScale, kGreatestScale));
}

/// `worldAt`, or the value of the grid line that lies there.
double gridValueAt(const ViewState& view, Axis axis, double viewUnits) {
    const WindowAxis window = view.along(axis);
    // The lines of the grid counted from the world's origin, on which the window's centre stands after any pan of
    // whole steps, up to the rounding that the sum of those pans left.
    const double lines = window.centre / window.worldLength(kGridStep) + viewUnits / kGridStep;
    const double line = std::round(lines);
    return std::abs(lines - line) < kNearLine ? window.worldLength(line * kGridStep) : worldAt(view, axis, viewUnits);
}

}  // namespace

void pan(ViewState& view, Axis axis, double viewUnits) {
    double& field = view.*fieldsOf(axis).pan;
    setIfFinite(field, field + view.along(axis).worldLength(viewUnits));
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
        const double step = view.along(axis).worldLength(kGridStep);
        double& field = view.*fieldsOf(axis).pan;
        setIfFinite(field, std::floor(field / step + 0.5) * step);
    }
}

double worldAt(const ViewState& view, Axis axis, double viewUnits) {
    const WindowAxis window = view.along(axis);
    const double offset = window.worldLength(viewUnits);
    const double world = window.centre + offset;
    // Where the offset cancels the pan, all that is left is their rounding.
    return std::abs(world) < std::abs(offset) * kRounding ? 0 : world;
}

std::string readoutAt(const ViewState& view, Axis axis, double viewUnits) {
    constexpr double kFewestDigits = 5;
    constexpr double kMostDigits = std::numeric_limits<double>::max_digits10;
    const double world = gridValueAt(view, axis, viewUnits);
    const auto placeOf = [](double value) { return std::floor(std::log10(std::abs(value))); };
    const double digits = placeOf(world) - placeOf(view.along(axis).worldLength(1)) + 1;
    return precisionText(world,
                         static_cast<int>(digits > kFewestDigits ? std::min(digits, kMostDigits) : kFewestDigits));
}

}  // namespace qx
