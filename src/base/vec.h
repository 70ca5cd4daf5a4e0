/*
 * Plain value types for points and axes, and the NaN they share.
 */
#pragma once

#include <cmath>
#include <limits>

namespace qx {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// DataPanel casts column numbers 0 to 2 to this type, so the order matters.
enum class Axis { X, Y, Z };

struct Vec2 {
    double x = 0;
    double y = 0;

    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Vec3&) const = default;
};

inline bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace qx
