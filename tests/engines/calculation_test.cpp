/*
 * Checks the calculator's plain results: the text of a value, and the error when there is none.
 * Each input goes through the parser first, and callFor throws if the parser refuses it.
 */
#include <gtest/gtest.h>

#include "engines/equation_call.h"
#include "engines/fallback_engines.h"

namespace qx {
namespace {

Calculation calculate(const std::string& text) {
    return Math1D::calculate(callFor(text));
}

// Some cases fix the notation: powers group from the left, so 2^3^2 is 8^2 = 64, a leading minus
// binds before the power, and 2+3=4 yields its left side.
TEST(Calculation, GivesAValueThatCanBeEnteredAgain) {
    const std::pair<const char*, const char*> cases[] = {
        {"2+3*4", "14"},     {"0.1+0.2", "0.3"},        {"8-2-1", "5"},
        {"8/4/2", "1"},      {"2^3^2", "64"},           {"-3^2", "9"},
        {"-(3^2)", "-9"},    {"log[2]8", "3"},          {"In(e)", "1"},
        {"(-8)^(2/3)", "4"}, {"sin30Deg", "0.5"},       {"csc30Deg+1", "3"},
        {"acot1*4/π", "1"},  {"ι|2-5|-7ι", "4"},        {"2π", "6.28318530717959"},
        {"2+3=4", "5"},      {"15*10^20", "1.5*10^21"}, {"0-1/10^7", "-1*10^(-7)"},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(calculate(text).text, value) << text;
        EXPECT_EQ(calculate(value).text, value);
    }
}

TEST(Calculation, FailsWithoutAFiniteValue) {
    for (const char* text : {"1/0", "0/0", "In(0-1)+1", "(-4)^.5", "()", "log2"}) {
        EXPECT_EQ(calculate(text).error, EvalErrorCode::Irreducible) << text;
        EXPECT_EQ(calculate(text).text, "") << text;
    }
    // A lone "Deg" has no function to use it up, which is a different error from an operation that
    // fails.
    EXPECT_EQ(calculate("30Deg").error, EvalErrorCode::LeftoverValues);
    EXPECT_TRUE(calculate("(-4)^.5").metImaginary);
}

}  // namespace
}  // namespace qx
