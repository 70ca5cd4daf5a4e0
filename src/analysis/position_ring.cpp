// The members are bits, which makes a short walk cheap. For long distances a Fenwick tree counts them: its node n holds
// the members of the lowestBit(n) words that end with word n - 1, so erasing, counting and finding the member of a
// given rank each visit a logarithmic number of nodes.

#include "analysis/position_ring.h"

#include <algorithm>

namespace qx {
namespace {

std::size_t lowestBit(std::size_t number) {
    return number & (~number + 1);
}

}  // namespace

PositionRing::PositionRing(std::size_t length)
    : size_(length), words_(length / kWordSize + 1, ~std::uint64_t{0}), sums_(words_.size() + 1) {
    words_.back() = bitOf(length) - 1;
    for (std::size_t node = 1; node < sums_.size(); ++node) {
        sums_[node] = std::min(node * kWordSize, length) - (node - lowestBit(node)) * kWordSize;
    }
}

void PositionRing::erase(Position member) {
    --size_;
    words_[member / kWordSize] &= ~bitOf(member);
    for (std::size_t node = member / kWordSize + 1; node < sums_.size(); node += lowestBit(node)) --sums_[node];
}

std::size_t PositionRing::countBetween(Position origin, Position member) const {
    return countBelow(member) + (member < origin ? size_ : 0) - countBelow(origin);
}

Position PositionRing::skip(Position origin, std::size_t count) const {
    return memberAt((countBelow(origin) + count) % size_);
}

std::size_t PositionRing::countBelow(Position position) const {
    std::size_t count = std::popcount(words_[position / kWordSize] & (bitOf(position) - 1));
    for (std::size_t node = position / kWordSize; node > 0; node -= lowestBit(node)) count += sums_[node];
    return count;
}

Position PositionRing::memberAt(std::size_t rank) const {
    std::size_t word = 0;
    for (std::size_t stride = std::bit_floor(words_.size()); stride > 0; stride /= 2) {
        if (word + stride < sums_.size() && sums_[word + stride] <= rank) {
            word += stride;
            rank -= sums_[word];
        }
    }
    std::uint64_t members = words_[word];
    for (; rank > 0; --rank) members &= members - 1;
    return word * kWordSize + std::countr_zero(members);
}

}  // namespace qx
