#pragma once

#include <stdexcept>
#include <string>

#include "notation/parser.h"

namespace qx {

/// The call for an equation that the parser accepts, in the default view.
inline EngineCall callFor(const std::string& text, int accuracy = kCoarsestAccuracy) {
    const ParsedEquation equation = parse(text, GraphMode::Plane);
    if (equation.verdict != ParseVerdict::Evaluate) throw std::invalid_argument("refused: " + text);
    return {.left = equation.left, .right = equation.right, .accuracy = accuracy, .inequality = equation.inequality};
}

}  // namespace qx
