#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace qx {

inline std::string_view fuzzText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Makes the fuzzer report the input when a promise of the reader is broken.
inline void require(bool promise) {
    if (!promise) std::abort();
}

}  // namespace qx
