#pragma once

#include <string_view>

namespace qx {

/// Whether the text being typed is well formed; the warning mark shows while it is not. Takes any bytes, ignores
/// spaces, and judges alike in every mode.
///
/// It is a hint and no promise about `parse`. It is stricter about broken words, a bare "<" or ">", "()", an operator
/// before a closing bracket and "sin|X|", and does not mind an empty side.
bool checkSyntax(std::string_view text);

}  // namespace qx
