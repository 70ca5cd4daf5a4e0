#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "analysis/position_ring.h"

namespace qx {

/// Keys that are not apart are neighbours. NaN is apart from nothing.
inline bool areApart(double a, double b, double gap) {
    return std::abs(a - b) > gap;
}

/// Finds the next member of a ring whose key is a neighbour of a given one, in amortised logarithmic time.
class NeighbourIndex {
public:
    /// `keys` has a key for each position. Both it and `ring` must outlive the index; the ring may go on shrinking.
    NeighbourIndex(std::span<const double> keys, double gap, const PositionRing& ring);

    /// The first neighbour of `origin`, going round from there. The key of `origin` must not be NaN.
    std::optional<Position> nextNeighbour(Position origin);

private:
    /// The lowest and the highest of some keys.
    struct Extent {
        double low = std::numeric_limits<double>::infinity();
        double high = -std::numeric_limits<double>::infinity();

        static Extent of(double key);
        Extent with(Extent other) const;
        bool isOutOfReach(double key, double gap) const { return key - high > gap || low - key > gap; }
    };

    using Slot = std::uint32_t;  ///< An index of `slots_`.

    void formBands();
    std::optional<Position> nextInBand(std::size_t band, Position origin);
    std::optional<Position> firstInSlots(Slot begin, Slot end, double key);
    std::optional<Position> firstInBlock(Slot begin, Slot end, double key) const;
    void tighten(std::size_t node);

    std::span<const double> keys_;
    double gap_;
    const PositionRing& ring_;
    std::vector<std::uint32_t> bandOf_;  ///< By position.
    std::vector<Position> slots_;        ///< Band after band, each in ascending order.
    std::vector<Slot> bandStarts_;       ///< And the end of the last band.
    std::size_t leafCount_;
    std::vector<Extent> tree_;  ///< Node n has the children 2n and 2n + 1; each leaf covers a block of slots.
};

}  // namespace qx
