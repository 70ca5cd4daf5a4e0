#pragma once

#include <string>
#include <string_view>

#include "engines/engine_call.h"
#include "engines/graph_mode.h"
#include "notation/refusal.h"

namespace qx {

enum class ParseVerdict {
    Evaluate,
    NothingToEvaluate,  ///< The empty text, or y = f(x) without a right side. Nothing is shown.
    Refused,
};

struct ParsedEquation {
    ParseVerdict verdict = ParseVerdict::NothingToEvaluate;
    Refusal refusal;  ///< If refused. Of several faults it is the one that the last check finds.
    /// The text has no variables. A refused text is one too, unless its
    /// characters were refused on sight (codes 4, 12 and 14 to 18).
    bool isCalculation = false;
    Inequality inequality = Inequality::None;

    // To be read when the verdict is `Evaluate`.
    std::string rewrittenText;  ///< With bars in brackets, and csc, sec, cot, e and π written out.
    PostfixSide left;
    PostfixSide right;
};

/// Turns the text of the equation field into the two sides of an engine call. Takes any bytes, and ignores spaces.
ParsedEquation parse(std::string_view text, GraphMode mode);

}  // namespace qx
