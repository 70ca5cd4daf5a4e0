#pragma once

#include <string>

#include "base/vec.h"
#include "engines/view_state.h"

// The ways in which a view moves. None of them can make it unusable.

namespace qx {

/// The view units between two grid lines.
constexpr double kGridStep = 20;

/// Dividing by a step undoes multiplying by it more exactly than its reciprocal does.
struct Ratio {
    double times = 1;
    double over = 1;
};

/// Moves the graph by `viewUnits`: to the right, downwards or towards the viewer.
void pan(ViewState& view, Axis axis, double viewUnits);
void stretch(ViewState& view, Axis axis, Ratio ratio);
void zoom(ViewState& view, Ratio ratio);

/// Zooms for a step in which two fingers spread by `spread` along x and y.
void pinch(ViewState& view, Vec2 spread);

/// Moves the 2D axes onto the nearest grid lines.
void snapToGrid(ViewState& view);

/// The world coordinate `viewUnits` from the centre of the window, counted the way that the world's axis runs.
double worldAt(const ViewState& view, Axis axis, double viewUnits);

/// `worldAt` in five digits, or in as many more as it takes to name the place to half a view unit. A place on a grid
/// line reads as that line's value, whatever sum of pans brought the line there.
std::string readoutAt(const ViewState& view, Axis axis, double viewUnits);

}  // namespace qx
