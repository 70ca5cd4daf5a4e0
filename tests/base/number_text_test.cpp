/*
 * Checks how numbers become text and how text becomes a number, by tables of pairs run through one
 * function at a time. The rows sit on the borders where the form changes: the switch to an
 * exponent, rounding ties, negative zero, infinity and NaN. The tests share nothing but the row
 * type and can run in any order.
 */
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qx {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Four tests turn value into text; the last one reads text and expects value.
struct Case {
    double value;
    const char* text;
};

// Plain digits reach down to 1e-6 and up to just below 1e21. Negative zero loses its sign.
TEST(NumberText, ShortestReadsBackAndIsExponentialOnlyAtTheExtremes) {
    const Case cases[] = {{4, "4"},
                          {-4.3, "-4.3"},
                          {std::sqrt(8), "2.8284271247461903"},
                          {-0.0, "0"},
                          {1e20, "100000000000000000000"},
                          {1e21, "1e+21"},
                          {1e-6, "0.000001"},
                          {1.5e-7, "1.5e-7"},
                          {-kInfinity, "-Infinity"},
                          {std::nan(""), "NaN"}};
    for (const Case& c : cases) EXPECT_EQ(shortestText(c.value), c.text);
}

TEST(NumberText, FiveDigitsKeepTheirZerosAndRoundTiesUp) {
    // 12344.5 is a tie and goes up to 12345. 99999.5 goes up to 100000, which has six digits, so
    // the exponent form takes over.
    const Case cases[] = {{4, "4.0000"},          {-0.4, "-0.40000"},  {-0.0, "0.0000"},       {12.5, "12.500"},
                          {12345, "12345"},       {12344.5, "12345"},  {99999.5, "1.0000e+5"}, {123456, "1.2346e+5"},
                          {1e-6, "0.0000010000"}, {1e-7, "1.0000e-7"}, {kInfinity, "Infinity"}};
    for (const Case& c : cases) EXPECT_EQ(fiveDigitText(c.value), c.text);
}

// -0.125 is exact in binary and thus a true tie; it goes away from zero, to -0.13.
TEST(NumberText, FixedHasItsDecimalsUnlessTheNumberIsHuge) {
    const Case cases[] = {
        {2, "2.00"}, {-0.125, "-0.13"}, {1e20, "100000000000000000000.00"}, {1e300, "1e+300"}, {std::nan(""), "NaN"}};
    for (const Case& c : cases) EXPECT_EQ(fixedText(c.value, 2), c.text);
}

// The form depends on the rounded number: 9.999999999999999e20 has sixteen digits, becomes 10^21
// at fifteen, and so needs the power.
TEST(NumberText, CalculatorTextHasFifteenDigitsAndNoLetter) {
    const Case cases[] = {{0.1 + 0.2, "0.3"},
                          {-2.0 / 3, "-0.666666666666667"},
                          {-0.0, "0"},
                          {1200, "1200"},
                          {1234567890123456789.0, "1234567890123460000"},
                          {1e20, "100000000000000000000"},
                          {9.999999999999999e20, "1*10^21"},
                          {1.5e21, "1.5*10^21"},
                          {1e-6, "0.000001"},
                          {-1e-7, "-1*10^(-7)"}};
    for (const Case& c : cases) EXPECT_EQ(calculatorText(c.value), c.text);
}

TEST(NumberText, LeadingNumberStopsAtTheFirstForeignCharacter) {
    // An exponent counts only with digits behind it, so "2e" gives 2.
    const Case cases[] = {{1.2, "1.2.3"}, {-0.5, " \n-.5#1"}, {5, "5."}, {1e-7, "1e-7x"}, {2, "2e"}, {0, "0x10"}};
    for (const Case& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << c.text;
    // NaN is unequal to itself, hence isnan in place of a comparison.
    for (const char* text : {"", " ", "-", ".", "<html>", "NaN"}) EXPECT_TRUE(std::isnan(leadingNumber(text))) << text;
}

}  // namespace
}  // namespace qx
