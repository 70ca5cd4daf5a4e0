#pragma once

#include <vector>

#include "engines/postfix_token.h"

namespace qx {

struct Ordering {
    std::vector<PostfixToken> postfix;  ///< Meaningful only if no bracket is left over.
    bool hasStrayClose = false;         ///< A ")" found no "(" before it.
    bool hasUnclosedOpen = false;       ///< A "(" was never closed. After a stray ")" one may go unnoticed: X)(
};

/// Infix to postfix. Functions bind tightest, then "^", then "*" and "/", then "+" and "-"; all group to the left.
Ordering orderTokens(TokenSpan infix);

}  // namespace qx
