#pragma once

#include <cstddef>
#include <string>

namespace qx {

/// Reserves `room` bytes for a text that may run to megabytes. Room that stays unused costs next to nothing.
void reserveLarge(std::string& text, std::size_t room);

}  // namespace qx
