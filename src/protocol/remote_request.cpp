/*
 * Writes an evaluation call as one line of items and reads such a line back in the same order.
 * Both directions walk the tables `kSides` and `kViewNumbers`, so a change to either table changes
 * the wire format on both ends. The reader steps over the odd roots and the counts, checks the
 * other items as it fills the call, and stops at the first bad one with a fixed reason. The counts
 * that the writer sends are those which `RunningTokenTotals` has put into the call beforehand.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/number_text.h"
#include "engines/odd_roots.h"
#include "protocol/field_reader.h"
#include "protocol/remote_eval.h"
#include "protocol/wire_number.h"

namespace qx {
namespace {

constexpr char kSeparator = ' ';

// Pairs a side of the call with the word that ends its tokens, so that one loop serves both sides.
struct Side {
    PostfixSide EngineCall::*member;
    std::string_view endWord;
};

constexpr Side kSides[] = {{&EngineCall::left, "outEnd"}, {&EngineCall::right, "out2End"}};

// The order here is the order on the wire.
constexpr double ViewState::*kViewNumbers[] = {&ViewState::zoom,     &ViewState::stretchX, &ViewState::stretchY,
                                               &ViewState::stretchZ, &ViewState::panX,     &ViewState::panY,
                                               &ViewState::panZ};

/// NaN for an item that is missing or no finite number.
double readNumber(FieldReader& items) {
    return finiteNumber(items.next()).value_or(kNan);
}

std::optional<int> readInteger(FieldReader& items, int lowest, int highest) {
    const double number = readNumber(items);
    // NaN differs even from itself, so a missing item fails the first comparison. An item of 2.5
    // fails it too, while 2.0 passes. What reaches the cast is whole and within the bounds.
    if (number != std::trunc(number) || number < lowest || number > highest) return std::nullopt;
    return static_cast<int>(number);
}

bool skipNumbers(FieldReader& items, std::size_t count) {
    for (; count > 0; --count) {
        if (!finiteNumber(items.next())) return false;
    }
    return true;
}

std::optional<BadRequest> readSides(FieldReader& items, EngineCall& call) {
    std::size_t tokenCount = 0;
    for (const auto& [member, endWord] : kSides) {
        for (std::string_view item = items.next(); item != endWord; item = items.next()) {
            const auto token = tokenFromText(item);
            if (!token) return BadRequest{"A token is unknown, or a side is not ended."};
            // The count runs on from the left side to the right, and is tested before the token is
            // stored, so the call holds no more than the limit.
            if (++tokenCount > kMaxRequestTokens) return BadRequest{"The equation has too many tokens."};
            (call.*member).tokens.push_back(*token);
        }
    }
    return std::nullopt;
}

/// Tiny scales can each be usable and still make a window that no double measures.
bool hasFiniteWindow(const ViewState& view) {
    // With a zoom and a smallest stretch of 1e-200 each, the product underflows to 0 and the
    // quotient below is not finite.
    const double smallestScale = view.zoom * std::min({view.stretchX, view.stretchY, view.stretchZ});
    return view.usable() && std::isfinite(2 * kWindowReach / smallestScale);
}

}  // namespace

void RunningTokenTotals::accumulate(EngineCall& call) {
    left_.accumulate(call.left);
    right_.accumulate(call.right);
}

void RunningTokenTotals::Totals::accumulate(PostfixSide& side) {
    // Counting afresh from the tokens discards whatever the counts held. Only the operators and
    // variables then become running totals: 5 from earlier calls and 3 in this one are sent as 8.
    // The other entries describe this call alone.
    side.counts = countTokens(side.tokens);
    auto& entries = side.counts.entries;
    operators += entries[TokenCounts::Operators];
    variables += entries[TokenCounts::Variables];
    entries[TokenCounts::Operators] = operators;
    entries[TokenCounts::Variables] = variables;
}

std::string writeRequest(const RemoteEvalRequest& request) {
    const EngineCall& call = request.call;
    std::string text;
    const auto write = [&](std::string_view item) { text.append(item) += kSeparator; };

    for (const std::string& root : oddRootTexts()) write(root);
    for (const auto& [member, endWord] : kSides) {
        for (const PostfixToken& token : (call.*member).tokens) write(tokenText(token));
        write(endWord);
    }
    // A second loop over the sides, because the tokens of both come before the counts of either.
    for (const Side& side : kSides) {
        for (const int count : (call.*side.member).counts.entries) write(std::to_string(count));
    }
    write(std::to_string(call.accuracy));
    for (const auto number : kViewNumbers) write(shortestText(call.view.*number));
    write(std::to_string(static_cast<int>(request.mode)));
    // The last item is added without `write`, so no blank trails it.
    return text + std::to_string(call.extraRounds);
}

std::variant<RemoteEvalRequest, BadRequest> readRequest(std::string_view text) {
    FieldReader items(text, kSeparator);
    RemoteEvalRequest request;
    EngineCall& call = request.call;

    // The engines know the odd roots themselves.
    if (!skipNumbers(items, oddRootTexts().size())) return BadRequest{"The odd roots are not numbers."};
    if (const auto bad = readSides(items, call)) return *bad;
    // Two sides of 13 counts make 26 items to step over.
    if (!skipNumbers(items, std::size(kSides) * call.left.counts.entries.size())) {
        return BadRequest{"The token counts are not numbers."};
    }

    // The finest level is the lowest number, hence the order of the bounds.
    const auto accuracy = readInteger(items, kFinestAccuracy, kCoarsestAccuracy);
    if (!accuracy) return BadRequest{"The accuracy level is out of range."};
    call.accuracy = *accuracy;

    // A bad item is stored as NaN here and left to the check of the whole view.
    for (const auto number : kViewNumbers) call.view.*number = readNumber(items);
    if (!hasFiniteWindow(call.view)) return BadRequest{"The view is not finite, or a scale is not positive."};

    // The upper bound only keeps the number within an `int`; the next test picks out the two
    // modes.
    request.mode = GraphMode{readInteger(items, 0, std::numeric_limits<int>::max()).value_or(0)};
    if (request.mode != GraphMode::Plane && request.mode != GraphMode::Space) {
        return BadRequest{"The mode is neither 2D nor 3D."};
    }

    const auto extraRounds = readInteger(items, 0, kMaxExtraRounds);
    if (!extraRounds) return BadRequest{"The extra rounds are out of range."};
    call.extraRounds = *extraRounds;

    if (!items.atEnd()) return BadRequest{"The request goes on after its last item."};
    return request;
}

}  // namespace qx
