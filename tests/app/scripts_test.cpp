#include <QGlyphRun>
#include <QRawFont>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "app/scenario.h"
#include "platform/package.h"

namespace qx {

/// With the language tests.
void PrintTo(const Language& language, std::ostream* out);

namespace {

/// The languages whose script has a face of its own; every other one is set in the standard face.
const std::map<std::string, Typeface> kScriptFaces = {
    {"ChineseSimp", Typeface::ChineseSimplified},
    {"ChineseTrad", Typeface::ChineseTraditional},
    {"Japanese", Typeface::Japanese},
    {"Korean", Typeface::Korean},
    {"Hindi", Typeface::Hindi},
    {"Thai", Typeface::Thai},
};

Typeface faceOfLanguage(const Language& language) {
    const auto found = kScriptFaces.find(language.name);
    return found == kScriptFaces.end() ? Typeface::Standard : found->second;
}

/// The family whose letter forms a Chinese, Japanese or Korean typeface asks for.
QString familyOfIdeographs(Typeface typeface) {
    switch (typeface) {
        case Typeface::ChineseSimplified: return "Noto Sans CJK SC";
        case Typeface::ChineseTraditional: return "Noto Sans CJK TC";
        case Typeface::Japanese: return "Noto Sans CJK JP";
        case Typeface::Korean: return "Noto Sans CJK KR";
        default: return "no ideographs in this typeface";
    }
}

/// The family that has to draw a character in a text of `typeface`; empty for signs that any face may draw.
QString familyFor(QChar character, Typeface typeface) {
    switch (character.script()) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana: return familyOfIdeographs(typeface);
        case QChar::Script_Hangul: return "Noto Sans CJK KR";
        case QChar::Script_Devanagari: return "Noto Sans Devanagari";
        case QChar::Script_Thai: return "Noto Sans Thai";
        case QChar::Script_Arabic: return "Noto Sans Arabic";
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        // A Chinese, Japanese or Korean text keeps to one face, its Latin letters included.
        case QChar::Script_Cyrillic: {
            const QString ideographs = familyOfIdeographs(typeface);
            return ideographs.startsWith("Noto") ? ideographs : "Liberation Sans";
        }
        default: return {};
    }
}

/// Each character of a text on show has a glyph, from the face of its script.
void expectDrawnInItsFace(const ShownText& shown, Typeface typeface, const char* where) {
    const QString& text = shown.text;
    for (int at = 0; at < text.size(); ++at) {
        if (!text[at].isPrint() || text[at].isSpace()) continue;
        const QString wanted = familyFor(text[at], typeface);
        for (const QGlyphRun& run : shown.field->glyphRuns(at, 1)) {
            const QString family = run.rawFont().familyName();
            ASSERT_FALSE(run.glyphIndexes().contains(0))
                << where << ": " << text.toStdString() << " has no glyph for " << QString(text[at]).toStdString();
            ASSERT_TRUE(wanted.isEmpty() || family == wanted)
                << where << ": " << QString(text[at]).toStdString() << " of " << text.toStdString() << " is drawn in "
                << family.toStdString() << ", not " << wanted.toStdString();
        }
    }
}

bool isAscii(const QString& text) {
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

/// What follows a confirmed pick of the language: every text on show has its glyphs in its script's face, and a
/// text of the language's file is set in the language's typeface.
void expectFacesOnShow(const User& user, const Language& language, const LanguageFile& file, const char* where) {
    QSet<QString> translations;
    for (const QString& text : file) translations << text;
    const Typeface face = faceOfLanguage(language);
    for (const ShownText& shown : user.texts()) {
        if (shown.field->editable()) continue;
        if (translations.contains(shown.text) && !isAscii(shown.text)) {
            EXPECT_EQ(shown.field->format().typeface, face) << where << ": " << shown.text.toStdString();
        }
        expectDrawnInItsFace(shown, shown.field->format().typeface, where);
    }
}

struct HelpPage {
    const char* name;
    QPointF menuButton;
    double height;  ///< Of its frame, which the page draws 1.334 times larger.
    /// The translated texts that run from the side at which their language begins: headings, notes, paragraphs
    /// and the names of the examples.
    std::vector<const char*> keys;
    /// The text at the foot of the page.
    std::function<QString(const LanguageFile&)> last;
};

const HelpPage kHelpPages[] = {
    {"About",
     at::kAbout,
     1667,
     {"fText4", "fText", "fText2", "fText18ab", "fTex2cde", "fText18cde", "accuracyString"},
     [](const LanguageFile&) { return QString("Nimbrix"); }},
    {"Examples",
     at::kExamples,
     866,
     {"yText4", "yText8", "yText11", "yText12", "yText13aa", "yText14", "yText15", "yText16s", "yyText8", "yyText11",
      "yyText12", "yyText13aa", "yyText15", "yyText16s"},
     [](const LanguageFile&) { return QString("1  /  6"); }},
    {"Calculus",
     at::kCalculusHelp,
     976,
     {"calText0", "calText1", "calText1b", "calText505", "calText6", "calText7"},
     [](const LanguageFile& file) { return file["calText7"]; }},
};

/// The inked columns of each line of a text on show, from the top: the first and the last.
std::vector<std::pair<int, int>> inkOfLines(User& user, const ShownText& shown) {
    const QRect box = shown.box.toRect();
    const auto [written, blank] = picturesOf(user, shown);

    std::vector<std::pair<int, int>> rows(box.height(), {box.width(), -1});
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            if (std::abs(qGray(written.pixel(x, y)) - qGray(blank.pixel(x, y))) < 64) continue;
            rows[y] = {std::min(rows[y].first, x), std::max(rows[y].second, x)};
        }
    }
    // A band of inked rows is a line, or belongs to the nearest one: marks above and below letters, such as
    // Arabic dots and Thai vowels, make lower bands close to their letters.
    struct Band {
        int top;
        int bottom;
        std::pair<int, int> ink;
    };
    std::vector<Band> bands;
    for (int y = 0; y < box.height(); ++y) {
        if (rows[y].second < 0) continue;
        if (bands.empty() || bands.back().bottom < y - 1) bands.push_back({y, y, rows[y]});
        Band& band = bands.back();
        band.bottom = y;
        band.ink = {std::min(band.ink.first, rows[y].first), std::max(band.ink.second, rows[y].second)};
    }
    const auto height = [](const Band& band) { return band.bottom - band.top + 1; };
    int tallest = 0;
    for (const Band& band : bands) tallest = std::max(tallest, height(band));
    for (std::size_t at = 0; at < bands.size();) {
        if (10 * height(bands[at]) >= 7 * tallest) {
            ++at;
            continue;
        }
        const int above = at > 0 ? bands[at].top - bands[at - 1].bottom : box.height();
        const int below = at + 1 < bands.size() ? bands[at + 1].top - bands[at].bottom : box.height();
        if (std::min(above, below) <= tallest / 2) {
            Band& into = bands[above <= below ? at - 1 : at + 1];
            into = {std::min(into.top, bands[at].top),
                    std::max(into.bottom, bands[at].bottom),
                    {std::min(into.ink.first, bands[at].ink.first), std::max(into.ink.second, bands[at].ink.second)}};
        }
        bands.erase(bands.begin() + static_cast<long>(at));
        at = 0;
    }
    std::vector<std::pair<int, int>> lines;
    for (const Band& band : bands) lines.push_back(band.ink);

