// Where the parts of a line that mixes Arabic or Persian with formulas stand on the screen: a paragraph read from right
// to left puts each word, formula and full stop to the left of the one before it, or on a lower line. The language
// files hold every formula and Latin word of these languages between isolates, each of which reads from left to right.

#include <QGlyphRun>

#include "app/scenario.h"

namespace qx {
namespace {

bool hasArabic(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.direction() == QChar::DirAL; });
}

/// A word, a run of the punctuation around it, or a formula between isolates.
struct Part {
    int start;
    int length;
    bool formula;
};

/// The parts of a text in reading order.
std::vector<Part> partsOf(const QString& text) {
    const auto isWordly = [](QChar c) { return c.isLetterOrNumber() || c.isMark(); };
    std::vector<Part> parts;
    for (int at = 0; at < text.size();) {
        if (text[at].isSpace() || text[at] == u'\u2069') {
            ++at;
        } else if (text[at] == u'\u2066') {
            const auto end = static_cast<int>(text.indexOf(u'\u2069', at));
            parts.push_back({at + 1, end - at - 1, true});
            at = end + 1;
        } else {
            const bool wordly = isWordly(text[at]);
            int end = at;
            while (end < text.size() && !text[end].isSpace() && text[end] != u'\u2066' && text[end] != u'\u2069' &&
                   isWordly(text[end]) == wordly) {
                ++end;
            }
            parts.push_back({at, end - at, false});
            at = end;
        }
    }
    return parts;
}

/// Where some characters of a field are drawn, in the units of its layout.
struct Extent {
    QRectF box;
    double baseline;
};

std::optional<Extent> extentOf(const TextField& field, int start, int length) {
    std::optional<Extent> extent;
    for (const QGlyphRun& run : field.glyphRuns(start, length)) {
        const QRectF box = run.boundingRect();
        if (run.positions().isEmpty() || box.isEmpty()) continue;
        extent = Extent{extent ? extent->box | box : box, run.positions().front().y()};
    }
    return extent;
}

std::string quoted(const TextField& field, const Part& part) {
    return '"' + field.text().mid(part.start, part.length).toStdString() + '"';
}

/// Each part stands to the left of the one before it or on a lower line; a formula runs from left to right.
void expectReadingOrder(const TextField& field) {
    SCOPED_TRACE(field.text().toStdString());
    std::optional<Extent> last;
    const Part* lastPart = nullptr;
    for (const Part& part : partsOf(field.text())) {
        const std::optional<Extent> extent = extentOf(field, part.start, part.length);
        if (!extent) continue;
        if (last && std::abs(extent->baseline - last->baseline) < 1) {
            EXPECT_LE(extent->box.right(), last->box.left() + 1)
                << quoted(field, part) << " after " << quoted(field, *lastPart);
        } else if (last) {
            EXPECT_GT(extent->baseline, last->baseline) << quoted(field, part) << " after " << quoted(field, *lastPart);
        }
        for (int at = part.start; part.formula && at + 1 < part.start + part.length; ++at) {
            const auto here = extentOf(field, at, 1);
            const auto next = extentOf(field, at + 1, 1);
            if (here && next) {
                EXPECT_LT(here->box.left(), next->box.left()) << quoted(field, part);
            }
        }
        last = extent;
        lastPart = &part;
    }
}

/// Every text on show with Arabic letters, which may lie beyond the window; returns how many there were.
int expectReadingOrderOnShow(const User& user) {
    int count = 0;
    for (const ShownText& shown : user.texts()) {
        if (!hasArabic(shown.text)) continue;
        expectReadingOrder(*shown.field);
        ++count;
    }
    return count;
}

TEST(Directions, MixedLinesOfArabicAndPersianStandInReadingOrder) {
    const std::pair<GraphMode, const char*> refused[] = {
        {GraphMode::Plane, "=X"},      {GraphMode::Plane, "X=Y=1"},
        {GraphMode::Plane, "Y=cos-X"}, {GraphMode::Function, "log[10]sinX"},
        {GraphMode::Plane, "Y=X+"},    {GraphMode::Plane, "Y=X^-2"}};
    for (const char* language : {"ar", "fa"}) {
        SCOPED_TRACE(language);
        User user({}, language);
        const Wording& wording = user.app().ui.wording;
        // The captions of the page.
        EXPECT_GT(expectReadingOrderOnShow(user), 5);
        for (const auto& [mode, keys] : refused) {
            SCOPED_TRACE(keys);
            user.switchMode(mode);
            user.enter(keys);
            ASSERT_TRUE(user.state()["errorBox"].isString());
            EXPECT_GT(expectReadingOrderOnShow(user), 5);
        }
        user.switchMode(GraphMode::Plane);
        user.enter("Y=X^.5");
        ASSERT_TRUE(user.sees(wording.text("imagTextz")));
        expectReadingOrderOnShow(user);
        user.tapAt(at::kNoticeClose);

        user.switchMode(GraphMode::Function);
        user.enter("X^2");
        // The first tap opens the tools.
        user.tapAt({189, 1053});
        user.use({189, 1053});
        ASSERT_TRUE(user.sees(wording.text("imagText2")));
        expectReadingOrderOnShow(user);
        user.tapAt(at::kNoticeClose);

        for (const QPointF page : {at::kAbout, at::kExamples, at::kCalculusHelp}) {
            user.use(page);
            EXPECT_GT(expectReadingOrderOnShow(user), 10);
            user.use(at::kHelpClose);
        }
        user.pickLanguage(language == std::string("ar") ? "Persian" : "Arabic");
        user.frames(User::kSettleFrames);
        EXPECT_GT(expectReadingOrderOnShow(user), 1);
    }
}

}  // namespace
}  // namespace qx
