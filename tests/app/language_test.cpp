/*
 * Checks translations both through the layout, which reports fit, shrink and caret places, and
 * through the pixels of the window. Letters reduces a picture to ink and paper, lettersOf crops to
 * the ink, and fewestDifferences slides one picture over another to find where they agree best.
 * The parameterised tests run for each row of languageTable(), whose first row supplies the keys a
 * file must have. The plain tests take up single languages, and the last two keep a data directory
 * so that they can see what was stored.
 */
#include <QRegularExpression>

#include <algorithm>

#include "app/scenario.h"

namespace qx {
namespace {

/// A translation that must be set smaller than this to fit its field is too long.
constexpr double kSmallestShrink = 0.6;

/// Which pixels of a picture belong to letters, in rows.
struct Letters {
    int width = 0;
    int height = 0;
    std::vector<char> ink;

    // The rows must be pushed from top to bottom, since at() finds a pixel at y * width + x. Ink
    // is whatever is darker than mid-grey, so the pictures have to show dark letters on light
    // paper.
    explicit Letters(const QImage& picture) : width(picture.width()), height(picture.height()) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) ink.push_back(qGray(picture.pixel(x, y)) < 128);
        }
    }
    char at(int x, int y) const { return ink[static_cast<size_t>(y * width + x)]; }
    int count() const { return static_cast<int>(std::ranges::count(ink, 1)); }
};

/// The picture of a text, cut down to its letters.
QImage lettersOf(const QImage& picture) {
    const Letters letters(picture);
    QRect bounds;
    for (int y = 0; y < letters.height; ++y) {
        for (int x = 0; x < letters.width; ++x) {
            // The null rectangle united with a pixel is that pixel, so the bounds grow from
            // nothing. Without ink they stay null, and QImage::copy then returns the whole
            // picture.
            if (letters.at(x, y)) bounds |= QRect(x, y, 1, 1);
        }
    }
    return picture.copy(bounds);
}

/// The fewest pixels in which `pattern` differs, letter against paper, from some place of `picture`.
int fewestDifferences(const QImage& picture, const QImage& pattern) {
    const Letters whole(picture);
    const Letters part(pattern);
    // No place can differ in more pixels than the pattern has. This is also the answer when the
    // pattern is larger than the picture, for then the loops try no place.
    int fewest = part.width * part.height;
    for (int top = 0; top + part.height <= whole.height; ++top) {
        for (int left = 0; left + part.width <= whole.width; ++left) {
            int differences = 0;
            // A place is given up after the row in which it reaches the best count so far; the
            // surplus does no harm, as std::min drops it.
            for (int y = 0; y < part.height && differences < fewest; ++y) {
                for (int x = 0; x < part.width; ++x) differences += part.at(x, y) != whole.at(left + x, top + y);
            }
            fewest = std::min(fewest, differences);
        }
    }
    return fewest;
}

// Judges just the texts that are on show at the moment of the call, so the screen must be brought
// up first.
void expectLegible(const User& user, const Language& language) {
    for (const ShownText& shown : user.texts()) {
        EXPECT_TRUE(shown.field->fits()) << language.name << ": " << shown.text.toStdString();
        EXPECT_GE(shown.field->shrink(), kSmallestShrink) << language.name << ": " << shown.text.toStdString();
    }
}

// Gathers the texts of each screen in `seen` and at the end looks there for each text of the file.
// The steps build on one another: each starts from the screen that the one before has left.
void walkThroughEveryScreen(User& user, const Language& language, const LanguageFile& file) {
    QSet<QString> seen;
    const auto look = [&] {
        expectLegible(user, language);
        for (const ShownText& shown : user.texts()) seen << shown.text;
    };
    user.pickLanguage(language.name);
    user.frames(1);
    look();
    user.use(at::kLanguageTick);

    user.use(at::kClear);
    user.enter("Y=X^.5");
    look();
    user.tapAt(at::kNoticeClose);
    user.use(at::kInfinityButton);
    look();
    user.use(at::kInfinityConfirm);
    user.openKeypad();
    Notices& notices = user.app().notices;
    notices.show(Notice::Calculus);
    for (const QString& key : file.keys()) {
        if (!key.startsWith("errorText")) continue;
        // The errors are raised directly by their keys, so no faulty equation has to be typed for
        // each of them.
        notices.showError({.messageKey = key.toStdString()});
        look();
    }
    for (int boxes = 0; boxes < 3; ++boxes) user.tapAt(at::kNoticeClose);
    user.tapAt({540, 900});
    notices.hideVerdicts();

    const std::pair<QPointF, QPointF> panels[] = {{at::kAbout, at::kHelpClose},
                                                  {at::kExamples, at::kHelpClose},
                                                  {at::kCalculusHelp, at::kHelpClose},
                                                  {at::kData, at::kDataClose},
                                                  {at::kDeviceList, at::kListBack}};
    for (const auto& [open, close] : panels) {
        user.use(open);
        look();
        user.use(close);
    }
    // Whole texts are compared: a translation that stands on show only as a part of a longer text
    // counts as missing.
    for (const QString& text : file) EXPECT_TRUE(seen.contains(text)) << language.name << ": " << text.toStdString();
}

