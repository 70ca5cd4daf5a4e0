#include "platform/text_field.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "support/qt_printers.h"

namespace qx {
namespace {

/// The text of each line of `block`, from the top down.
QStringList linesOf(const TextBlock& block, const QString& text) {
    QStringList lines{""};
    for (int at = 0; at < text.size(); ++at) {
        if (at > 0 && block.caretAt(at).y() > block.caretAt(at - 1).y()) lines << "";
        lines.back() += text[at];
    }
    return lines;
}

TEST(TextField, TellsWhenTextIsCutOffOrAGlyphIsMissing) {
    const auto fits = [](const QString& text, TextFlow flow) { return TextField({100, 40}, {14}, text, flow).fits(); };
    EXPECT_TRUE(fits("π∫ 한국어 ไทย", TextFlow::Clipped));
    EXPECT_FALSE(fits("a snowman: ☃", TextFlow::Line));
    EXPECT_FALSE(fits("wider than its box by far", TextFlow::Clipped));
    EXPECT_TRUE(fits("wider than its box by far", TextFlow::Line));
    EXPECT_FALSE(fits(QString("word ").repeated(100), TextFlow::Paragraph));
}

TEST(TextBlock, ArabicRunsLeftwardsFromTheTopLine) {
    const QString text = "العربية العربية العربية العربية";
    const TextBlock block(text, {14}, {}, {120, 60}, TextFlow::Paragraph);
    EXPECT_GT(block.caretAt(1).x(), block.caretAt(5).x());
    EXPECT_GT(block.caretAt(5).x(), block.caretAt(10).x());
    EXPECT_LT(block.caretAt(1).y(), block.caretAt(static_cast<int>(text.size()) - 1).y());
    EXPECT_TRUE(block.hasAllGlyphs());
}

TEST(TextBlock, APlainTextThatSurelyFitsIsAsTallUnshapedAsShaped) {
    const struct {
        QString text;
        bool told;  ///< Whether its height must be known without shaping it.
    } cases[] = {{"X^2+Y^2=4", true},
                 {"January_19_2016_7:40\nX^2+Y^2+3X-2Y=0", true},
                 {"WWWWWWWWWWWWW\nmmmmmmmmmmmmm\n%%%%%%%%%%%%%", true},
                 {"(X^2+Y^2-81)*((|X|-4)^2+(Y-4)^2-2)*(4X^2+Y^2-4)*(X^2+10(Y+5)^2-9)=0", false},
                 {"sin(π)", false},
                 {"العربية", false}};
    const Fonts fonts;
    for (const Typeface typeface : {Typeface::Standard, Typeface::Equation, Typeface::Japanese}) {
        for (const Weight weight : {Weight::Plain, Weight::Bold}) {
            const TextFormat format{.size = 22, .weight = weight, .typeface = typeface, .indent = 4};
            for (const auto& [text, told] : cases) {
                const auto height = TextBlock::plainHeight(fonts, text, format, 400);
                EXPECT_EQ(height.has_value(), told) << text.toStdString();
                if (!height) continue;
                // What a layout finds, to the rounding of its sums.
                const TextBlock block(text, format, {}, {400, 60}, TextFlow::Wrapped);
                EXPECT_TRUE(block.fitsBox()) << text.toStdString();
                EXPECT_EQ(block.shrink(), 1) << text.toStdString();
                EXPECT_NEAR(*height, block.height(), 1e-9) << text.toStdString();
            }
        }
    }
}

TEST(TextBlock, APlainTextIsToldUnshapedAlmostAsLongAsItsLayoutFitsAndNoLonger) {
    // Longer and longer beginnings of a row's text. Told from the advances of the letters of its own face and weight,
    // a beginning's height is known unshaped only while its layout fits at full size, and that to within a letter of
    // where the advances' slack for kerning and rounding, a twentieth, ends.
    const QString text = QString("Quorbitanix_January_19_2016:(X^2+Y^2)*sin(X)-4=0").repeated(4);
    constexpr double kWidth = 400;
    constexpr double kSlack = 1.05;
    const Fonts fonts;
    for (const Typeface typeface : {Typeface::Standard, Typeface::Equation, Typeface::Japanese}) {
        for (const Weight weight : {Weight::Plain, Weight::Bold}) {
            SCOPED_TRACE(testing::Message()
                         << "typeface " << static_cast<int>(typeface) << ", weight " << static_cast<int>(weight));
            const TextFormat format{.size = 10, .weight = weight, .typeface = typeface, .indent = 4};
            int told = 0;
            int fitting = 0;
            for (int length = 1; length <= text.size(); ++length) {
                const QString beginning = text.left(length);
                if (TextBlock::plainHeight(fonts, beginning, format, kWidth)) told = length;
                if (fitting < length - 1) continue;
                const TextBlock block(beginning, format, {}, {kWidth, 60}, TextFlow::Wrapped);
                if (block.fitsBox() && block.shrink() == 1) fitting = length;
            }
            ASSERT_LT(fitting, text.size());
            EXPECT_LE(told, fitting);
            EXPECT_NEAR(told, fitting / kSlack, 1.5);
        }
    }
}

TEST(TextBlock, AWrappedFormulaIsSetSmallerAndThenBrokenBehindAnOperator) {
    const QRegularExpression behindOperator("([*/=]|[^(][-+])$");
    const struct {
        QString text;
        int lines;  ///< At least.
        bool atOperators;
    } cases[] = {{"X^2+Y^2=4", 1, true},
                 {"X^2+Y^2+3X-2Y+5X=0", 1, true},
                 {"(X^2+Y^2-81)*((|X|-4)^2+(Y-4)^2-2)*(4X^2+Y^2-4)*(X^2+10(Y+5)^2-9)=0", 3, true},
                 {"Y=" + QString("X*(-12)+").repeated(8) + "X", 3, true},
                 {"X=" + QString("1234567890").repeated(6), 3, false}};
    for (const auto& [text, least, atOperators] : cases) {
        const TextBlock block(text, {20}, {}, {200, 10}, TextFlow::Wrapped);
        EXPECT_TRUE(block.fitsBox()) << text.toStdString();
        EXPECT_GE(block.shrink(), 0.6) << text.toStdString();
        const QStringList lines = linesOf(block, text);
        EXPECT_GE(lines.size(), least) << text.toStdString();
        EXPECT_EQ(lines.size() > 1, block.shrink() < 0.8) << text.toStdString();
        EXPECT_GT(block.height(), lines.size() * 20 * 0.6);
        for (const QString& line : lines.first(lines.size() - 1)) {
            EXPECT_TRUE(!atOperators || line.contains(behindOperator)) << line.toStdString();
        }
    }
}

TEST(TextBlock, AWrappedFormulaKeepsEachSignWithItsNumberAndEachFunctionWithItsArgument) {
    // Operators stand close enough for every line to end behind one, so no line needs to be cut anywhere.
    const QString texts[] = {"Y=" + QString("X*-12+").repeated(8) + "X", "Y=" + QString("X/-7^-2+").repeated(8) + "X",
                             "Y=" + QString("sin(X)*cos(X)+").repeated(6) + "X",
                             "Y=" + QString("2*tan(X)-log(-3X)/").repeated(5) + "X"};
    // A sign behind an operator or an opening bracket left at the end of a line, or a line that ends inside a name or
    // between a name and its bracket.
    const QRegularExpression torn(R"([-+*/^=(][-+]$|[a-z]$)");
    for (const QString& text : texts) {
        const TextBlock block(text, {20}, {}, {200, 10}, TextFlow::Wrapped);
        ASSERT_TRUE(block.fitsBox()) << text.toStdString();
        const QStringList lines = linesOf(block, text);
        EXPECT_GE(lines.size(), 3) << text.toStdString();
        for (const QString& line : lines) EXPECT_FALSE(line.contains(torn)) << line.toStdString();
    }
}

}  // namespace
}  // namespace qx
