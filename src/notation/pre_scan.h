#pragma once

#include <optional>

#include "engines/engine_call.h"
#include "notation/refusal.h"
#include "notation/symbols.h"

namespace qx {

/// What the text shows before any rewriting, up to its first fault.
struct PreScan {
    std::optional<Refusal> refusal;
    bool hasVariable = false;
    Inequality inequality = Inequality::None;  ///< The last sign decides.
};

/// Checks what follows each operator, function and logarithm base, and that there is at most one "=".
PreScan preScan(const Symbols& text);

}  // namespace qx