    return lines;
}

bool isRightToLeft(const Language& language) {
    return language.name == std::string("Arabic") || language.name == std::string("Persian");
}

/// Picks the language in the list from an English start, and confirms it with the tick.
void speak(User& user, const Language& language) {
    user.pickLanguage(language.name);
    user.frames(1);
    user.use(at::kLanguageTick);
}

/// Within a pixel, which the scroll may leave when it stops on a whole page unit.
bool isInWindow(User& user, const ShownText& shown) {
    return QRectF(QPointF(), user.stage().size()).contains(shown.box.adjusted(1, 1, -1, -1));
}

struct EachLanguage : testing::TestWithParam<Language> {};

TEST_P(EachLanguage, ShowsEveryTextInTheFaceOfItsScript) {
    const Language& language = GetParam();
    // The file of the texts expected on show is the language's own, whose root element names it.
    QXmlStreamReader reader(readPackageFile(QString("Language/languages/%1/lang.xml").arg(language.folder)));
    ASSERT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name().toString(), QString(language.name));
    const LanguageFile file = readLanguageFile(language);
    User user({.size = QSize(1000, 2300)});
    user.pickLanguage(language.name);
    user.frames(User::kSettleFrames);
    // The question speaks the picked language, in its face, before anything is confirmed.
    const ShownText question = user.shownText(file["backText1L"]);
    EXPECT_EQ(question.field->format().typeface, faceOfLanguage(language));
    expectDrawnInItsFace(question, faceOfLanguage(language), "question");

    user.use(at::kLanguageTick);
    EXPECT_EQ(user.state()["language"].toString(), QString(language.name));
    expectFacesOnShow(user, language, file, "page");
    for (const HelpPage& page : kHelpPages) {
        user.use(page.menuButton);
        for (const char* key : page.keys) EXPECT_TRUE(user.sees(file[key])) << page.name << ": " << key;
        expectFacesOnShow(user, language, file, page.name);
        user.use(at::kHelpClose);
    }
    user.enter("X=Y=1");
    ASSERT_FALSE(user.state()["errorBox"].isNull());
    expectFacesOnShow(user, language, file, "keypad and error box");
}

