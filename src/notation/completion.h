#pragma once

#include <string>
#include <string_view>

#include "engines/graph_mode.h"

namespace qx {

struct Completion {
    std::string text;
    GraphMode mode = GraphMode::Plane;  ///< Where it differs from the current mode, Enter switches to it.

    bool operator==(const Completion&) const = default;
};

/// What Enter makes of a text: "X^2" becomes "Y=X^2" and "Y^2" "X=Y^2", both in 2D, and "XY" becomes "Z=XY" in 3D.
/// A y = f(x) with a second Y moves to 2D.
Completion complete(std::string_view text, GraphMode mode);

}  // namespace qx
