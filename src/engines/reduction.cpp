// Whether a list is valid is defined by reducing it in rounds. A round turns the variables into numbers, sweeps once
// over the functions, and then makes a pass for each of ^ / * + -, each time replacing a token and the numbers directly
// before it by one number. Here that is played through once without any values. Every pass compacts the list in place,
// so a round takes linear time.

#include "engines/reduction.h"

#include <algorithm>

namespace qx {
namespace {

class Reducer {
public:
    Reducer(TokenSpan tokens, std::vector<bool>& applied) : applied_(applied) {
        entries_.reserve(tokens.size());
        for (const PostfixToken& token : tokens) entries_.push_back({simplified(token.kind), entries_.size()});
    }

    std::size_t size() const { return entries_.size(); }

    bool hasWork() const {
        return std::any_of(entries_.begin(), entries_.end(), [](Entry entry) { return operandCount(entry.kind) > 0; });
    }

    void makeRound() {
        sweepFunctions();
        for (const TokenKind kind :
             {TokenKind::Power, TokenKind::Divide, TokenKind::Multiply, TokenKind::Add, TokenKind::Subtract}) {
            passOver(kind);
        }
    }

private:
    struct Entry {
        TokenKind kind;
        std::size_t token;
    };

    static TokenKind simplified(TokenKind kind) {
        if (isVariable(kind)) return TokenKind::Number;
        return kind == TokenKind::SecondAbs ? TokenKind::Abs : kind;
    }

    // The sweep visits each position once and tries the functions there in the order of `TokenKind`. An entry that a
    // reduction moves into the position gets only the tries that remain, and one that it moves further waits a round.
    void sweepFunctions() {
        while (!atEnd()) {
            const std::size_t position = kept_;
            TokenKind tried = TokenKind::Degrees;
            while (!atEnd() && isFunction(next()) && next() > tried) {
                tried = next();
                if (!applyNext()) break;
                if (kept_ < position) keepNext();
            }
            keepNext();
        }
        endPass();
    }

    // The pass ends at the first operator of its kind whose operands are not ready.
    void passOver(TokenKind kind) {
        while (!atEnd()) {
            if (next() != kind || kept_ < 2) {
                keepNext();
            } else if (!applyNext()) {
                break;
            }
        }
        endPass();
    }

    bool applyNext() {
        const std::size_t marker = isTrigonometric(next()) && keptIs(1, TokenKind::Degrees) ? 1 : 0;
        const std::size_t taken = operandCount(next()) + marker;
        if (!keptIs(1 + marker, TokenKind::Number) || !keptIs(taken, TokenKind::Number)) return false;
        kept_ -= taken - 1;  // The first operand stays and stands for the result.
        applied_[entries_[read_++].token] = true;
        return true;
    }

    bool atEnd() const { return read_ == entries_.size(); }
    TokenKind next() const { return entries_[read_].kind; }
    bool keptIs(std::size_t back, TokenKind kind) const { return kept_ >= back && entries_[kept_ - back].kind == kind; }

    void keepNext() {
        if (!atEnd()) entries_[kept_++] = entries_[read_++];
    }

    void endPass() {
        entries_.erase(entries_.begin() + kept_, entries_.begin() + read_);
        kept_ = read_ = 0;
    }

    // During a pass the list is entries_[0, kept_) followed by entries_[read_, end).
    std::vector<Entry> entries_;
    std::size_t kept_ = 0;
    std::size_t read_ = 0;
    std::vector<bool>& applied_;
};

}  // namespace

Reduction planReduction(TokenSpan tokens, int roundsAllowed) {
    Reduction reduction{.applied = std::vector<bool>(tokens.size())};
    Reducer reducer(tokens, reduction.applied);

    bool hasWork = reducer.hasWork() || std::any_of(tokens.begin(), tokens.end(),
                                                    [](const PostfixToken& token) { return isVariable(token.kind); });
    while (hasWork && reduction.rounds <= roundsAllowed) {
        const std::size_t sizeBefore = reducer.size();
        reducer.makeRound();
        ++reduction.rounds;
        hasWork = reducer.hasWork();
        if (reducer.size() == sizeBefore) break;  // No later round would get any further.
    }
    reduction.finished = !hasWork && reduction.rounds <= roundsAllowed;
    reduction.entriesLeft = reducer.size();
    return reduction;
}

}  // namespace qx
