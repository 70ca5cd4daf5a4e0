#pragma once

#include <optional>

#include "notation/dialect.h"
#include "notation/symbols.h"

// Rewrites that bring a text down to the tokenizer's smaller alphabet.

namespace qx {

/// |X| becomes (|X|), and so for the second kind of bar. Bars of a kind open and close by turns.
Symbols bracketBars(const Symbols& text);

/// cscX becomes (1/(sinX)) and acscX asin(1/(X)), and so for sec and cot. Without an argument the brackets stay open.
/// Nothing if a bar stands where an argument should.
std::optional<Symbols> expandReciprocals(Symbols text, Dialect dialect);

/// e and π become their digits, for the evaluation in brackets.
Symbols expandConstants(const Symbols& text, Dialect dialect);

}  // namespace qx
