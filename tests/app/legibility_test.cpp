/*
 * Judges by pixels whether texts can be read and have the right colours. contrastOf and inkOf both
 * compare a text's place with and without its letters, taking the pixels that differ for letters.
 * The other tests probe fixed places of the window or search the list of shown texts, and the last
 * one plots an equation taken from the examples page.
 */
#include <map>

#include "app/scenario.h"

namespace qx {
namespace {

// The relative luminance of WCAG, from 0 for black to 1 for white: the sRGB channels are made
// linear before they are weighted.
double luminance(const QColor& colour) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

/// The contrast ratio that most pixels of a text's letters have to what lies behind them.
double contrastOf(User& user, const QString& text) {
    const auto [written, blank] = picturesOf(user, user.shownText(text));
    std::map<long, int> pixelsByTenths;
    for (int y = 0; y < written.height(); ++y) {
        for (int x = 0; x < written.width(); ++x) {
            if (written.pixel(x, y) == blank.pixel(x, y)) continue;
            const double ratio = (luminance(written.pixel(x, y)) + 0.05) / (luminance(blank.pixel(x, y)) + 0.05);
            // The larger of the ratio and its inverse serves light letters on dark and dark on
            // light alike. Ratios are counted in tenths, 4.53 under 45, so that the commonest one
            // decides and not the blended pixels at the letters' edges.
            ++pixelsByTenths[std::lround(10 * std::max(ratio, 1 / ratio))];
        }
    }
    const auto commonest = std::ranges::max_element(pixelsByTenths, {}, [](const auto& row) { return row.second; });
    // Without a differing pixel the answer is 1, the contrast of a colour with itself, which fails
    // any demand for 3.
    return commonest == pixelsByTenths.end() ? 1 : static_cast<double>(commonest->first) / 10;
}

TEST(Legibility, CaptionsOnBlueStandOutByThreeToOne) {
    User user;
    user.enter("Y=X");
    EXPECT_GE(contrastOf(user, "∫y'"), 3);
    user.use(at::kData);
    for (const char* text : {"Potential Error", "0.020000", "x", "y"}) EXPECT_GE(contrastOf(user, text), 3) << text;
}

TEST(Legibility, TheWarningMarkLeavesTheFirstCharacterFree) {
    User user;
    // Home brings the start of the equation into view for the count, and End puts the caret back
    // so that the next keys are appended. Both counts thus see the same first characters.
    const auto inkOfTheStart = [&] {
        user.key(Qt::Key_Home);
        const int ink =
            countIn(user, {12, 165, 150, 70}, [](const QColor& colour) { return colour == QColor(0x333333); });
        user.key(Qt::Key_End);
        return ink;
    };
    user.keyIn("(X+1)=Y");
    ASSERT_EQ(user.state()["warning"], false);
    const int uncovered = inkOfTheStart();

    // Faulty, and so long that the field has to scroll back to its start.
    user.keyIn(QString("+X").repeated(30) + "+");
    ASSERT_EQ(user.state()["warning"], true);
    EXPECT_EQ(inkOfTheStart(), uncovered);
}

TEST(Legibility, TheRangesOfSpaceAreClearOfTheBoxAndNeverSetSmaller) {
    User user;
    user.switchMode(GraphMode::Space);
    user.enter("Z=X");
    const auto isEdge = [](const QColor& colour) { return colour.red() > 150; };
    EXPECT_TRUE(showsNear(user, {700, 390}, isEdge));
    EXPECT_FALSE(showsNear(user, {310, 390}, isEdge)) << "between the bounds of y";

    EXPECT_TRUE(user.sees("-4"));
    user.use(at::kZoomIn);
    // Zooming in divides the bounds by the root of 2, and 4 / 1.4142 is 2.8284. The match is
    // exact, so a bound shown with fewer digits would not be counted.
    EXPECT_EQ(std::ranges::count(user.texts(), QString("-2.8284"), &ShownText::text), 3);
}

TEST(Legibility, ArabicHeadingsAndTheNoteBeginAtTheRight) {
    User user({}, "ar");
    user.use(at::kAbout);
    const auto label = [&](const char* key) { return user.shownText(user.app().ui.wording.text(key)); };
    // Goes from the right edge of the box to the left and returns the first column with ink, where
    // a text read from right to left begins. Testing green finds the dark letters and the red ones
    // alike. A text without ink gives 0, far from the others.
    const auto beginning = [&](const char* key) {
        const QRect box = label(key).box.toRect();
        const QImage& window = user.shot();
        for (int x = box.right(); x > box.left(); --x) {
            for (int y = box.top(); y < box.bottom(); ++y) {
                if (qGreen(window.pixel(x, y)) < 128) return x;
            }
        }
        return 0;
    };
    for (const char* key : {"fText4", "fText", "fTex2cde"})
        EXPECT_NEAR(beginning(key), beginning("fText18cde"), 6) << key;
    // In a line that runs from right to left, what follows stands further left, so fText2 must end
    // before the box of fText starts.
    EXPECT_LE(label("fText2").box.right(), label("fText").box.left());
}

/// The colour of a text's letters: that of its letters' pixel that lies farthest from what stands behind it.
QColor inkOf(User& user, const ShownText& shown) {
    const auto [written, blank] = picturesOf(user, shown);
    // The sum over the channels: 0xDD0000 on white is 34 + 255 + 255 = 544 away, and a pixel half
    // covered by the letter only about 272. The farthest pixel therefore shows the ink unblended.
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    QColor ink;
    // Starting at 0 lets only differing pixels count; if there are none, the colour returned is an
    // invalid QColor.
    int farthest = 0;
    for (int y = 0; y < written.height(); ++y) {
        for (int x = 0; x < written.width(); ++x) {
            const int away = distance(written.pixelColor(x, y), blank.pixelColor(x, y));
            if (away > farthest) std::tie(ink, farthest) = std::pair(written.pixelColor(x, y), away);
        }
    }
    return ink;
}

void expectInk(User& user, const ShownText& shown, QRgb expected) {
    const QColor ink = inkOf(user, shown);
    const QColor wanted(expected);
    EXPECT_TRUE(alike(ink, wanted, 11)) << shown.text.toStdString() << ": " << ink.name().toStdString()
                                        << " in place of " << wanted.name().toStdString();
}

/// The help pages write in 0x222222, mark the note in red and their links and notes in blue, in every language; a
/// link turns yellow while a finger is on it, and blue again when it leaves.
TEST(HelpPages, EachTextHasTheInkOfItsRole) {
    constexpr QRgb kText = 0x222222;
    constexpr QRgb kRed = 0xDD0000;
    constexpr QRgb kBlue = 0x0000DD;
    const struct {
        QPointF menuEntry;
        const char* key;
        QRgb ink;
    } cases[] = {
        {at::kAbout, "fText", kRed},
        {at::kAbout, "fText2", kText},
        {at::kAbout, "fText4", kText},
        {at::kAbout, "fTex2cde", kText},
        {at::kCalculusHelp, "calText0", kText},
        {at::kCalculusHelp, "calText3", kBlue},
        {at::kCalculusHelp, "calText444b", kBlue},
        {at::kCalculusHelp, "calText444", kBlue},
    };
    for (const char* language : {"en", "de", "ar"}) {
        SCOPED_TRACE(language);
        User user({}, language);
        // Each case opens its page and closes it again, so none depends on the one before.
        for (const auto& [menuEntry, key, ink] : cases) {
            user.use(menuEntry);
            expectInk(user, user.shownText(user.app().ui.wording.text(key)), ink);
            user.use(at::kHelpClose);
        }

        user.use(at::kCalculusHelp);
        const ShownText link = user.shownText(user.app().ui.wording.text("calText3"));
        const QPointF onLink = link.box.center();
        user.press(onLink);
        user.frames(1);
        // Checked while the finger is still down, as the colour lasts only that long.
        expectInk(user, link, 0xFAFA0A);
        // The finger slides off, and the page scrolls no further than that.
        user.move(onLink + QPointF(0, 60));
        user.release(onLink + QPointF(0, 60));
        user.frames(User::kSettleFrames);
        // The text is looked up anew, because the slide may have scrolled it away from the box
        // found earlier.
        expectInk(user, user.shownText(link.text), kBlue);
    }
}

TEST(HelpPages, TheExampleNamedConeIsOne) {
    User user;
    user.use(at::kExamples);
    const std::vector<ShownText> shown = user.texts();
    // The equation is the text listed right after the name. If "Cone" is missing, the index lies
    // past the end and at() throws.
    QString equation = shown.at(std::ranges::find(shown, QString("Cone"), &ShownText::text) - shown.begin() + 1).text;
    user.use(at::kHelpClose);
    user.switchMode(GraphMode::Space);
    user.enter(equation.remove(' '));

    const std::vector<PointRecord> points = finitePoints(user);
    // Keeps the loop below from passing on a handful of points or none.
    ASSERT_GT(points.size(), 100U);
    // On this cone the height equals the distance from the axis, above and below: at x = 1.2 and y
    // = 1.6, |z| must lie within 0.3 of 2.
    for (const PointRecord& p : points) ASSERT_NEAR(std::abs(p.z), std::hypot(p.x, p.y), 0.3);
}

}  // namespace
}  // namespace qx
