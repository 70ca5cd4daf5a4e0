#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace qx {

/// A place in a list.
using Position = std::uint32_t;

/// The positions of a list that have not been taken yet, as a ring: the first follows the last.
class PositionRing {
public:
    /// A walk covers the positions in words of this many.
    static constexpr Position kWordSize = 64;

    /// A member, as seen from an origin.
    struct Stop {
        Position position = 0;
        std::size_t skipped = 0;  ///< The members between the origin and this one.
    };

    /// Holds all positions below `length`.
    explicit PositionRing(std::size_t length);

    std::size_t size() const { return size_; }
    bool contains(Position position) const { return (words_[position / kWordSize] & bitOf(position)) != 0; }
    void erase(Position member);

    // An origin is a position that has been erased. The ring must not be empty.

    std::size_t countBetween(Position origin, Position member) const;
    /// The member that follows `origin` once `count` are skipped, in as many laps as that takes.
    Position skip(Position origin, std::size_t count) const;

    /// Goes round from `origin` to the first stop that `isGoal` accepts. Each further word that it enters costs one of
    /// `words`, and it gives up when there are none left.
    template <typename IsGoal>
    std::optional<Stop> walk(Position origin, std::size_t& words, IsGoal isGoal) const {
        std::size_t word = origin / kWordSize;
        std::size_t skipped = 0;
        for (std::uint64_t ahead = words_[word] & ~(bitOf(origin) - 1);; ahead = words_[word]) {
            for (; ahead != 0; ahead &= ahead - 1) {
                const Stop stop{static_cast<Position>(word * kWordSize + std::countr_zero(ahead)), skipped++};
                if (isGoal(stop)) return stop;
            }
            if (words == 0) return std::nullopt;
            --words;
            if (++word == words_.size()) word = 0;
        }
    }

private:
    static std::uint64_t bitOf(Position position) { return std::uint64_t{1} << (position % kWordSize); }

    std::size_t countBelow(Position position) const;
    Position memberAt(std::size_t rank) const;

    std::size_t size_;
    std::vector<std::uint64_t> words_;  ///< A bit for each position.
    std::vector<std::uint32_t> sums_;   ///< A Fenwick tree of the members in each word, from index 1.
};

}  // namespace qx
