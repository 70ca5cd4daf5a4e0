// Where labels stand in the places that they are given: centred, or at the end of their line.

#include "app/scenario.h"

namespace qx {
namespace {

/// The box of the letters of a text, as the window shows them.
QRectF lettersOf(User& user, const ShownText& shown) {
    const TextPictures pictures = picturesOf(user, shown);
    QRect letters;
    for (int y = 0; y < pictures.blank.height(); ++y) {
        for (int x = 0; x < pictures.blank.width(); ++x) {
            if (pictures.written.pixel(x, y) != pictures.blank.pixel(x, y)) letters |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(letters).translated(shown.box.topLeft());
}

TEST(LabelPlaces, TheTablesPageLabelAndHeadersStandInTheMiddleOfTheirPlaces) {
    User user;
    user.use(at::kData);
    // The panel stands at x 390 of the page at 3.05 times its size: the label's box is 70 by 20 at (120, 535), and the
    // three headers are 60 wide from (10, 45) on.
    const struct {
        QString text;
        QPointF middle;
    } labels[] = {{"1 / 1", {390 + 3.05 * 155, 3.05 * 545}},
                  {"x", {390 + 3.05 * 40, 3.05 * 57.5}},
                  {"y", {390 + 3.05 * 100, 3.05 * 57.5}},
                  {"∫x'", {390 + 3.05 * 160, 3.05 * 57.5}}};
    for (const auto& [text, middle] : labels) {
        const QPointF shown = lettersOf(user, user.shownText(text)).center();
        // Along the line exactly, and across it within the habits of the typeface.
        EXPECT_NEAR(shown.x(), user.inWindow(middle).x(), 3) << text.toStdString();
        EXPECT_NEAR(shown.y(), user.inWindow(middle).y(), 8) << text.toStdString();
    }
}

TEST(LabelPlaces, TheVersionEndsAtTheRightOfItsLineUnderTheTitle) {
    for (const char* language : {"en", "de"}) {
        User user({}, language);
        const ShownText version = user.shownText(user.app().ui.wording.text("version"));
        // Its line runs from x 270 to 870 of the page.
        EXPECT_NEAR(lettersOf(user, version).right(), user.inWindow({870, 0}).x(), 4) << language;
    }
}

}  // namespace
}  // namespace qx
