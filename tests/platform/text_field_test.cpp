#include "platform/text_field.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace qx {
namespace {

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

}  // namespace
}  // namespace qx