TEST_P(EachLanguage, BeginsEveryLineOfItsHelpPagesAtTheSideWhereItsScriptBegins) {
    const Language& language = GetParam();
    const bool rightToLeft = isRightToLeft(language);
    // The margin in the box and the side bearing of a large first letter, in pixels.
    constexpr double kSlack = 12;
    const LanguageFile file = readLanguageFile(language);
    // Tall enough for every help page to be seen whole.
    User user({.size = QSize(1000, 2300)});
    speak(user, language);
    for (const HelpPage& page : kHelpPages) {
        user.use(page.menuButton);
        std::map<std::string, double> firstBeginning;
        for (const char* key : page.keys) {
            // Of the texts that read alike, such as a word of the page and the heading below it, the lowest.
            std::optional<ShownText> lowest;
            for (const ShownText& shown : user.texts()) {
                const bool onPage = shown.box.top() < page.height * 1.334;
                if (shown.text != file[key] || !onPage || shown.field->editable()) continue;
                if (!lowest || shown.box.top() >= lowest->box.top()) lowest = shown;
            }
            ASSERT_TRUE(lowest) << page.name << ": " << key;
            {
                const ShownText& shown = *lowest;
                const std::vector<std::pair<int, int>> lines = inkOfLines(user, shown);
                ASSERT_FALSE(lines.empty()) << page.name << ": " << key;
                const double edge = rightToLeft ? shown.box.right() : shown.box.left();
                for (const auto& [left, right] : lines) {
                    const double beginning = shown.box.left() + (rightToLeft ? right + 1 : left);
                    EXPECT_NEAR(beginning, edge, kSlack)
                        << page.name << ": " << key << " line of " << left << " to " << right;
                }
                const auto& [left, right] = lines.front();
                firstBeginning[key] = shown.box.left() + (rightToLeft ? right + 1 : left);
            }
        }
        if (firstBeginning.contains("fText")) {
            // The note begins its sentence at the margin of the page, where the top line begins.
            EXPECT_NEAR(firstBeginning["fText"], firstBeginning["fText4"], kSlack);
        }
        user.use(at::kHelpClose);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EachLanguage, testing::ValuesIn(languageTable().begin(), languageTable().end()),
                         [](const auto& row) { return row.param.name; });

TEST(Scripts, TheListNamesEachLanguageInTheFaceOfItsScript) {
    User user;
    user.use(at::kLanguages);
    for (const Language& language : languageTable()) {
        const ShownText caption = user.shownText(language.caption);
        EXPECT_EQ(caption.field->format().typeface, faceOfLanguage(language)) << language.name;
        expectDrawnInItsFace(caption, faceOfLanguage(language), language.name);
    }
}

/// Looks in a left-to-right and a right-to-left language, at the start and after the window has turned on its side.
void inEveryDirectionAndSize(const std::function<void(User&)>& look) {
    for (const char* device : {"en", "ar"}) {
        for (const bool resized : {false, true}) {
            SCOPED_TRACE(std::string(device) + (resized ? " after a resize" : ""));
            User user({}, device);
            if (resized) {
                user.resize({1600, 900});
                user.frames(User::kSettleFrames);
            }
            look(user);
        }
    }
}

TEST(LongPages, TheFootOfEveryHelpPageCanBeScrolledInto) {
    inEveryDirectionAndSize([](User& user) {
        const LanguageFile file = readLanguageFile(*findLanguage(user.app().ui.wording.language()));
        for (const HelpPage& page : kHelpPages) {
            SCOPED_TRACE(page.name);
            user.use(page.menuButton);
            scrollToTheEnd(user);
            const ShownText last = user.shownText(page.last(file));
            EXPECT_TRUE(isInWindow(user, last)) << last.box.bottom();
            EXPECT_FALSE(inkOfLines(user, last).empty());
            // A turn of the window shows the page from its top again, and its foot can still be reached.
            user.resize(user.stage().size().transposed());
            user.frames(User::kSettleFrames);
            const double windowHeight = user.stage().size().height() / user.shared().pageScale;
            if (page.height * 1.334 > windowHeight) {
                EXPECT_FALSE(isInWindow(user, user.shownText(page.last(file))));
            }
            scrollToTheEnd(user);
            EXPECT_TRUE(isInWindow(user, user.shownText(page.last(file))));
            user.resize(user.stage().size().transposed());
            user.use(at::kHelpClose);
        }
    });
}

TEST(LongPages, TheLastLanguageOfTheListCanBePickedAndSpeaks) {
    const LanguageFile irish = readLanguageFile(*findLanguage("Irish"));
    inEveryDirectionAndSize([&](User& user) {
        user.use(at::kLanguages);
        scrollToTheEnd(user);
        const ShownText cell = user.shownText("Gaeilge");
        ASSERT_TRUE(isInWindow(user, cell));
        user.tap(cell.box.center());
        user.frames(User::kSettleFrames);
        EXPECT_TRUE(isInWindow(user, user.shownText(irish["backText1L"])));
        user.use(at::kLanguageTick);
        EXPECT_EQ(user.state()["language"].toString(), "Irish");
        for (const char* key : {"gra552", "graf552", "calText0"}) EXPECT_TRUE(user.sees(irish[key])) << key;
    });
}

TEST(LongPages, TheLastExamplePictureCanBeTurnedToFromEitherSide) {
    inEveryDirectionAndSize([](User& user) {
        user.use(at::kExamples);
        scrollToTheEnd(user);
        // Where the pager lies, in units of the sheet, whose corner the counter at (550, 700) gives away.
        const ShownText counter = user.shownText("1  /  6");
        ASSERT_TRUE(isInWindow(user, counter));
        const double unit = user.shared().pageScale * 1.334;
        const QPointF corner = counter.box.topLeft() - QPointF(550, 700) * unit;
        const auto onSheet = [&](double x, double y) { return corner + QPointF(x, y) * unit; };
        const QRect pictureArea = QRectF(onSheet(140, 470), onSheet(540, 760)).toRect();
        const auto turn = [&](double x) {
            user.tap(onSheet(x, 610));
            user.frames(User::kSettleFrames);
            return user.shot().copy(pictureArea);
        };
        const auto next = [&] { return turn(600); };

        std::vector<QImage> pictures{user.shot().copy(pictureArea)};
        for (int number = 2; number <= 6; ++number) {
            const QImage shown = next();
            EXPECT_TRUE(user.sees(QString("%1  /  6").arg(number)));
            for (const QImage& before : pictures) EXPECT_NE(shown, before) << number;
            pictures.push_back(shown);
        }
        EXPECT_EQ(next(), pictures.front());
        EXPECT_TRUE(user.sees("1  /  6"));
        EXPECT_EQ(turn(70), pictures.back());
        EXPECT_TRUE(user.sees("6  /  6"));
    });
}

}  // namespace
}  // namespace qx
