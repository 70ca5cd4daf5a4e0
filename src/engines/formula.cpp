#include "engines/formula.h"

#include <algorithm>
#include <bitset>
#include <optional>

#include "engines/operations.h"

namespace qx {
namespace {

double operandValue(const PostfixToken& token, Vec3 point) {
    switch (token.kind) {
        case TokenKind::Number: return token.value;
        case TokenKind::X: return point.x;
        case TokenKind::Y: return point.y;
        case TokenKind::Z: return point.z;
        default: return kNan;
    }
}

/// The side's value; nothing if a token is never applied. Whatever is no number lies on the stack as NaN.
std::optional<double> evaluateSide(const Formula::Side& side, Vec3 point, NanRule nanRule, bool& metImaginary) {
    std::vector<double> stack;
    const auto pop = [&] {
        const double top = stack.back();
        stack.pop_back();
        return top;
    };
    // Operators of one kind are applied from left to right, so one that is stuck holds up all later ones. The point
    // has failed by then, but this decides which powers are still tried, and with that the imaginary mark.
    std::bitset<static_cast<std::size_t>(TokenKind::Close) + 1> heldUp;
    bool stuck = false;

    for (std::size_t index = 0; index < side.tokens.size(); ++index) {
        const TokenKind kind = side.tokens[index].kind;
        auto isHeldUp = heldUp[static_cast<std::size_t>(kind)];
        if (!side.reduction.applied[index]) {
            stack.push_back(operandValue(side.tokens[index], point));
            if (stuck && isOperator(kind)) isHeldUp = true;
            continue;
        }
        if (takesDegrees(side.tokens, index)) {
            pop();
            stack.back() = stack.back() * std::numbers::pi / kHalfTurnInDegrees;
        }
        const double second = pop();
        const double first = operandCount(kind) == 2 ? pop() : second;
        if (nanRule == NanRule::Fails && (isHeldUp || std::isnan(first) || std::isnan(second))) {
            stuck = true;
            isHeldUp = isOperator(kind);
            stack.push_back(kNan);
        } else {
            stack.push_back(
                withOperation(kind, metImaginary, [&](auto operation) { return operation(first, second); }));
        }
    }
    if (stuck || !side.reduction.finished) return std::nullopt;
    return stack.empty() ? kNan : stack.back();
}

}  // namespace

Formula::Formula(std::initializer_list<TokenSpan> sides, NanRule nanRule) : nanRule_(nanRule) {
    int roundsLeft = kMaxReductionRounds;
    for (const TokenSpan tokens : sides) {
        sides_.push_back({tokens, planReduction(tokens, roundsLeft)});
        roundsLeft -= sides_.back().reduction.rounds;
    }
}

bool Formula::isWellFormed() const {
    return std::all_of(sides_.begin(), sides_.end(),
                       [](const Side& side) { return side.reduction.finished && side.reduction.entriesLeft <= 1; });
}

PointValue Formula::at(Vec3 point) const {
    PointValue result;
    for (const Side& side : sides_) {
        const std::optional<double> value = evaluateSide(side, point, nanRule_, result.metImaginary);
        if (!value) return {0, EvalErrorCode::Irreducible, result.metImaginary};
        result.value = &side == &sides_.front() ? *value : result.value - *value;
    }
    if (!isWellFormed()) return {0, EvalErrorCode::LeftoverValues, result.metImaginary};
    return result;
}

}  // namespace qx