struct EveryLanguage : testing::TestWithParam<Language> {};

TEST_P(EveryLanguage, IsCompleteAndFitsEveryScreen) {
    const LanguageFile english = readLanguageFile(languageTable().front());
    const LanguageFile file = readLanguageFile(GetParam());
    for (const QString& key : english.keys()) {
        EXPECT_FALSE(file[key].isEmpty()) << key.toStdString();
        // Short texts may be the same in two languages, but one of more than 40 English characters
        // that is unchanged has not been translated. English itself is exempt.
        if (english[key].size() > 40 && GetParam().folder != std::string("en")) {
            EXPECT_NE(file[key], english[key]);
        }
    }
    User user({.size = QSize(200, 600)});
    walkThroughEveryScreen(user, GetParam(), file);
}

// A formula is whole when the carets at its first and last characters have the same height, that
// is, stand on one line. For "1/3200" found at index 20, these are the carets at 20 and 25. The
// last three characters of errorText16 are treated as a formula too, which keeps its final
// character from standing alone on a line.
TEST_P(EveryLanguage, BreaksNoFormulaAndLeavesNoCharacterAloneAtAnyWidth) {
    const LanguageFile file = readLanguageFile(GetParam());
    const std::pair<const char*, QString> formulas[] = {
        {"fText18cde", "1 - 3 + 7"},      {"fText18ab", "1/3200"},     {"calText505", "(d/dx)"},
        {"calText6", "x' = 1/(2(y^.5))"}, {"calText7", "y' = -(x/y)"}, {"errorText6", "'( )'"},
        {"errorText3", "9=X^2+Y^2"},      {"imagTextz", "-1^(1/2)"},   {"errorText16", file["errorText16"].right(3)},
    };
    for (const auto& [key, formula] : formulas) {
        const int first = static_cast<int>(file[key].lastIndexOf(formula));
        // lastIndexOf gives -1 for a formula that the translation lacks, and the carets would then
        // mean nothing.
        ASSERT_GE(first, 0) << key;
        const int last = first + static_cast<int>(formula.size()) - 1;
        for (int width = 90; width <= 210; width += 15) {
            const TextBlock block(file[key], {.typeface = GetParam().typeface}, {}, QSizeF(width, 1e4),
                                  TextFlow::Paragraph);
            EXPECT_EQ(block.caretAt(first).y(), block.caretAt(last).y()) << key << " at " << width;
        }
    }
}

// GoogleTest builds the test names from these, so the names in the table must be unique and hold
// no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, testing::ValuesIn(languageTable().begin(), languageTable().end()),
                         [](const auto& row) { return row.param.name; });

TEST(Languages, FormulasInArabicAndPersianRunFromLeftToRight) {
    // U+2066 opens a left-to-right isolate and U+2069 closes it; the group captures what lies
    // between.
    const QRegularExpression isolated("\u2066([^\u2069]+)\u2069");
    int formulas = 0;
    for (const char* name : {"Arabic", "Persian"}) {
        for (const QString& text : readLanguageFile(*findLanguage(name))) {
            // The great width keeps a formula from wrapping, which would send the caret back to
            // the start of a line.
            const TextBlock block(text, {12}, {}, {1e5, 1e3}, TextFlow::Paragraph);
            for (const QRegularExpressionMatch& formula : isolated.globalMatch(text)) {
                ++formulas;
                // Before the first character, the caret belongs to the Arabic text as much as to the formula.
                for (int at = static_cast<int>(formula.capturedStart(1)) + 1; at + 1 < formula.capturedEnd(1); ++at) {
                    ASSERT_LE(block.caretAt(at).x(), block.caretAt(at + 1).x()) << formula.captured(1).toStdString();
                }
            }
        }
    }
    // Guards against passing without having found any formulas.
    EXPECT_GT(formulas, 50);
}

