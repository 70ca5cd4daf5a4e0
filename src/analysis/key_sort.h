#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

namespace qx {

/// A whole number that ascends with `key`. NaN comes before everything, and the two zeros are equal.
inline std::uint64_t ordinalOf(double key) {
    constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
    if (std::isnan(key)) return 0;
    const auto magnitude = std::bit_cast<std::uint64_t>(std::abs(key));
    return key < 0 ? kSignBit - magnitude : kSignBit + magnitude;
}

struct SortEntry {
    std::uint64_t ordinal;
    std::uint32_t item;
};

/// A stable sort by ordinal, in linear time.
void radixSort(std::span<SortEntry> entries);

/// A stable sort by the number `keyOf(item)`, NaN first. Items that are in order already cost one pass and no memory.
template <typename KeyOf>
void sortByKey(std::span<std::uint32_t> items, KeyOf keyOf) {
    const auto precedes = [&](std::uint32_t a, std::uint32_t b) { return ordinalOf(keyOf(a)) < ordinalOf(keyOf(b)); };
    if (std::is_sorted(items.begin(), items.end(), precedes)) return;

    const auto entries = std::make_unique_for_overwrite<SortEntry[]>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) entries[i] = {ordinalOf(keyOf(items[i])), items[i]};
    radixSort({entries.get(), items.size()});
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = entries[i].item;
}

}  // namespace qx
