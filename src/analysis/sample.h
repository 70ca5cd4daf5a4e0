#pragma once

#include "analysis/graph_result.h"

namespace qx {

/// A point of a curve as calculus sees it: a value over the variable of differentiation or integration.
struct Sample {
    double variable = 0;
    double value = 0;
    PointIndex point = 0;  ///< The point of the result that the value belongs to, at every order.
};

}  // namespace qx
