// A radix sort from the most significant digit. Each pass spreads its entries over buckets that divide the range
// between their lowest and highest ordinal evenly, so no pass is spent on digits that all of them share, and a bucket
// of equal keys, the usual case for coordinates on a grid, is finished at a glance. Small buckets are sorted by
// insertion.

#include "analysis/key_sort.h"

#include <array>
#include <numeric>

namespace qx {
namespace {

constexpr std::size_t kMaxInsertionSize = 24;
constexpr int kMaxDigitBits = 11;

bool precedes(const SortEntry& a, const SortEntry& b) {
    return a.ordinal < b.ordinal;
}

void insertionSort(std::span<SortEntry> entries) {
    for (std::size_t next = 1; next < entries.size(); ++next) {
        const SortEntry entry = entries[next];
        std::size_t place = next;
        for (; place > 0 && precedes(entry, entries[place - 1]); --place) entries[place] = entries[place - 1];
        entries[place] = entry;
    }
}

void sortWith(std::span<SortEntry> entries, SortEntry* scratch) {
    if (entries.size() <= kMaxInsertionSize) return insertionSort(entries);
    if (std::is_sorted(entries.begin(), entries.end(), precedes)) return;

    std::uint64_t lowest = entries.front().ordinal;
    std::uint64_t highest = lowest;
    for (const SortEntry& entry : entries) {
        lowest = std::min(lowest, entry.ordinal);
        highest = std::max(highest, entry.ordinal);
    }
    const int digitBits = std::min<int>(kMaxDigitBits, std::bit_width(entries.size()));
    const int shift = std::max(0, static_cast<int>(std::bit_width(highest - lowest)) - digitBits);
    const auto bucketOf = [&](std::uint64_t ordinal) { return (ordinal - lowest) >> shift; };

    // First the buckets' sizes, then their starts, and once they are filled their ends.
    std::array<std::uint32_t, 1 << kMaxDigitBits> storage;
    const std::span bounds(storage.data(), bucketOf(highest) + 1);
    std::fill(bounds.begin(), bounds.end(), 0);
    for (const SortEntry& entry : entries) ++bounds[bucketOf(entry.ordinal)];
    std::exclusive_scan(bounds.begin(), bounds.end(), bounds.begin(), std::uint32_t{0});
    for (const SortEntry& entry : entries) scratch[bounds[bucketOf(entry.ordinal)]++] = entry;
    std::copy_n(scratch, entries.size(), entries.begin());

    std::uint32_t start = 0;
    for (const std::uint32_t end : bounds) {
        if (end - start > kMaxInsertionSize) sortWith(entries.subspan(start, end - start), scratch);
        start = end;
    }
    insertionSort(entries);  // All small buckets at once: no entry has to leave its own.
}

}  // namespace

void radixSort(std::span<SortEntry> entries) {
    sortWith(entries, std::make_unique_for_overwrite<SortEntry[]>(entries.size()).get());
}

}  // namespace qx
