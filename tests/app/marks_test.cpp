// The marks at the edges of the picture, where no graph is drawn, and which of two neighbours lies on top.

#include "app/scenario.h"

namespace qx {
namespace {

/// The stretches of a line of the page, one unit at a time, whose pixels are like that: the first and the last place.
template <class Predicate>
std::vector<std::pair<int, int>> runsAlong(User& user, QPointF from, QPointF step, int count, Predicate like) {
    std::vector<std::pair<int, int>> runs;
    bool inRun = false;
    for (int place = 0; place < count; ++place) {
        const bool is = like(QColor(user.colourAt(from + place * step)));
        if (is && !inRun) runs.emplace_back(place, place);
        if (is) runs.back().second = place;
        inRun = is;
    }
    return runs;
}

/// Every line of the grid, in its place: 22 across, the last at the right edge of the plot, and 21 down, the last at
/// its foot, one unit of the grid being 36 page units. The row and the column lie between lines, clear of the tick
/// labels and of the calculus bar.
void expectGrid(User& user) {
    const auto isLine = [](const QColor& colour) { return colour.blue() < 180; };
    const auto across = runsAlong(user, {132, 396}, {1, 0}, 784, isLine);
    ASSERT_EQ(across.size(), 22U);
    for (int line = 0; line < 22; ++line) {
        EXPECT_LE(132 + across[line].first, 144 + 36 * line) << line;
        EXPECT_GE(132 + across[line].second, 144 + 36 * line) << line;
    }
    const auto down = runsAlong(user, {702, 366}, {0, 1}, 746, isLine);
    ASSERT_EQ(down.size(), 21U);
    for (int line = 0; line < 21; ++line) {
        EXPECT_LE(366 + down[line].first, 378 + 36 * line) << line;
        EXPECT_GE(366 + down[line].second, 378 + 36 * line) << line;
    }
}

TEST(Marks, TheGridHasAllItsLinesAndStaysWhereItIsAsTheViewMoves) {
    User user;
    expectGrid(user);
    for (const QPointF button : {at::kPanRight, at::kZoomIn, at::kHeighten}) {
        user.use(button);
        expectGrid(user);
    }
}

/// The pixel of the unturned 3D picture at which a place of the box is drawn: the box reaches ±4 in each direction, a
/// unit being 23.5 units of depth, and its nearest face is 94 in front of the centre, seen from 250.
QPointF boxPixel(double x, double y, double z) {
    const double perspective = 250 / (250 - 23.5 * z);
    const int column = static_cast<int>(23.5 * x * perspective + 216);
    const int row = static_cast<int>(-23.5 * y * perspective + 198);
    return QPointF(39.2, 289.2) + (QPointF(column, row) + QPointF(0.5, 0.5)) * 32 / 15;
}

TEST(Marks, APlusStandsJustOutsideTheCornerOfTheBoxWhereXYAndZAreHighest) {
    // Two arms of 0.4, crossing at their middles at (4.2, 4.2, 4), in the light grey of the front face.
    const QColor front(235, 235, 235);
    const QColor background(0x002299);
    User user;
    user.switchMode(GraphMode::Space);
    for (double along = -0.2; along < 0.2; along += 0.01) {
        EXPECT_EQ(QColor(user.colourAt(boxPixel(4.2 + along, 4.2, 4))), front) << along;
        EXPECT_EQ(QColor(user.colourAt(boxPixel(4.2, 4.2 + along, 4))), front) << along;
    }
    // Nothing beyond the arms' ends, nor between them.
    for (const auto& [x, y] : {std::pair{3.95, 4.2}, {4.45, 4.2}, {4.2, 3.95}, {4.2, 4.45}, {4.1, 4.1}, {4.3, 4.3}}) {
        EXPECT_EQ(QColor(user.colourAt(boxPixel(x, y, 4))), background) << x << ' ' << y;
    }
    // The corner itself, where the edges of the front face meet.
    EXPECT_EQ(QColor(user.colourAt(boxPixel(4, 4, 4))), front);
}

TEST(Marks, TheEdgesOfTheBoxMeetAtEachCorner) {
    // The nearer face in light grey and the farther in dark; the ranges cover the near corner at the top left.
    User user;
    user.switchMode(GraphMode::Space);
    for (const double z : {4, -4}) {
        const QColor grey = z > 0 ? QColor(235, 235, 235) : QColor(88, 88, 88);
        for (const auto& [x, y] : {std::pair{4, 4}, {4, -4}, {-4, -4}, {-4, 4}}) {
            if (x < 0 && y > 0 && z > 0) continue;
            EXPECT_EQ(QColor(user.colourAt(boxPixel(x, y, z))), grey) << x << ' ' << y << ' ' << z;
        }
    }
}

/// Where a place of the open data table lies on the page: the table is 3.05 times larger, at x 390.
QPointF inTable(double x, double y) {
    return QPointF(390, 0) + 3.05 * QPointF(x, y);
}

TEST(Marks, ATappedRowShowsWholeOverBothItsNeighbours) {
    // Rows of 18 units stand 15 apart, the later over the one before; a tapped row lies over both.
    const QColor picked(0xFF4010);
    const QColor plain(0xEEEEEE);
    User user;
    user.enter("X^2+Y^2=8");
    user.use(at::kData);
    for (int row = 0; row < 26; ++row) {
        SCOPED_TRACE(row);
        const double top = 70 + 15 * row;
        user.use(inTable(100, top + 9));
        // Near the left edge of each column, clear of the numbers.
        for (const double x : {13, 73, 133}) {
            EXPECT_TRUE(alike(user.colourAt(inTable(x, top + 0.7)), picked, 8)) << x;
            EXPECT_TRUE(alike(user.colourAt(inTable(x, top + 17.3)), picked, 8)) << x;
            if (row > 0) {
                EXPECT_TRUE(alike(user.colourAt(inTable(x, top - 0.7)), plain, 8)) << x;
            }
            if (row < 25) {
                EXPECT_TRUE(alike(user.colourAt(inTable(x, top + 18.7)), plain, 8)) << x;
            }
        }
    }
}

TEST(Marks, TheLastRowOfTheTableHasItsRuleBelowIt) {
    // The cells end 2 units above the foot of their blue area, whose dark outline is the rule.
    User user;
    user.use(at::kData);
    for (const double x : {40, 100, 160}) {
        EXPECT_TRUE(alike(user.colourAt(inTable(x, 460)), QColor(0xEEEEEE), 8)) << x;
        EXPECT_TRUE(alike(user.colourAt(inTable(x, 464)), QColor(0x0066FF), 8)) << x;
        EXPECT_TRUE(alike(user.colourAt(inTable(x, 465)), QColor(0x000033), 8)) << x;
        EXPECT_FALSE(alike(user.colourAt(inTable(x, 467)), QColor(0x000033), 60)) << x;
    }
}

}  // namespace
}  // namespace qx
