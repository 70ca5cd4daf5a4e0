#pragma once

#include <cmath>

#include "base/vec.h"

namespace qx {

/// The visible window reaches this many view units from its centre, both ways along every axis.
constexpr double kWindowReach = 200;

/// Which part of the world the window shows.
struct ViewState {
    double zoom = 50;  ///< View units per world unit.
    double stretchX = 1;
    double stretchY = 1;
    double stretchZ = 1;
    // In world units. The centre of the window is the world point (-panX, panY, -panZ).
    double panX = 0;
    double panY = 0;
    double panZ = 0;

    bool operator==(const ViewState&) const = default;

    /// View units from the centre of the window, y downwards.
    Vec3 worldToView(Vec3 world) const {
        return {zoom * stretchX * (world.x + panX), zoom * stretchY * (panY - world.y),
                zoom * stretchZ * (world.z + panZ)};
    }

    /// Everything is finite, and the zoom and the stretches are positive.
    bool usable() const {
        const auto isScale = [](double factor) { return std::isfinite(factor) && factor > 0; };
        return isScale(zoom) && isScale(stretchX) && isScale(stretchY) && isScale(stretchZ) && std::isfinite(panX) &&
               std::isfinite(panY) && std::isfinite(panZ);
    }
};

}  // namespace qx
