/*
 * Checks what the back key, the other keys and a paste do to an equation's text. For the first
 * two, text and caret travel together as one string with a mark in it, which from splits and shown
 * joins again.
 */
#include "equation/text_edits.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace qx {
namespace {

// "_" stands for the caret.
EditedText from(QString text) {
    // The position has to be read before remove takes the mark out of the text.
    const int caret = static_cast<int>(text.indexOf('_'));
    return {text.remove('_'), caret};
}

QString shown(EditedText edited) {
    return edited.text.insert(edited.caret, '_');
}

TEST(TextEdits, BackRemovesAWholeWordOrOneCharacter) {
    // A caret within a word removes all of it, as in co_s, but asin_ loses just its sin and
    // log[10]_ just the bracket.
    const std::pair<const char*, const char*> cases[] = {
        {"Y=2sin_(X)", "Y=2_(X)"}, {"co_s(X)", "_(X)"}, {"30Deg_>=Y", "30_>=Y"}, {"X<_=1", "X_1"},  {"asin_", "a_"},
        {"log[10]_", "log[10_"},   {"2π_", "2_"},       {"_sin", "_sin"},        {"cos_ec", "co_"}, {"I_nX", "_X"},
    };
    for (const auto& [before, after] : cases) EXPECT_EQ(shown(deleteBack(from(before))), after) << before;
}

TEST(TextEdits, KeysInsertAtTheCaretAndNumbersEndAtTenDigits) {
    EXPECT_EQ(shown(insertKey(from("Y=_X"), "log[10]")), "Y=log[10]_X");
    EXPECT_EQ(shown(insertKey(from("_[2]X"), "log[10]")), "log_[2]X");

    // The limit applies to the unbroken run of digits on both sides of the caret: 12345_67890 is
    // full, while a decimal point starts a new run.
    const std::pair<const char*, const char*> digits[] = {
        {"123456789_", "1234567895_"},    {"1234567890_", "1234567890_"},
        {"12345_67890", "12345_67890"},   {"1234567890._", "1234567890.5_"},
        {"1234567890_X", "1234567890_X"}, {"_0.333333333333333", "5_0.333333333333333"}};
    for (const auto& [before, after] : digits) EXPECT_EQ(shown(insertKey(from(before), "5")), after);
}

TEST(TextEdits, APasteIsTakenWholeOrNotAtAll) {
    // Whitespace, line breaks included, is dropped and small x and y become capitals.
    const std::pair<const char*, const char*> taken[] = {{"x = cos((y^2 +\r\n\tZ^2)^.5)", "X=cos((Y^2+Z^2)^.5)"},
                                                         {"asecπ <= ι|e|ι", "asecπ<=ι|e|ι"},
                                                         {"log[2]In30Deg>=!", "log[2]In30Deg>=!"}};
    for (const auto& [pasted, text] : taken) EXPECT_EQ(pastable(pasted, GraphMode::Plane).value_or("refused"), text);
    for (const char* pasted : {"Y=sqrt(X)", "Y=lnX", "Y=SinX", "Y=sinhX", "X<1", "1,5", "2E5", "X²", "X−1", "Y=si"}) {
        EXPECT_FALSE(pastable(pasted, GraphMode::Plane)) << pasted;
    }
    // Plane accepts <= in the cases above; Space refuses it.
    EXPECT_FALSE(pastable("Z<=X", GraphMode::Space));
}

}  // namespace
}  // namespace qx
