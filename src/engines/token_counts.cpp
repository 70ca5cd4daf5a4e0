/*
 * Tallies a postfix list in one pass; tokens that are neither variable, operator nor function are
 * passed over.
 */
#include "engines/token_counts.h"

namespace qx {

TokenCounts countTokens(TokenSpan tokens) {
    TokenCounts counts;
    for (const PostfixToken& token : tokens) {
        const auto placeAfter = [&](TokenKind first) { return static_cast<int>(token.kind) - static_cast<int>(first); };
        if (isVariable(token.kind)) {
            // The offset from the first kind picks the entry, so both enums must list variables,
            // and likewise operators, in the same order.
            ++counts.entries[TokenCounts::X + placeAfter(TokenKind::X)];
            ++counts.entries[TokenCounts::Variables];
        } else if (isOperator(token.kind)) {
            ++counts.entries[TokenCounts::Powers + placeAfter(TokenKind::Power)];
            ++counts.entries[TokenCounts::Operators];
        } else if (isFunction(token.kind)) {
            ++counts.entries[TokenCounts::Functions];
        }
    }
    return counts;
}

}  // namespace qx
