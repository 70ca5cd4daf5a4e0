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

/// A straight line of a table as the window shows it, in pixels: the first and the last row (or column) of its
/// thickness, and where it starts and ends along its length, the end being the pixel after its last.
struct Rule {
    int first = 0;
    int last = 0;
    int from = 0;
    int to = 0;
};

/// The near black of the rules, darker than the ink of any text and the navy of the keys' outlines.
bool isRuleInk(const QColor& colour) {
    return std::max({colour.red(), colour.green(), colour.blue()}) < 30;
}

/// The rules across a picture, or down it: runs of rule ink at least `length` long, those of neighbouring rows (or
/// columns) that overlap joined into one.
std::vector<Rule> rulesIn(const QImage& picture, Qt::Orientation way, int length) {
    const bool across = way == Qt::Horizontal;
    const int lines = across ? picture.height() : picture.width();
    const int steps = across ? picture.width() : picture.height();
    std::vector<Rule> rules;
    for (int line = 0; line < lines; ++line) {
        const auto inked = [&](int step) {
            return step < steps && isRuleInk(across ? picture.pixelColor(step, line) : picture.pixelColor(line, step));
        };
        for (int start = 0; start < steps; ++start) {
            int end = start;
            while (inked(end)) ++end;
            const auto joins = [&](const Rule& rule) {
                return rule.last == line - 1 && rule.from < end && start < rule.to;
            };
            if (end - start >= length) {
                const auto found = std::ranges::find_if(rules, joins);
                if (found == rules.end()) {
                    rules.push_back({line, line, start, end});
                } else {
                    *found = {found->first, line, std::min(found->from, start), std::max(found->to, end)};
                }
            }
            start = end;
        }
    }
    return rules;
}

/// A table of a help page: a rectangle of its sheet, in the sheet's units, that holds it and no other line, and the
/// rows and columns that its rules part.
struct Table {
    const char* name;
    QRectF around;
    int rows;
    int columns;
};

/// The rules part the table into its rows and columns, each from one side of it to the other: none is missing, and
/// none stops short or runs on past the sides.
void expectClosed(User& user, const Node& sheet, const Table& table) {
    SCOPED_TRACE(table.name);
    const QImage picture = user.shot().copy(sheet.toWindow().mapRect(table.around).toRect());
    // Shorter than any side of a cell, and longer than any stroke of a letter.
    constexpr int kShortest = 30;
    const std::vector<Rule> across = rulesIn(picture, Qt::Horizontal, kShortest);
    const std::vector<Rule> down = rulesIn(picture, Qt::Vertical, kShortest);
    EXPECT_EQ(std::ssize(across), table.rows + 1) << "rules across";
    EXPECT_EQ(std::ssize(down), table.columns + 1) << "rules down";
    if (across.empty() || down.empty()) return;
    const Rule& top = across.front();
    const Rule& bottom = across.back();
    const Rule& left = down.front();
    const Rule& right = down.back();
    // A pixel for the anti-aliasing of either end.
    constexpr int kSlack = 2;
    for (const Rule& rule : across) {
        EXPECT_NEAR(rule.from, left.first, kSlack) << "the left side at the rule across at " << rule.first;
        EXPECT_NEAR(rule.to, right.last + 1, kSlack) << "the right side at the rule across at " << rule.first;
    }
    for (const Rule& rule : down) {
        EXPECT_NEAR(rule.from, top.first, kSlack) << "the top at the rule down at " << rule.first;
        EXPECT_NEAR(rule.to, bottom.last + 1, kSlack) << "the bottom at the rule down at " << rule.first;
    }
}

TEST(HelpPages, TheRulesOfEachTableCloseItOnEverySide) {
    // Tall enough for the whole of the longest page.
    const Options wholePage{.size = QSize(1000, 3000)};
    const struct {
        QPointF button;
        const char* textOnTheSheet;
        std::vector<Table> tables;
    } pages[] = {
        // A header and five equations in two columns; a header and five levels, each named and with three columns.
        {at::kAbout,
         "Your Equation",
         {{"equations", {10, 295, 663, 395}, 6, 2}, {"accuracy", {10, 1014, 663, 441}, 6, 4}}},
        {at::kExamples, "Parabola", {{"examples", {10, 70, 663, 375}, 7, 2}}},
        // The two definitions, the names of the two tools and the closing note are boxes of one cell.
        {at::kCalculusHelp,
         "Wikipedia:",
         {{"first definition", {20, 40, 643, 140}, 1, 1},
          {"second definition", {20, 180, 643, 111}, 1, 1},
          {"y'", {322, 440, 176, 40}, 1, 1},
          {"x'", {492, 440, 176, 40}, 1, 1},
          {"closing note", {20, 655, 643, 250}, 1, 1}}},
    };
    for (const auto& page : pages) {
        User user(wholePage);
        user.use(page.button);
        const Node& sheet = *user.shownText(page.textOnTheSheet).field->parent();
        for (const Table& table : page.tables) expectClosed(user, sheet, table);
    }
}

}  // namespace
}  // namespace qx
