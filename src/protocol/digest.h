#pragma once

#include <string>
#include <string_view>

namespace qx {

/// The SHA-256 of `text` in 64 hexadecimal digits: a short, harmless stand-in for any name.
std::string digest(std::string_view text);

}  // namespace qx