// The carets above say where the layout puts each character; this looks for the sum among the pixels on show.
TEST(Languages, ArabicAndPersianShowTheSumOfTheAboutPageAsItIsWritten) {
    const QString sum = "1 - 3 + 7";
    // The sum read from right to left, which would make 9 in place of 5.
    const QString backwards = "7 + 3 - 1";
    for (const char* language : {"ar", "fa"}) {
        User user({}, language);
        user.use(at::kAbout);
        const QString paragraph = user.app().ui.wording.text("fText18cde");
        ASSERT_TRUE(paragraph.contains(QString("\u2066%1\u2069").arg(sum))) << language;
        const QRect box = user.shownText(paragraph).box.toRect();
        // One field draws the sum, the reversed sum and the paragraph, so that their pixels can be
        // compared. The cast throws if another kind of node lies there.
        auto& field = dynamic_cast<TextField&>(*user.stage().root().nodeAt(box.center()));
        const auto pictureOf = [&](const QString& text) {
            field.setText(text);
            return user.shot().copy(box);
        };
        const QImage written = lettersOf(pictureOf(sum));
        const QImage misread = lettersOf(pictureOf(backwards));
        const QImage shown = pictureOf(paragraph);

        const int fromWritten = fewestDifferences(shown, written);
        // With 90 pixels of ink in the sum, fewer than 30 may differ; if 20 do, the reversed sum
        // must differ in more than 40.
        EXPECT_LT(3 * fromWritten, Letters(written).count()) << language;
        EXPECT_LT(2 * fromWritten, fewestDifferences(shown, misread)) << language;
    }
}

TEST(Languages, CaptionsTakeTheSizesOfTheirLanguage) {
    // "XML" reads alike everywhere, but Russian sets it at 54 in place of 60.
    const auto inkIn = [](const char* language) -> double {
        User user({.size = QSize(1000, 2600)}, language);
        return countIn(user, {150, 2390, 200, 100}, [](const QColor& colour) { return colour.blue() < 128; });
    };
    // Ink covers an area, so it shrinks with the square of the size: 54 / 60 is 0.9, and 0.81 of
    // the pixels should remain.
    EXPECT_NEAR(inkIn("ru") / inkIn("en"), 0.9 * 0.9, 0.05);
}

TEST(Languages, ACancelledPickLeavesNoTrace) {
    // Closes the notice again after taking the picture, so that each call leaves the page ready
    // for the next pick.
    const auto lookAround = [](User& user) {
        user.use(at::kClear);
        user.enter("X=Y=1");
        const QImage picture = user.shot().copy();
        user.use(at::kNoticeClose);
        return picture;
    };
    for (const auto& [device, picked] : {std::pair{"en", "Japanese"}, {"en", "Thai"}, {"th", "German"}}) {
        // Declared before the user, so that the directory outlives it.
        const QTemporaryDir data;
        User user({.size = QSize(500, 1500), .dataDir = data.path()}, device);
        const QImage before = lookAround(user);
        // Two rounds press something to cancel. In the third nothing is pressed, the question must
        // still be up, and only the drag below comes before the next picture.
        for (const std::optional<QPointF> cancel : {std::optional(at::kLanguageCross), {{693, 17}}, {}}) {
            user.pickLanguage(picked);
            user.frames(User::kSettleFrames);
            // The question is expected in the picked language, not in that of the device.
            const QString question = readLanguageFile(*findLanguage(picked))["backText1L"];
            EXPECT_TRUE(user.sees(question));
            if (cancel) user.use(*cancel);
            EXPECT_EQ(user.sees(question), !cancel);
            user.drag({900, 900}, {-150, 0});
            user.frames(User::kSettleFrames);
            EXPECT_TRUE(lookAround(user) == before) << picked;
        }
        EXPECT_EQ(storedSettings(data)["newLanguage"], 0);
    }
}

TEST(Languages, TheTickConfirmsTheLastOfTwoQuickPicksForGood) {
    const QTemporaryDir data;
    User user({.dataDir = data.path()});
    user.pickLanguage("Spanish");
    // The second pick comes two frames after the first, without the wait of kSettleFrames.
    user.frames(2);
    user.tapText("Français");
    user.frames(6);
    user.use(at::kLanguageTick);
    EXPECT_TRUE(user.sees("Exemples"));
    EXPECT_EQ(user.state()["panel"], 0);
    // The device now speaks Russian, so French can come only from the stored pick. The first user
    // still exists, so the pick must be stored before that one is destroyed.
    EXPECT_TRUE(User({.dataDir = data.path()}, "ru").sees("Exemples"));
}

}  // namespace

// GoogleTest finds this by argument-dependent lookup, which would not see it inside the unnamed
// namespace.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

}  // namespace qx
