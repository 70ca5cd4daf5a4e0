/*
 * Gives a text without "=" a left side chosen by its variables, and works out the mode to evaluate
 * in.
 */
#include "notation/completion.h"

#include <algorithm>

namespace qx {

Completion complete(std::string_view text, GraphMode mode) {
    const auto has = [&](char symbol) { return text.find(symbol) != std::string_view::npos; };
    const bool isPlanar = (has('X') || has('Y')) && !has('Z');

    if (!has('=')) {
        // Tested first because "XY" is planar too. A text such as "X+Z" fits neither case and
        // stays as it is.
        if (has('X') && has('Y')) return {std::string("Z=").append(text), GraphMode::Space};
        if (isPlanar) return {std::string(has('X') ? "Y=" : "X=").append(text), GraphMode::Plane};
    }
    const bool isImplicit = mode == GraphMode::Function && std::count(text.begin(), text.end(), 'Y') > 1;
    return {std::string(text), isImplicit ? GraphMode::Plane : mode};
}

}  // namespace qx
