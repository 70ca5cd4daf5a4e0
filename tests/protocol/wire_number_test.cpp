/*
 * Checks number writing at the sizes where the notation changes, then on many random values.
 */
#include "protocol/wire_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "base/number_text.h"

namespace qx {
namespace {

std::string wireText(double value) {
    std::string text;
    appendNumber(text, value);
    return text;
}

TEST(WireNumber, ChangesNotationAtTheRightSizes) {
    // 0x1p60 is 1152921504606846976; the text keeps the digits that identify the double and fills
    // up with zeros.
    const std::pair<double, const char*> cases[] = {
        {-0.0, "0"},     {50, "50"},   {-0.000001, "-0.000001"}, {1e-7, "1e-7"}, {0x1p60, "1152921504606847000"},
        {1e21, "1e+21"}, {NAN, "NaN"}, {-INFINITY, "-Infinity"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(wireText(value), text);
}

TEST(WireNumber, IsTheShortestTextAndReadsBackToTheLastBit) {
    // The fixed seed repeats the same values in each run.
    std::mt19937_64 random(1);
    // Spans both changes of notation, at 1e-6 and 1e21.
    std::uniform_real_distribution<double> exponent(-9, 23);
    for (int i = 0; i < 100'000; ++i) {
        const double value = std::pow(10, exponent(random)) * (i % 2 == 0 ? 1 : -1);
        ASSERT_EQ(wireText(value), shortestText(value));
        ASSERT_EQ(finiteNumber(wireText(value)), value);
    }
}

}  // namespace
}  // namespace qx
