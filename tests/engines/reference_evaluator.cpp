/*
 * Computes left minus right at one point by rewriting postfix lists until no work is left in them.
 * Each side gets its own copy, which is reduced in rounds: variables become numbers, then
 * functions and operators whose operands are ready collapse into their result. The sides are
 * handled left first and share the count of rounds and the metImaginary flag. A side that gets
 * stuck ends the whole computation with an error.
 */
#include "engines/reference_evaluator.h"

#include <algorithm>
#include <numbers>

namespace qx {
namespace {

using enum TokenKind;

// Negative bases get the special treatment below just for exponents strictly between -1 and 1,
// except 0. Beyond that std::pow decides, so (-8)^1.5 is NaN without setting metImaginary.
double power(double base, double exponent, bool& metImaginary) {
    if (exponent == 2) return base * base;
    if (std::abs(exponent) >= 1 || exponent == 0 || base >= 0) return std::pow(base, exponent);
    for (const double denominator : {3, 5, 7, 9}) {
        for (int numerator = 1; numerator < denominator; ++numerator) {
            // Fractions are recognised by eight decimals, so 0.66666667 counts as 2/3. The
            // numerator's parity gives the sign: (-8)^(1/3) is -2 and (-8)^(2/3) is 4. The
            // denominator has to be a double, or the division would truncate to 0.
            if (std::round(std::abs(exponent) * 1e8) != std::round(numerator / denominator * 1e8)) continue;
            return std::pow(-1, numerator) * std::pow(-base, exponent);
        }
    }
    metImaginary = true;
    return std::nan("");
}

double function(TokenKind kind, double argument) {
    switch (kind) {
        case Ln: return std::log(argument);
        case Sin: return std::sin(argument);
        case Cos: return std::cos(argument);
        case Tan: return std::tan(argument);
        case Asin: return std::asin(argument);
        case Acos: return std::acos(argument);
        default: return std::atan(argument);
    }
}

class WorkingList {
public:
    WorkingList(TokenSpan tokens, bool& metImaginary)
        : list_(tokens.begin(), tokens.end()), metImaginary_(metImaginary) {}

    int size() const { return static_cast<int>(list_.size()); }
    // An empty side, a lone Degrees token and a NaN result all give NaN here, which is not an
    // error in itself.
    double value() const { return isNumber(0) ? at(0) : std::nan(""); }

    bool hasWork() const {
        return std::any_of(list_.begin(), list_.end(),
                           [](PostfixToken token) { return token.kind != Number && token.kind != Degrees; });
    }

    void makeRound(Vec3 point) {
        for (PostfixToken& token : list_) {
            if (token.kind == X) token = {Number, point.x};
            if (token.kind == Y) token = {Number, point.y};
            if (token.kind == Z) token = {Number, point.z};
        }
        // A reduction moves the rest of the list left, and the loop then steps past the token that
        // lands on k. "X (cos (sin" therefore needs two rounds, which matters for the limit on
        // rounds.
        for (int k = 0; k < size(); ++k) tryFunctionsAt(k);
        for (const TokenKind kind : {Power, Divide, Multiply, Add, Subtract}) {
            while (reduceFirst(kind)) continue;
        }
    }

private:
    bool is(int k, TokenKind kind) const { return k >= 0 && k < size() && list_[k].kind == kind; }
    // NaN does not count as a number, so no function or operator can consume it; a side with work
    // left after it gets stuck.
    bool isNumber(int k) const { return is(k, Number) && !std::isnan(at(k)); }
    double at(int k) const { return list_[k].value; }

    void replace(int first, int last, double value) {
        list_[first] = {Number, value};
        list_.erase(list_.begin() + first + 1, list_.begin() + last + 1);
    }

    void tryFunctionsAt(int k) {
        if ((is(k, Abs) || is(k, SecondAbs)) && isNumber(k - 1)) replace(k - 1, k, std::abs(at(k - 1)));
        // The base lies below the argument: 2 8 (log gives ln 8 / ln 2 = 3.
        if (is(k, Log) && isNumber(k - 1) && isNumber(k - 2)) {
            replace(k - 2, k, std::log(at(k - 1)) / std::log(at(k - 2)));
        }
        for (const TokenKind kind : {Ln, Sin, Cos, Tan, Asin, Acos, Atan}) {
            if (!is(k, kind)) continue;
            if (kind != Ln && is(k - 1, Degrees) && isNumber(k - 2)) {
                replace(k - 2, k, function(kind, at(k - 2) * std::numbers::pi / 180));
            } else if (isNumber(k - 1)) {
                replace(k - 1, k, function(kind, at(k - 1)));
            }
        }
    }

    // Looks at the first operator of this kind and gives up if its operands are not ready, even if
    // a later one could be reduced. In "1 2 3 * + 4 5 + *" the first round yields 7 9 *, as the
    // last * must wait for both sums, and the second yields 63.
    bool reduceFirst(TokenKind kind) {
        int k = 2;
        while (k < size() && !is(k, kind)) ++k;
        if (k >= size() || !isNumber(k - 1) || !isNumber(k - 2)) return false;
        const double a = at(k - 2);
        const double b = at(k - 1);
        switch (kind) {
            case Power: replace(k - 2, k, power(a, b, metImaginary_)); break;
            case Divide: replace(k - 2, k, a / b); break;
            case Multiply: replace(k - 2, k, a * b); break;
            case Add: replace(k - 2, k, a + b); break;
            default: replace(k - 2, k, a - b);
        }
        return true;
    }

    std::vector<PostfixToken> list_;
    bool& metImaginary_;
};

}  // namespace

PointValue referenceDifference(TokenSpan left, TokenSpan right, Vec3 point) {
    bool metImaginary = false;
    WorkingList sides[] = {{left, metImaginary}, {right, metImaginary}};
    int rounds = 0;
    for (WorkingList& side : sides) {
        while (side.hasWork()) {
            const int sizeBefore = side.size();
            side.makeRound(point);
            // A round that reduces nothing would be repeated up to the limit; the tests need not wait for that.
            const bool isStuck = side.size() == sizeBefore && side.hasWork();
            // The limit covers both sides together. A failure on the left returns before the right
            // side is touched, so metImaginary says nothing about the right.
            if (++rounds > 500 || isStuck) return {0, EvalErrorCode::Irreducible, metImaginary};
        }
    }
    if (sides[0].size() > 1 || sides[1].size() > 1) return {0, EvalErrorCode::LeftoverValues, metImaginary};
    return {sides[0].value() - sides[1].value(), EvalErrorCode::None, metImaginary};
}

}  // namespace qx
