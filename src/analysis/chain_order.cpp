// The chain starts with the first record, and the others wait in a queue. The head of the queue joins the chain if it
// is a neighbour of the chain's last record, and is deferred to the back of the queue otherwise. Deferrals add up from
// link to link; when one makes them outnumber the queue, the next head joins whatever its key, and the count restarts.
//
// Done literally that is quadratic. But deferring only rotates the queue, so no record has to move: the queue is the
// ring of the positions not yet taken, read from the last link on, and all that matters is how many of them lie before
// the next neighbour. Mostly a short walk finds it. An index answers for the rest, and is built only once long walks
// have cost about as much as building it does.

#include "analysis/chain_order.h"

#include <algorithm>
#include <optional>

#include "analysis/neighbour_index.h"

namespace qx {
namespace {

/// The words of the ring that any walk may enter.
constexpr std::size_t kShortWalk = 1;
/// The laps of the ring that all longer walks together may take.
constexpr std::size_t kSpareLaps = 32;

class Queue {
public:
    using Stop = PositionRing::Stop;

    Queue(std::span<const double> keys, double gap)
        : keys_(keys), gap_(gap), ring_(keys.size()), spareWords_(kSpareLaps * keys.size() / PositionRing::kWordSize) {}

    std::size_t size() const { return ring_.size(); }
    void take(Position position) { ring_.erase(position); }

    /// The first neighbour of `last`, or the record that is the head after `patience` deferrals if that comes no later.
    Stop successorOf(Position last, std::size_t patience) {
        const double key = keys_[last];
        std::size_t words = kShortWalk + spareWords_;
        const std::optional<Stop> stop = ring_.walk(last, words, [&](Stop head) {
            return !areApart(key, keys_[head.position], gap_) || head.skipped == patience;
        });
        spareWords_ = std::min(spareWords_, words);
        return stop ? *stop : lookUp(last, patience);
    }

private:
    Stop lookUp(Position last, std::size_t patience) {
        if (std::isnan(keys_[last])) return {ring_.skip(last, 0), 0};
        if (!index_) index_.emplace(keys_, gap_, ring_);
        if (const std::optional<Position> neighbour = index_->nextNeighbour(last)) {
            const std::size_t skipped = ring_.countBetween(last, *neighbour);
            if (skipped < patience) return {*neighbour, skipped};
        }
        return {ring_.skip(last, patience), patience};
    }

    std::span<const double> keys_;
    double gap_;
    PositionRing ring_;
    std::size_t spareWords_;
    std::optional<NeighbourIndex> index_;
};

}  // namespace

std::vector<Position> chainOrder(std::span<const double> keys, double gap) {
    if (keys.empty()) return {};

    std::vector<Position> chain{0};
    chain.reserve(keys.size());
    Queue queue(keys, gap);
    queue.take(0);
    for (std::size_t deferrals = 0; queue.size() > 0;) {
        const std::size_t patience = queue.size() - std::min(deferrals, queue.size()) + 1;
        const auto [next, skipped] = queue.successorOf(chain.back(), patience);
        deferrals = skipped == patience ? 0 : deferrals + skipped;
        queue.take(next);
        chain.push_back(next);
    }
    return chain;
}

}  // namespace qx
