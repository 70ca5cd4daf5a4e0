// The keys are cut into bands: a band begins with the lowest key that is apart from the beginning of the band before.
// The neighbours of a key are then its whole band, the high keys of the band below, the low keys of the band above, and
// the NaNs, which have a band of their own. Within one band, therefore, the lowest and the highest key of any stretch
// tell whether it holds a neighbour, and a tree of these extents leads straight to the first. Erasing from the ring
// costs nothing here: an extent that has grown too wide is tightened when it has misled a search.

#include "analysis/neighbour_index.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "analysis/key_sort.h"

namespace qx {
namespace {

constexpr std::size_t kNanBand = 0;
constexpr std::uint32_t kBlockSize = 16;

}  // namespace

NeighbourIndex::Extent NeighbourIndex::Extent::of(double key) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    return std::isnan(key) ? Extent{-kInfinity, kInfinity} : Extent{key, key};
}

NeighbourIndex::Extent NeighbourIndex::Extent::with(Extent other) const {
    return {std::min(low, other.low), std::max(high, other.high)};
}

NeighbourIndex::NeighbourIndex(std::span<const double> keys, double gap, const PositionRing& ring)
    : keys_(keys),
      gap_(gap),
      ring_(ring),
      bandOf_(keys.size()),
      slots_(keys.size()),
      leafCount_(std::bit_ceil(keys.size() / kBlockSize + 1)),
      tree_(2 * leafCount_) {
    formBands();
    for (std::size_t node = tree_.size() - 1; node > 0; --node) tighten(node);
}

void NeighbourIndex::formBands() {
    std::iota(slots_.begin(), slots_.end(), Position{0});
    sortByKey(slots_, [&](Position position) { return keys_[position]; });

    bandStarts_ = {0};
    for (Slot slot = 0; slot < slots_.size(); ++slot) {
        const double key = keys_[slots_[slot]];
        const bool isFirstNumber = bandStarts_.size() == 1 && !std::isnan(key);
        if (isFirstNumber || areApart(key, keys_[slots_[bandStarts_.back()]], gap_)) bandStarts_.push_back(slot);
        bandOf_[slots_[slot]] = bandStarts_.size() - 1;
    }
    bandStarts_.push_back(slots_.size());

    std::vector<Slot> nextFree = bandStarts_;
    for (Position position = 0; position < slots_.size(); ++position) slots_[nextFree[bandOf_[position]]++] = position;
}

std::optional<Position> NeighbourIndex::nextNeighbour(Position origin) {
    const std::size_t own = bandOf_[origin];
    std::optional<Position> nearest;
    for (const std::size_t band : {own - 1, own, own + 1, kNanBand}) {
        if (band + 1 == bandStarts_.size()) continue;
        const std::optional<Position> found = nextInBand(band, origin);
        // The differences wrap around, which puts the positions before the origin behind all the others.
        if (found && (!nearest || *found - origin < *nearest - origin)) nearest = found;
    }
    return nearest;
}

std::optional<Position> NeighbourIndex::nextInBand(std::size_t band, Position origin) {
    const Slot begin = bandStarts_[band];
    const Slot end = bandStarts_[band + 1];
    const Slot middle = std::upper_bound(slots_.begin() + begin, slots_.begin() + end, origin) - slots_.begin();
    if (const auto found = firstInSlots(middle, end, keys_[origin])) return found;
    return firstInSlots(begin, middle, keys_[origin]);
}

/// Goes through the tree from left to right, down into what may hold a neighbour and up out of what did not.
std::optional<Position> NeighbourIndex::firstInSlots(Slot begin, Slot end, double key) {
    std::size_t node = leafCount_ + begin / kBlockSize;
    Slot width = kBlockSize;
    for (Slot slot = begin; slot < end; ++node) {
        while (node < leafCount_ && !tree_[node].isOutOfReach(key, gap_)) {
            node *= 2;
            width /= 2;
        }
        const Slot nodeEnd = (slot | (width - 1)) + 1;
        if (!tree_[node].isOutOfReach(key, gap_)) {
            if (const auto found = firstInBlock(slot, std::min(nodeEnd, end), key)) return found;
            if (nodeEnd - slot == kBlockSize && nodeEnd <= end) tighten(node);
        }
        slot = nodeEnd;
        for (; node % 2 == 1 && node > 1; width *= 2) tighten(node /= 2);
    }
    return std::nullopt;
}

std::optional<Position> NeighbourIndex::firstInBlock(Slot begin, Slot end, double key) const {
    for (const Position position : std::span(slots_).subspan(begin, end - begin)) {
        if (ring_.contains(position) && !areApart(key, keys_[position], gap_)) return position;
    }
    return std::nullopt;
}

void NeighbourIndex::tighten(std::size_t node) {
    if (node < leafCount_) {
        tree_[node] = tree_[2 * node].with(tree_[2 * node + 1]);
        return;
    }
    Extent extent;
    const std::size_t begin = (node - leafCount_) * kBlockSize;
    for (std::size_t slot = begin; slot < std::min(begin + kBlockSize, slots_.size()); ++slot) {
        if (ring_.contains(slots_[slot])) extent = extent.with(Extent::of(keys_[slots_[slot]]));
    }
    tree_[node] = extent;
}

}  // namespace qx
