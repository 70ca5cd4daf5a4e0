#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <vector>

#include "engines/postfix_token.h"
#include "engines/token_counts.h"
#include "engines/view_state.h"

namespace qx {

constexpr int kFinestAccuracy = 1;
constexpr int kCoarsestAccuracy = 5;

constexpr bool isAccuracyLevel(int level) {
    return level >= kFinestAccuracy && level <= kCoarsestAccuracy;
}

/// Which side of a 2D curve is shaded.
enum class Inequality {
    None,
    Greater,  ///< Where left > right.
    Less,     ///< Where left < right.
};

/// One side of "=", in postfix order.
struct PostfixSide {
    std::vector<PostfixToken> tokens;
    TokenCounts counts;  ///< Filled in for a request to the evaluation server; no engine reads them.
};

/// When a 2D or 3D engine gives up; see `EngineResult::gaveUp`.
struct EngineLimits {
    std::size_t maxPoints = std::numeric_limits<std::size_t>::max();
    /// Asked before each row of the grid and each batch of cells, until it says yes.
    std::function<bool()> shouldStop = [] { return false; };
};

/// What every engine is asked.
struct EngineCall {
    PostfixSide left;  ///< Not read for y = f(x).
    PostfixSide right;
    /// With a level outside 1 to 5 an engine samples as in its previous call, and not at all if there was none.
    int accuracy = kCoarsestAccuracy;
    ViewState view;
    int extraRounds = 0;                       ///< Halving rounds on top of the level's; 2D and 3D.
    Inequality inequality = Inequality::None;  ///< 2D only.
    EngineLimits limits;
};

}  // namespace qx
