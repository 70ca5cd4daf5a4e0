/*
 * Checks the text forms of tokens, token counts and odd-root exponents, where a changed letter,
 * order or digit would count as an error.
 */
#include <gtest/gtest.h>

#include "engines/equation_call.h"
#include "engines/odd_roots.h"

namespace qx {
namespace {

TEST(WireText, TokensKeepTheirSpelling) {
    for (const char* text : {"X",     "Y",    "Z",   "Deg",   "(sin", "(cos", "(tan",     "(asin",    "(acos",
                             "(atan", "(log", "(In", "Abs",   "Abs2", "^",    "/",        "*",        "+",
                             "-",     "-1",   "2.5", "1e+21", "1e-7", "NaN",  "Infinity", "-Infinity"}) {
        EXPECT_EQ(tokenText(tokenFromText(text).value()), text);
    }
    for (const char* text : {"", "(", ")", "outEnd", "1x", "sin", " 1"}) EXPECT_FALSE(tokenFromText(text)) << text;
}

TEST(WireText, CountsAreInRequestOrder) {
    // X, Y and Z occur 1, 2 and 3 times and ^ / * + - occur 1 to 5 times, so that swapped counts
    // would show. The 15 and the 6 at the end equal the sums of these two groups.
    const TokenCounts counts = countTokens(callFor("0=sin(XDeg)^2/Y/(|Y|)*Z*Z*Z+1+1+1+1-1-1-1-1-1").right.tokens);
    EXPECT_EQ(counts, (TokenCounts{{1, 2, 3, 0, 0, 2, 1, 2, 3, 4, 5, 15, 6}}));
}

TEST(WireText, OddRootsHaveEightDigits) {
    // Denominators 3, 5, 7 and 9 have 2 + 4 + 6 + 8 = 20 proper fractions, in that order: index 2
    // is 1/5 and index 19 is 8/9.
    const std::vector<std::string> texts = oddRootTexts();
    ASSERT_EQ(texts.size(), 20);
    EXPECT_EQ(texts[1], "0.66666667");
    EXPECT_EQ(texts[2], "0.20000000");
    EXPECT_EQ(texts[19], "0.88888889");
    for (const std::string& text : texts) EXPECT_TRUE(oddRootSign(std::stod(text))) << text;
}

}  // namespace
}  // namespace qx
