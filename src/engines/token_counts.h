#pragma once

#include <array>

#include "engines/postfix_token.h"

namespace qx {

/// How many tokens of each sort a postfix list holds. The counts travel to the evaluation server in the order of
/// `entries`; the engines go by the tokens themselves.
struct TokenCounts {
    enum Entry {
        X,
        Y,
        Z,
        Pi,  ///< Always 0, like `Euler`: the constants reach the list as numbers.
        Euler,
        Functions,
        Powers,
        Divisions,
        Multiplications,
        Additions,
        Subtractions,
        Operators,  ///< A request carries this and `Variables` as running totals, which are the client's to keep.
        Variables,
    };

    std::array<int, Variables + 1> entries{};

    bool operator==(const TokenCounts&) const = default;
};

TokenCounts countTokens(TokenSpan tokens);

}  // namespace qx
