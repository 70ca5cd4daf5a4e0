/*
 * Checks the parser from text to postfix lists, along with the rewritten text in between, the
 * refusals and the verdicts. Expected lists are written as token texts joined by spaces, and an
 * operator follows its operands. The last test also runs the parsed equations through an engine,
 * since some texts parse well but cannot be reduced.
 */
#include "notation/parser.h"

#include <gtest/gtest.h>

#include "engines/fallback_engines.h"
#include "notation/live_check.h"

namespace qx {
namespace {

using enum GraphMode;

std::string textOf(const PostfixSide& side) {
    std::string text;
    for (const PostfixToken& token : side.tokens) text.append(text.empty() ? "" : " ").append(tokenText(token));
    return text;
}

std::string repeated(std::string_view part, int times) {
    std::string text;
    while (times-- > 0) text += part;
    return text;
}

TEST(Parser, OrdersEachSideAsPostfix) {
    // Powers group from the left, so X^3^2 is (X^3)^2. A leading minus becomes a factor of -1,
    // applied after the power in -X^2 but before it in -2^X, which is (-2)^X. A function takes
    // just the next operand: sin2X is sin(2) times X. In 1.2.3 the second point and what follows
    // it are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"X^2 + 3X", "X 2 ^ 3 X * +"},
        {"1-2*3^sin(X)+1", "1 2 3 X (sin ^ * - 1 +"},
        {"X^3^2", "X 3 ^ 2 ^"},
        {"X2Y(X+1)(Z)", "X 2 * Y * X 1 + * Z *"},
        {"-X^2", "-1 X 2 ^ *"},
        {"2^(-X^2)|-X^3|", "2 -1 X 2 ^ * ^ -1 X 3 ^ * Abs *"},
        {"-XY^2", "-1 X * Y 2 ^ *"},
        {"-2^X", "-1 2 * X ^"},
        {"-(X)^2", "-1 X 2 ^ *"},
        {"sin2X", "2 (sin X *"},
        {"cos(X)^2acosX", "X (cos 2 ^ X (acos *"},
        {"tan30DegX", "30 Deg (tan X *"},
        {"log[2](X+1)InX", "2 X 1 + (log X (In *"},
        {"ι|-X|-1ι", "-1 X * Abs 1 - Abs2"},
        {"2sin|X|", "2 X Abs (sin *"},
        {".5+1.2.3+2E+5+!", "0.5 1.2 + 2 10 5 ^ * + -1 +"},
    };
    for (const auto& [text, postfix] : cases) {
        const ParsedEquation equation = parse(std::string("Y=") + text, Plane);
        EXPECT_EQ(textOf(equation.left), "Y") << text;
        EXPECT_EQ(textOf(equation.right), postfix) << text;
    }
}

TEST(Parser, RewritesBarsReciprocalsAndConstants) {
    // The added brackets keep the meaning intact when text is replaced: 2e becomes
    // 2(2.718281828459045), a product, where bare digits would run together with the 2. Likewise a
    // reciprocal is enclosed as a whole, so the +1 after cot30Deg stays outside the fraction.
    const std::pair<const char*, const char*> cases[] = {
        {"ι|X|ι=1", "(ι(|X|)ι)=1"},
        {"csc(X)=secY", "(1/(sin(X)))=(1/(cosY))"},
        {"cot30Deg+1", "(1/(tan30Deg))+1"},
        {"acsc(2)Deg", "asin(1/((2)))Deg"},
        {"csc(cscX)=sec|Y|", "(1/(sin((1/(sinX)))))=(1/(cos(|Y|)))"},
        {"2e-secπ", "2(2.718281828459045)-(1/(cos(3.141592653589793)))"},
    };
    for (const auto& [text, rewritten] : cases) EXPECT_EQ(parse(text, Plane).rewrittenText, rewritten);
}

TEST(Parser, ReportsTheRefusalOfTheLastCheckThatFails) {
    using namespace refusals;
    // Where a text breaks several rules, one refusal has to win. X=Y=2+ also lacks an operand but
    // is reported for its equals signs, while X+=Y=2 is reported for the operand.
    const std::pair<const char*, Refusal> cases[] = {
        {"=5", kNothingToCalculate},
        {"2*(3+4", kNothingToCalculate},
        {"2)+(3", kNothingToCalculate},
        {"Z+1", kOneSideEmpty},
        {"=X", kOneSideEmpty},
        {"X=Y=2", kSeveralEqualsSigns},
        {"X=Y=2+", kSeveralEqualsSigns},
        {"X+=Y=2", kNoRightOperand},
        {"(X=Y)", kUnbalancedBrackets},
        {"Y=(X", kUnbalancedBrackets},
        {"Y=X)+(1", kMisorderedBrackets},
        {"Y=-Deg", kMisorderedBrackets},
        {"Y=|X", kUnbalancedBars},
        {"ιX=Yι", kUnbalancedBars},
        {"Y=cos-X", kArgumentNeedsBrackets},
        {"cossin2", kArgumentNeedsBrackets},
        // A text whose reading ended early is not judged by the brackets and bars that were read.
        {"Y=(cos-X)", kArgumentNeedsBrackets},
        {"Y=|cos-X|", kArgumentNeedsBrackets},
        {"ι(cos-X)ι=Y", kArgumentNeedsBrackets},
        {"Y=csc-X", kArgumentNeedsBrackets},
        {"(cos-X=Y", kArgumentNeedsBrackets},
        {"2(-sin3)", kMinusBeforeFunction},
        {"Y=|csc|", kBarAsArgument},
        {"Y=log[]X", kEmptyLogBase},
        {"Y=-sinX", kMinusBeforeFunction},
        {"Y=(-sinX)", kMinusBeforeFunction},
        {"Y=log[]", kLogWithoutArgument},
        {"Y=[3]-log[2]X", kLogWithoutArgument},
        {"Y=Ine", kLnWithoutArgument},
        {"Y=sine", kFunctionWithoutArgument},
        {"+X=Y", kNoLeftOperand},
        {"Y=|X|+1", kNoLeftOperand},
        {"Y=X^-2", kAdjacentOperators},
    };
    for (const auto& [text, refusal] : cases) {
        const ParsedEquation equation = parse(text, Plane);
        EXPECT_EQ(equation.verdict, ParseVerdict::Refused) << text;
        EXPECT_EQ(equation.refusal, refusal) << text << " gave code " << static_cast<int>(equation.refusal.code);
    }
}

TEST(Parser, DecidesByModeWhetherThereIsSomethingToEvaluate) {
    using enum ParseVerdict;
    // The same text can fare differently by mode: Z+1 and =X are refused in Plane above, but in
    // Function the first is nothing to evaluate and the second is evaluated. A text can count as a
    // calculation and still be refused, as =5 shows.
    const struct {
        const char* text;
        GraphMode mode;
        ParseVerdict verdict;
        bool isCalculation;
    } cases[] = {
        {"", Plane, NothingToEvaluate, false},
        {"Y=", Function, NothingToEvaluate, false},
        {"Z+1", Function, NothingToEvaluate, false},
        {"=X", Function, Evaluate, false},
        {"2+3", Function, Evaluate, true},
        {"=5", Space, Refused, true},
        {"2+", Space, Refused, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse(c.text, c.mode).verdict, c.verdict) << c.text;
        EXPECT_EQ(parse(c.text, c.mode).isCalculation, c.isCalculation) << c.text;
    }
}

TEST(Parser, CopesWithVeryLongAndVeryDeepTexts) {
    // Five thousand nested brackets would mean as many nested calls in a recursive reader. The
    // 10,000 nines exceed the range of a double, yet evaluate without an error. The nested sec
    // passes both the check and the parser; its error comes from the engine, which cannot reduce
    // so deep a nest.
    const std::pair<std::string, EvalErrorCode> cases[] = {
        {repeated("(", 5000) + "X" + repeated(")", 5000), EvalErrorCode::None},
        {repeated("X+", 5000) + "1", EvalErrorCode::None},
        {repeated("9", 10'000), EvalErrorCode::None},
        {repeated("sec(", 5000) + "X" + repeated(")", 5000), EvalErrorCode::Irreducible},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_TRUE(checkSyntax(text));
        const ParsedEquation equation = parse(text + "=Y", Plane);
        ASSERT_EQ(equation.verdict, ParseVerdict::Evaluate);
        EXPECT_EQ(Math2D().eval2D({equation.left, equation.right}).error, error) << text.substr(0, 8);
    }
}

}  // namespace
}  // namespace qx
