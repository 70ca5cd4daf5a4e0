#include "platform/text_field.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "platform/stage.h"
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

TEST(TextField, IsEditedWithPointerKeysAndClipboardUnderItsRestriction) {
    Stage stage({300, 100});
    auto& field = stage.root().add<TextField>({}, QSizeF(300, 40), TextFormat{20}, "1234", TextFlow::Clipped);
    field.makeEditable([](QChar c) { return c.isDigit() ? std::optional(c) : std::nullopt; });
    const auto key = [&](Qt::Key code, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
        stage.textInput().key(QKeyEvent(QEvent::KeyPress, code, modifiers, text));
    };

    // A digit of this size is 11.1 wide, behind a margin of 2.
    stage.press({13, 10});
    stage.move({35, 10});
    stage.release({35, 10});
    key(Qt::Key_A, {}, "a");
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "14");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "23");

    QGuiApplication::clipboard()->setText("7 or 8");
    key(Qt::Key_End);
    key(Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_Left);
    key(Qt::Key_Backspace);
    key(Qt::Key_Home);
    key(Qt::Key_Backspace);
    key(Qt::Key_Delete);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_9, {}, "9");
    EXPECT_EQ(field.text(), "98");
}

}  // namespace
}  // namespace qx
