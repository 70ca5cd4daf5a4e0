/*
 * Tests the evaluation of postfix formulas, for single points and for batches of lanes. Random
 * token lists are turned into formulas, and their values, errors and imaginary findings are
 * compared with a reference evaluator that rewrites the tokens round by round. Further tests grow
 * formulas to the depth limit, fix known powers and failures, and count the operations in each
 * stage of a compiled program.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "engines/batch_evaluator.h"
#include "engines/operations.h"
#include "engines/reference_evaluator.h"

namespace qx {
namespace {

using enum TokenKind;
using Tokens = std::vector<PostfixToken>;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Words are separated by spaces, and value() throws on a word that is no token, so a typing
// mistake in a test cannot go unnoticed.
Tokens tokensOf(const std::string& text) {
    Tokens tokens;
    std::istringstream words(text);
    for (std::string word; words >> word;) tokens.push_back(tokenFromText(word).value());
    return tokens;
}

std::string textOf(const Tokens& tokens) {
    std::string text;
    for (const PostfixToken& token : tokens) text.append(tokenText(token)).append(" ");
    return text;
}

// Makes random formulas and numbers. One generator serves a whole test, so each draw depends on
// the draws before it.
class Generator {
public:
    double number() {
        // The list favours edge cases: -8 with 1/3 has a real root, 1e300 overflows when squared,
        // and the infinities can produce NaN. The values 2 and 0.5 stand twice and so come up
        // twice as often.
        constexpr double kNumbers[] = {0,     1,       -1,  2,   2,  3,     -8,        0.5,       0.5,
                                       -0.25, 1.0 / 3, 0.4, 1.5, 30, 1e300, kInfinity, -kInfinity};
        return kNumbers[below(std::size(kNumbers))];
    }

    // Builds a well-formed postfix list by recursion: the operands come first, then their
    // operation. A leaf ends each branch, at depth 0 at the latest, so the result is never empty.
    Tokens expression(int depth) {
        if (depth == 0 || below(6) == 0) {
            return {below(2) == 0 ? PostfixToken{Number, number()} : PostfixToken{kindIn(X, Z)}};
        }
        const TokenKind kind = below(3) == 0 ? kindIn(Abs, Atan) : kindIn(Power, Subtract);
        Tokens tokens;
        for (std::size_t operand = 0; operand < operandCount(kind); ++operand) {
            const Tokens part = expression(depth - 1);
            tokens.insert(tokens.end(), part.begin(), part.end());
        }
        // The degree marker belongs between the operand and its function, as in "30 Deg (sin".
        if (isTrigonometric(kind) && below(4) == 0) tokens.push_back({Degrees});
        tokens.push_back({kind});
        return tokens;
    }

    /// Now and then with a stray "Deg", a NaN, a token too many or one too few.
    Tokens side() {
        Tokens tokens = expression(4);
        // An expression has at least one token, so place is a valid position and place + 1 is at
        // most the end. Each kind of damage comes up once in 24 draws, which leaves 20 of 24 sides
        // intact.
        const auto place = tokens.begin() + below(tokens.size());
        switch (below(24)) {
            case 0: tokens.insert(place + 1, {Degrees}); break;
            case 1: tokens.insert(place, {kindIn(Number, Subtract)}); break;
            case 2: tokens.erase(place); break;
            case 3: *place = {Number, kNan}; break;
            default: break;
        }
        return tokens;
    }

    /// Wraps `tokens` in one more operation that keeps its value finite.
    void deepen(Tokens& tokens) {
        // Each layer is appended, so the old list becomes its first operand: "X" with the layer "2
        // /" turns into "X 2 /".
        const char* const layers[] = {"(sin", "(cos", "(atan", "Abs", "Abs2",       "Deg (cos",         "2 /",
                                      "X *",  "1 +",  "Y -",   "1 ^", "2 8 (log +", "Y (sin (cos Abs *"};
        const Tokens layer = tokensOf(layers[below(std::size(layers))]);
        tokens.insert(tokens.end(), layer.begin(), layer.end());
    }

    // The limit must not be 0, as it is the divisor.
    std::size_t below(std::size_t limit) { return random_() % limit; }

private:
    // Both ends are included. The ranges rely on the order in which TokenKind declares its values,
    // so reordering them changes what the generator makes.
    TokenKind kindIn(TokenKind first, TokenKind last) {
        return static_cast<TokenKind>(static_cast<int>(first) +
                                      below(static_cast<int>(last) - static_cast<int>(first) + 1));
    }

    // The fixed seed makes a failing trial come up again on the next run.
    std::mt19937 random_{1};
};

/// Evaluates a batch of random points, in which each axis may be the same for all lanes, and compares every lane and
/// the findings with what `expectedAt` gives.
template <typename Expected>
void expectBatchMatches(const Formula& formula, Generator& generator, Expected expectedAt) {
    constexpr std::size_t kLanes = 5;
    BatchEvaluator evaluator(formula, kLanes);
    std::array<std::array<double, kLanes>, 3> coordinates{};
    BatchEvaluator::Slots slots{};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const bool isUniform = generator.below(3) == 0;
        for (double& coordinate : coordinates[axis]) coordinate = generator.number();
        // A uniform axis passes a span of length 1, but its array is still filled, because the
        // expected value of every lane is read from there.
        if (isUniform) coordinates[axis].fill(coordinates[axis][0]);
        slots[axis] = generator.below(BatchEvaluator::kSlots);
        evaluator.setAxis(axis, {coordinates[axis].data(), isUniform ? 1 : kLanes}, slots[axis]);
    }
    std::array<double, kLanes> values{};
    Findings findings;
    // Each axis was stored in a random slot, so evaluate needs the same slots to find it again.
    evaluator.evaluate(values, findings, slots);

    Findings expectedFindings;
    // Going from the last lane down leaves the lowest one in the findings: if lanes 3 and 1 fail,
    // lane 1 overwrites lane 3 together with its error.
    for (std::size_t lane = kLanes; lane-- > 0;) {
        const Vec3 point{coordinates[0][lane], coordinates[1][lane], coordinates[2][lane]};
        const PointValue expected = expectedAt(point);
        const PointValue single = formula.at(point);
        // Both sides may be NaN, which == would call different.
        ASSERT_PRED2(sameNumber, values[lane], expected.value);
        ASSERT_PRED2(sameNumber, single.value, expected.value);
        ASSERT_EQ(single.error, expected.error);
        ASSERT_EQ(single.metImaginary, expected.metImaginary);
        if (expected.metImaginary) expectedFindings.firstImaginary = lane;
        if (expected.error != EvalErrorCode::None) {
            expectedFindings.firstFailure = lane;
            expectedFindings.error = expected.error;
        }
    }
    ASSERT_EQ(findings.firstImaginary, expectedFindings.firstImaginary);
    ASSERT_EQ(findings.firstFailure, expectedFindings.firstFailure);
    ASSERT_EQ(findings.error, expectedFindings.error);
}

TEST(Evaluator, AgreesWithRoundByRoundRewriting) {
    Generator generator;
    // A failed ASSERT only leaves the helper it stands in, so the loop itself has to stop at the
    // first failure.
    for (int trial = 0; trial < 20'000 && !HasFailure(); ++trial) {
        const Tokens left = generator.side();
        const Tokens right = generator.side();
        SCOPED_TRACE(textOf(left) + "= " + textOf(right));
        expectBatchMatches(Formula::difference(left, right, NanRule::Fails), generator,
                           [&](Vec3 point) { return referenceDifference(left, right, point); });

        // The reference is used only for the rule that NaN fails. Under the other rule the
        // formula's own single-point value is the measure, so this checks the batch against the
        // single evaluation.
        const Formula lenient = Formula::difference(left, right, NanRule::Undefined);
        expectBatchMatches(lenient, generator, [&](Vec3 point) { return lenient.at(point); });
    }
}

// Wraps both sides in layers until the formula is no longer well formed, keeping the last pair
// that was. The reference must accept that pair and refuse the next, which shows that both
// evaluators put the limit in the same place.
TEST(Evaluator, FailsAtTheSameDepthAsRoundByRoundRewriting) {
    const Vec3 point{0.5, 0.25};
    Generator generator;
    for (int trial = 0; trial < 5; ++trial) {
        Tokens sides[] = {{{X}}, {{Y}}};
        Tokens lastGood[2];
        while (Formula::difference(sides[0], sides[1], NanRule::Fails).isWellFormed()) {
            std::copy_n(sides, 2, lastGood);
            // Far from the limit many layers go on at once; no layer adds more than four rounds.
            const int spare =
                kMaxReductionRounds - planReduction(sides[0], 500).rounds - planReduction(sides[1], 500).rounds;
            // A spare of 80 rounds adds 11 layers, or at most 44 rounds. Below 8 only one layer is
            // added at a time, so the limit is always crossed by a single layer and lastGood lies
            // directly before it.
            for (int layer = 0; layer <= spare / 8; ++layer) generator.deepen(sides[generator.below(2)]);
        }
        EXPECT_EQ(referenceDifference(lastGood[0], lastGood[1], point).error, EvalErrorCode::None);
        EXPECT_EQ(referenceDifference(sides[0], sides[1], point).error, EvalErrorCode::Irreducible);
        EXPECT_EQ(Formula::difference(sides[0], sides[1], NanRule::Undefined).at(point).error,
                  EvalErrorCode::Irreducible);
    }
}

// Negative bases have real powers where the exponent is close enough to a fraction with an odd
// denominator: 0.33333333 counts as 1/3, but 0.3333333 does not. A NaN operand is a failure even
// in NaN ^ 0, which the standard pow would give as 1, whereas infinity minus infinity is a NaN
// without an error.
TEST(Evaluator, KnowsPowersAndFailures) {
    constexpr auto kFine = EvalErrorCode::None;
    const struct {
        const char* postfix;
        PointValue expected;
    } cases[] = {
        {"-8 1 3 / ^", {-2}},
        {"-8 2 3 / ^", {4}},
        {"-32 -0.6 ^", {-0.125}},
        {"-32 0.8 ^", {16}},
        {"-1 0.33333333 ^", {-1}},
        {"-1 0.3333333 ^", {kNan, kFine, true}},
        {"-8 1.5 ^", {kNan}},
        {"0 0 ^", {1}},
        {"1 0 / 1 0 / -", {kNan}},
        {"-1 (In 1 +", {0, EvalErrorCode::Irreducible}},
        {"-1 (In 0 ^", {0, EvalErrorCode::Irreducible}},
        {"-4 0.5 ^ 1 +", {0, EvalErrorCode::Irreducible, true}},
        {"X Deg", {0, EvalErrorCode::LeftoverValues}},
        {"X Deg 1 +", {0, EvalErrorCode::Irreducible}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.postfix);
        const Tokens tokens = tokensOf(c.postfix);
        const PointValue actual = Formula::valueOf(tokens, NanRule::Fails).at({});
        // The first half is for NaN, which no tolerance can match; the second allows for rounding
        // in the roots.
        EXPECT_TRUE(sameNumber(actual.value, c.expected.value) || std::abs(actual.value - c.expected.value) < 1e-12)
            << actual.value;
        EXPECT_EQ(actual.error, c.expected.error);
        EXPECT_EQ(actual.metImaginary, c.expected.metImaginary);
    }
}

// The formula is sin X * cos Y + sin X - 2 / 3. The sine occurs twice but is computed once, the
// cosine and the quotient take one operation each in their own stages, and the product, the sum
// and the difference make up the three mixed ones.
TEST(Program, ComputesEachTermOnceInTheStageOfItsAxes) {
    const Tokens left = tokensOf("X (sin Y (cos * X (sin +");
    const Tokens right = tokensOf("2 3 /");
    const Program program = compile(Formula::difference(left, right, NanRule::Fails));
    EXPECT_EQ(program.stages[Program::OnlyX].code.size(), 1);
    EXPECT_EQ(program.stages[Program::OnlyY].code.size(), 1);
    EXPECT_EQ(program.stages[Program::Constant].code.size(), 1);
    EXPECT_EQ(program.stages[Program::Mixed].code.size(), 3);
}

}  // namespace
}  // namespace qx
