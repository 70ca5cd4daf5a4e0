#pragma once

namespace qx {

/// The parser and the live check share their stages. Where a stage's rules differ between them, it is told whose apply.
enum class Dialect {
    Evaluation,
    LiveCheck,
};

}  // namespace qx
