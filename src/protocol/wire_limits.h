#pragma once

#include <chrono>
#include <cstddef>

// The most that a request, a document or a reply may ask for.

namespace qx {

constexpr int kMaxExtraRounds = 3;
constexpr std::size_t kMaxRequestTokens = 2'000;  ///< Of both sides together.
constexpr std::size_t kMaxReplyPoints = 1'000'000;
constexpr std::chrono::seconds kMaxEvaluationTime{10};

// In bytes.
constexpr std::size_t kMaxBodySize = std::size_t{64} << 20;  ///< Of a request.
constexpr std::size_t kMaxEvaluationReplySize = std::size_t{256} << 20;
constexpr std::size_t kMaxUploadReplySize = std::size_t{1} << 20;  ///< Only its status is read.

}  // namespace qx
