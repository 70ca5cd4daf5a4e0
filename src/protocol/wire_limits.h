#pragma once

#include <cstddef>

// The most that a request or a document may ask for.

namespace qx {

constexpr int kMaxExtraRounds = 3;
constexpr std::size_t kMaxRequestTokens = 2'000;  ///< Of both sides together.
constexpr std::size_t kMaxReplyPoints = 1'000'000;
constexpr std::size_t kMaxBodySize = std::size_t{64} << 20;

}  // namespace qx
