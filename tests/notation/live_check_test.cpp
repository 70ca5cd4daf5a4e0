/*
 * Checks which texts the check made during typing accepts, from unfinished sides to brackets,
 * operators, functions and broken words. Cases are packed into strings split at spaces, so texts
 * that contain spaces are tested separately.
 */
#include "notation/live_check.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qx {
namespace {

/// `texts` are separated by spaces.
void expectVerdict(bool isWellFormed, const std::string& texts) {
    std::istringstream stream(texts);
    for (std::string text; stream >> text;) EXPECT_EQ(checkSyntax(text), isWellFormed) << text;
}

TEST(LiveCheck, DoesNotMindEmptySidesOrSpaces) {
    for (const char* text : {"", "=", "X=", "X<=", "s in X"}) EXPECT_TRUE(checkSyntax(text)) << text;
}

TEST(LiveCheck, PairsBracketsAndBarsOnEachSide) {
    expectVerdict(true, "|X|  ιXι  2|X|  |X|2  |-X|  ι-Xι  -|X|  -ιXι  |X|-1  |X||Y|  |X-ιYι|  X)(");
    // (X=Y) balances as a whole, but neither side does by itself.
    expectVerdict(false, "(X  [X  X)  ()  csc()  (X=Y)  ))((  X*Y)+(2  |X  ιX  |X|ι  |X=Y|");
}

TEST(LiveCheck, WantsOperandsAroundOperators) {
    // A minus may open a side or a bracket but not follow another operator, hence X*(-Y) here and
    // X*-Y below.
    expectVerdict(true, "-X  X=-Y  X*(-Y)  2^(-3)  X+>=Y  !X  1..2  2π  eX  X^e");
    expectVerdict(false, "X+  X+=Y  (X+)  [X-]  log[-2]X  +X  X*-Y  |X|+1  -Deg  Y=X=2  X<Y  X>Y");
}

TEST(LiveCheck, WantsAnArgumentAfterEachFunction) {
    expectVerdict(true, "log[10]X  log[2](-X)  logX  log  InX  In[2]  In|X|  Inπ  sinπ  sin30Deg  sin(sinX)  acosX");
    expectVerdict(true, "sin(X)sin(X)  sin(|X|)  csc(|X|)  csc(cscX)  cot30Deg+1  csc30Deg(X)  cscXDeg2  asec2");
    expectVerdict(false, "log[10]  log[2]-X  log[2]X+[3]  log[]X  In  Ine  sin  sine  cos-X  sin|X|  sinιXι");
    expectVerdict(false, "csc|X|  csce  csccscX  cossinX  log[2]sinX");
}

TEST(LiveCheck, WantsBracketsBetweenASignAndAFunction) {
    // -cscX passes where -sinX does not: the parser rewrites csc as a bracketed reciprocal, so the
    // sign ends up before a bracket.
    expectVerdict(true, "-(sinX)  -cscX  ι|-sinX|ι");
    expectVerdict(false, "-sinX  -InX  |-sinX|");
}

TEST(LiveCheck, MarksBrokenWords) {
    expectVerdict(false, "a  aX  De  Dg  coX  l2og[2]X");
}

}  // namespace
}  // namespace qx
