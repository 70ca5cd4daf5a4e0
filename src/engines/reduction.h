#pragma once

#include <cstddef>
#include <vector>

#include "engines/postfix_token.h"

namespace qx {

/// The two sides of an equation together may take this many rounds of reduction.
constexpr int kMaxReductionRounds = 500;

/// How a postfix list comes down to its value when no NaN gets in the way. That follows from the list alone.
struct Reduction {
    int rounds = 0;
    bool finished = false;  ///< No variable, function or operator was left within the rounds allowed.
    std::size_t entriesLeft = 0;
    std::vector<bool> applied;  ///< For each token: a function or operator that got its operands.
};

/// Stops after the first round beyond `roundsAllowed`.
Reduction planReduction(TokenSpan tokens, int roundsAllowed);

}  // namespace qx
