#pragma once

#include <optional>
#include <vector>

#include "engines/postfix_token.h"
#include "notation/dialect.h"
#include "notation/refusal.h"
#include "notation/symbols.h"

namespace qx {

/// The two sides of the first "=" in infix order, with signs and implied multiplications spelt out.
struct InfixSides {
    std::vector<PostfixToken> left;
    std::vector<PostfixToken> right;
    /// A function that lacks brackets around its argument or after a minus sign. The reading ended there.
    std::optional<Refusal> fault;
    /// Bars, or else brackets, that do not pair up on a side. Only of a text read to its end.
    std::optional<Refusal> imbalance;
};

/// `text` is rewritten: it has no csc, sec, cot, e or π, and for the evaluation its bars are in brackets.
InfixSides tokenize(const Symbols& text, Dialect dialect);

}  // namespace qx
