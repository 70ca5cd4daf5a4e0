#pragma once

#include <cmath>

#include "base/vec.h"

namespace qx {

/// The visible window reaches this many view units from its centre, both ways along every axis.
constexpr double kWindowReach = 200;

/// The window along one axis of the world.
struct WindowAxis {
    /// Two ways to scale a length, which differ in its last bit. That bit decides whether a grid line meets a root or a
    /// pole exactly.
    enum class Scaling { ByReciprocals, ByDivision };

    double zoom;
    double stretch;
    double centre;  ///< In world units.
    Scaling scaling;

    double worldLength(double viewUnits) const {
        return scaling == Scaling::ByDivision ? viewUnits / (zoom * stretch) : viewUnits * (1 / zoom) * (1 / stretch);
    }

    double low() const { return centre - worldLength(kWindowReach); }
    double high() const { return centre + worldLength(kWindowReach); }
};

/// Which part of the world the window shows.
struct ViewState {
    double zoom = 50;  ///< View units per world unit.
    double stretchX = 1;
    double stretchY = 1;
    double stretchZ = 1;
    // In world units.
    double panX = 0;
    double panY = 0;
    double panZ = 0;

    bool operator==(const ViewState&) const = default;

    /// The world point in the middle of the window.
    Vec3 centre() const { return {-panX, panY, -panZ}; }

    WindowAxis along(Axis axis, WindowAxis::Scaling scaling = WindowAxis::Scaling::ByReciprocals) const {
        switch (axis) {
            case Axis::X: return {zoom, stretchX, centre().x, scaling};
            case Axis::Y: return {zoom, stretchY, centre().y, scaling};
            default: return {zoom, stretchZ, centre().z, scaling};
        }
    }

    /// View units from the centre of the window, y downwards.
    Vec3 worldToView(Vec3 world) const {
        const Vec3 middle = centre();
        return {zoom * stretchX * (world.x - middle.x), zoom * stretchY * (middle.y - world.y),
                zoom * stretchZ * (world.z - middle.z)};
    }

    /// Everything is finite, and the zoom and the stretches are positive.
    bool usable() const {
        const auto isScale = [](double factor) { return std::isfinite(factor) && factor > 0; };
        return isScale(zoom) && isScale(stretchX) && isScale(stretchY) && isScale(stretchZ) && std::isfinite(panX) &&
               std::isfinite(panY) && std::isfinite(panZ);
    }
};

}  // namespace qx
