#pragma once

#include <cmath>

#include "engines/formula.h"

namespace qx {

/// Left minus right under `NanRule::Fails`, by rewriting copies of the lists round by round.
PointValue referenceDifference(TokenSpan left, TokenSpan right, Vec3 point);

inline bool sameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace qx
