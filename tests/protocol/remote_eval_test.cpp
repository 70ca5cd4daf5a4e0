/*
 * Pins the text of evaluation requests and replies and checks that the readers take it back. A
 * request is a run of blank-separated fields: fixed numbers, the tokens of both sides, token
 * counts and settings. A reply is a run of fields joined by '#': whole points, then a trailer with
 * the outcome. The helpers assemble a request from these parts, so that a test can spoil one part
 * and leave the others valid.
 */
#include "protocol/remote_eval.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qx {
namespace {

using enum TokenKind;

const std::string kRoots =
    "0.33333333 0.66666667 0.20000000 0.40000000 0.60000000 0.80000000 0.14285714 0.28571429 0.42857143 0.57142857 "
    "0.71428571 0.85714286 0.11111111 0.22222222 0.33333333 0.44444444 0.55555556 0.66666667 0.77777778 0.88888889 ";
// Twenty-six numbers, as many as the writer puts there, but wrong for the tokens, one of them
// negative and one too large for 32 bits.
const std::string kFalseCounts = " 9 9 9 9 9 9 9 9 9 9 9 9 99999999999 -1 0 0 0 0 0 0 0 0 0 0 0 0 ";

// The settings are the accuracy, the seven view values, 6 for Plane or 9 for Space, and the extra
// rounds.
std::string requestText(const std::string& sides, const std::string& settings = "5 50 1 1 1 0 0 0 6 0") {
    return kRoots + sides + kFalseCounts + settings;
}

std::string sidesWithTokens(int count) {
    std::string sides = "Y outEnd ";
    // Starts at 1 because the Y already counts: for 2000 tokens it adds 1999 ones.
    for (int i = 1; i < count; ++i) sides += "1 ";
    return sides + "out2End";
}

/// Y = sin(X)^2 + 1e-7
EngineCall sampleCall() {
    // Tokens stand in postfix order: Power takes the sine and the 2, then Add takes that square
    // and 1e-7.
    return {.left = {{{Y}}}, .right = {{{X}, {Sin}, {Number, 2}, {Power}, {Number, 1e-7}, {Add}}}};
}

TEST(RemoteRequest, CarriesTheCallAndTheTotalsSinceStartUp) {
    RunningTokenTotals totals;
    EngineCall call = sampleCall();
    totals.accumulate(call);
    // A fresh call, so its own counts start over while the totals go on. In the text Y is counted
    // once, but the left group ends in 2, the total over both calls.
    call = sampleCall();
    totals.accumulate(call);
    EXPECT_EQ(writeRequest({call, GraphMode::Plane}), kRoots +
                                                          "Y outEnd X (sin 2 ^ 1e-7 + out2End "
                                                          "0 1 0 0 0 0 0 0 0 0 0 0 2 "
                                                          "1 0 0 0 0 1 1 0 0 1 0 4 2 "
                                                          "5 50 1 1 1 0 0 0 6 0");
}

TEST(RemoteRequest, IsReadWhateverItsCountsClaim) {
    const auto request = std::get<RemoteEvalRequest>(
        readRequest(requestText("Y outEnd X (sin 2 ^ 1e-7 + out2End", "1 1e+21 2 3 4 -5 6 0.1 9 3")));
    EXPECT_EQ(request.mode, GraphMode::Space);
    EXPECT_EQ(request.call.left.tokens, sampleCall().left.tokens);
    EXPECT_EQ(request.call.right.tokens, sampleCall().right.tokens);
    EXPECT_EQ(request.call.view, (ViewState{1e21, 2, 3, 4, -5, 6, 0.1}));
    EXPECT_EQ(request.call.accuracy, 1);
    EXPECT_EQ(request.call.extraRounds, 3);
}

TEST(RemoteRequest, IsRefusedWhenMalformedOrBeyondTheLimits) {
    const auto isRefused = [](const std::string& text) {
        return std::holds_alternative<BadRequest>(readRequest(text));
    };
    // The limit itself is still accepted, which shows that the next refusal is due to the one
    // extra token.
    EXPECT_FALSE(isRefused(requestText(sidesWithTokens(2000))));
    EXPECT_TRUE(isRefused(requestText(sidesWithTokens(2001))));

    for (const char* sides : {"Y outEnd W out2End", "Y outEnd ( X ) out2End", "Y outEnd 1x out2End", "Y X out2End",
                              "Y outEnd X", "Y  outEnd X out2End", "Y out2End X outEnd"}) {
        EXPECT_TRUE(isRefused(requestText(sides))) << sides;
    }
    const std::string sides = "Y outEnd X out2End";
    // Each line spoils one setting or adds a field. In the line with 1e-200 twice, each value is
    // positive, but their product of 1e-400 is too small for a double.
    for (const char* settings :
         {"0 50 1 1 1 0 0 0 6 0", "6 50 1 1 1 0 0 0 6 0", "2.5 50 1 1 1 0 0 0 6 0", "5 0 1 1 1 0 0 0 6 0",
          "5 50 -1 1 1 0 0 0 6 0", "5 Infinity 1 1 1 0 0 0 6 0", "5 50 1 1 1 0 0 NaN 6 0",
          "5 1e-200 1 1e-200 1 0 0 0 6 0", "5 50 1 1 1 0 0 0 1 0", "5 50 1 1 1 0 0 0 1e99 0", "5 50 1 1 1 0 0 0 6 4",
          "5 50 1 1 1 0 0 0 6 -1", "5 50 1 1 1 0 0 0 6 0 0"}) {
        EXPECT_TRUE(isRefused(requestText(sides, settings))) << settings;
    }
    const std::string whole = requestText(sides);
    // Covers each cut, even the one that loses just the final 0.
    for (std::size_t length = 0; length < whole.size(); ++length) EXPECT_TRUE(isRefused(whole.substr(0, length)));
}

TEST(RemoteReply, CarriesPointsAndTheTrailer) {
    // A Plane point takes four fields and a Space point six. The trailer gives the rounds, the
    // imaginary flag, the error code and the cell size, which has two fields for Plane and three
    // for Space.
    const struct {
        GraphMode mode;
        const char* text;
        EngineResult result;
    } cases[] = {
        {GraphMode::Plane,
         "0.5#1#0.4#0.9#0.6#1.2#0.5#1.1#3#0#0#0.16#0.16",
         {.points = {{0.5, 1, 0, {0.4, 0.9}}, {0.6, 1.2, 0, {0.5, 1.1}}}, .cellSize = {0.16, 0.16}, .rounds = 3}},
        {GraphMode::Space,
         "1#2#3#4#5#6#2#1#0#0.8#0.4#1e-7",
         {.points = {{1, 2, 3, {4, 5, 6}}}, .metImaginary = true, .cellSize = {0.8, 0.4, 1e-7}, .rounds = 2}},
        {GraphMode::Plane, "3#0#5#1#2", {.error = EvalErrorCode::LeftoverValues, .cellSize = {1, 2}, .rounds = 3}},
        {GraphMode::Space, "2#0#0#1#2#3", {.cellSize = {1, 2, 3}, .rounds = 2}},
    };
    // Compares the members that the text carries, so others cannot make the results differ.
    const auto carried = [](const EngineResult& r) {
        return std::tuple(r.points, r.rounds, r.metImaginary, r.error, r.cellSize);
    };
    for (const auto& [mode, text, result] : cases) {
        EXPECT_EQ(writeReply(result, mode), text);
        EXPECT_EQ(carried(readReply(text, mode).value()), carried(result)) << text;
    }
}

TEST(RemoteReply, LeavesOutPointsThatAreNotFinite) {
    // Only {1, 2} is finite throughout and stays. The NAN in the cell size does no harm, since a
    // Plane trailer has no z.
    const EngineResult result{.points = {{NAN, 1}, {1, 2}, {1, INFINITY}, {1, 2, 0, {NAN}}}, .cellSize = {1, 1, NAN}};
    EXPECT_EQ(writeReply(result, GraphMode::Plane), "1#2#0#0#0#0#0#1#1");
}

TEST(RemoteReply, AFieldIsTheNumberAtItsStart) {
    const EngineResult result = readReply(" 1.5px#?#2#3#3.9#0#0#1#2\r\n", GraphMode::Plane).value();
    EXPECT_EQ(result.points.at(0).x, 1.5);
    EXPECT_TRUE(std::isnan(result.points.at(0).y));
    EXPECT_EQ(result.rounds, 3);
    EXPECT_EQ(result.cellSize.y, 2);
}

TEST(RemoteReply, IsBadUnlessItIsWholePointsAndATrailer) {
    // Five fields form a Plane trailer, and those before it must divide by four: seven fields
    // leave two over. Other texts have the right number of fields but an unusable trailer value,
    // or no number at the very start.
    for (const char* text : {"", "500 Internal Server Error", "3#0#0#1", "3#0#0#1#1#", "1#2#3#0#0#1#1", "3#0#0#1#",
                             "3#0#oops#1#1", "3#0#7#1#1", "1e9#0#0#1#1", "3#0#0#NaN#1", "<p>#2#1#2#3#0#0#1#1"}) {
        EXPECT_FALSE(readReply(text, GraphMode::Plane)) << text;
    }
    // Good for Plane as four plus five fields; Space needs six for the trailer, which leaves half
    // a point.
    EXPECT_FALSE(readReply("1#2#1#2#3#0#0#1#1", GraphMode::Space));
}

}  // namespace
}  // namespace qx
