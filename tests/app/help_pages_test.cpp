// What the help pages show and where their links lead, whichever line of them a user reads or taps.

#include <QRegularExpression>

#include "app/scenario.h"

namespace qx {
namespace {

/// The texts on show that read so, from the top of the window down.
std::vector<ShownText> shownTexts(const User& user, const QString& text) {
    std::vector<ShownText> found;
    for (const ShownText& shown : user.texts()) {
        if (shown.text == text) found.push_back(shown);
    }
    std::ranges::sort(found, {}, [](const ShownText& shown) { return shown.box.top(); });
    return found;
}

TEST(HelpPages, EachLinkOfTheCalculusPageOpensItsOwnArticle) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        User user({}, language);
        user.use(at::kCalculusHelp);
        const QString caption = user.app().ui.wording.text("calText3");
        ASSERT_EQ(caption, user.app().ui.wording.text("calText3b"));
        const std::vector<ShownText> links = shownTexts(user, caption);
        ASSERT_EQ(links.size(), 2U);
        for (const ShownText& link : links) user.tap(link.box.center());
        EXPECT_EQ(user.state()["opened"], QJsonArray({"https://en.wikipedia.org/wiki/Calculus",
                                                      "https://en.wikipedia.org/wiki/Set_(mathematics)"}));
    }
}

TEST(HelpPages, EachExampleStandsBesideItsName) {
    // Name and equation of each row, in the column of 2D and then in that of 3D. The cone is a true one.
    const std::pair<const char*, const char*> rows[] = {
        {"Line", "Y=X"},
        {"Parabola", "Y = X^2"},
        {"Circle", "X^2 + Y^2 = 8"},
        {"Circle", "(X+1)^2 + (Y+1)^2 = 8"},
        {"Ellipse", "(Y^2)/2 + (X^2)/3 = 3"},
        {"Egg", "(X/2)^3 = Y^2 + X/1.5"},
        {"Heart", "(Y-|2X/3|)^2+(|X|-2)^2=20"},
        {"Plane", "Y=X"},
        {"Cone", "Z^2 = X^2 + Y^2"},
        {"Sphere", "X^2 + Y^2 + Z^2 = 8"},
        {"Sphere", "(X+1)^2+(Y+1)^2+(Z+1)^2=8"},
        {"", "X = cos((Y^2 + Z^2)^.5)"},  // The only row without a name.
        {"Egg", "(X/2)^3 = Y^2 + Z^2 + X/1.5"},
        {"Face", "(x^2+y^2-81)*((|x|-4)^2+(y-4)^2-2)*\n(4x^2+y^2-4)*(x^2+10(y+5)^2-9)=0"},
    };
    User user;
    user.use(at::kExamples);
    // The sheet of the page, which the plot's labels beneath it are not on.
    const Node* sheet = user.shownText("Parabola").field->parent();
    // The table's rows are 50 units of the sheet apart, 66.7 of the page, from y 164 of the page on.
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        const QRectF cells(user.inWindow({row < 7 ? 40.0 : 467.0, 164 + 66.7 * (row % 7)}), QSizeF(400, 66));
        std::vector<ShownText> inRow;
        for (const ShownText& shown : user.texts()) {
            if (cells.contains(shown.box.center()) && shown.field->parent() == sheet) inRow.push_back(shown);
        }
        std::ranges::sort(inRow, {}, [](const ShownText& shown) { return shown.box.left(); });
        QStringList texts;
        for (const ShownText& shown : inRow) texts << shown.text;
        EXPECT_EQ(texts, QStringList({rows[row].first, rows[row].second})) << row;
    }
}

TEST(HelpPages, EachCellOfTheAccuracyTableHalvesTheCellBeforeItAsItSays) {
    // A cell reads "1 / 50", or "x .5^3 = 1 / 400" for the cell before it halved three times.
    const QRegularExpression cell(R"(^(?:x \.5\^(\d) = )?1 / (\d+)$)");
    User user;
    user.use(at::kAbout);
    std::map<int, std::vector<std::pair<double, QRegularExpressionMatch>>> lines;
    for (const ShownText& shown : user.texts()) {
        const QRegularExpressionMatch match = cell.match(shown.text);
        if (match.hasMatch()) lines[qRound(shown.box.center().y())].emplace_back(shown.box.center().x(), match);
    }
    int halvings = 0;
    for (auto& [y, cells] : lines) {
        std::ranges::sort(cells, {}, [](const auto& each) { return each.first; });
        ASSERT_FALSE(cells.front().second.hasCaptured(1)) << y;
        for (std::size_t next = 1; next < cells.size(); ++next) {
            const QRegularExpressionMatch& before = cells[next - 1].second;
            const QRegularExpressionMatch& after = cells[next].second;
            EXPECT_EQ(after.captured(2).toInt(), before.captured(2).toInt() << after.captured(1).toInt())
                << after.captured(0).toStdString();
            ++halvings;
        }
    }
    // Five levels, each with two steps in 2D and one in 3D.
    EXPECT_EQ(lines.size(), 10U);
    EXPECT_EQ(halvings, 15);
}

TEST(HelpPages, TheAboutPageShowsTheButtonThatWidensWithItsTipsOutwards) {
    User user;
    user.use(at::kAbout);
    // The two small pictures of the button, on either side of the "+" of the remedy.
    for (const QPointF middle : {QPointF(436, 282), QPointF(556, 282)}) {
        const auto inkWithin = [&](double from, double to) {
            int ink = 0;
            for (const double side : {-1, 1}) {
                const QRectF band(middle.x() + side * (side < 0 ? to : from), middle.y() - 10, to - from, 20);
                ink += countIn(user, band, [](const QColor& colour) { return colour.lightness() < 100; });
            }
            return ink;
        };
        // Each triangle is broad at its base beside the middle and ends in a tip at the outside.
        EXPECT_GT(inkWithin(3, 8), 2 * inkWithin(12, 17)) << middle.x();
    }
}

}  // namespace
}  // namespace qx
