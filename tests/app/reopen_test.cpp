// What a saved graph shows when it is reopened from a list, and how the lists show their last rows and none.

#include <QJsonArray>

#include "app/scenario.h"
#include "protocol/graph_document.h"
#include "support/served.h"

namespace qx {
namespace {

// Holds no alpha, whereas QColor::rgb() gives an opaque colour the alpha 255, so a comparison with
// that has to add 0xFF000000 first.
constexpr QRgb kRowColour = 0x005588;
/// As small as a translation may be set, too.
constexpr double kLegibleShrink = 0.6;

/// The rows of the open list on show, from the top down.
std::vector<ShownText> rows(const User& user) {
    std::vector<ShownText> shown = user.texts();
    // A row's text is its stamp, a line break and its equation, so the line break tells rows from
    // the other texts on the page.
    std::erase_if(shown, [](const ShownText& text) { return !text.text.contains('\n'); });
    std::ranges::sort(shown, {}, [](const ShownText& text) { return text.box.top(); });
    return shown;
}

// The row has to come from a look at the list as it is now scrolled, because the tap goes to the
// centre of the box it had then. The frames let the panel settle before a caller reads the state.
void tapRow(User& user, const ShownText& row) {
    user.tap(row.box.center());
    user.frames(User::kSettleFrames);
}

// A graph to be saved and what must be seen of it later. The mode, level, equation and buttons are
// replayed to make it; the other members are what the reopened calculator is checked against.
struct SavedGraph {
    GraphMode mode;
    int level;
    const char* equation;  ///< As keyed in; in mode y=, what follows "Y=".
    // What the field reads after reopening, and what the upload is named after.
    const char* field;
    std::vector<QPointF> buttons;
    // The middle of the window after the buttons have been pressed, not before.
    Vec3 centre;
    // From the centre to each edge, so x runs from centre.x - reach.x to centre.x + reach.x. On
    // the flat plots z is not looked at.
    Vec3 reach;
    Vec3 drawn;   ///< A point of the graph.
    Vec3 missed;  ///< A point of the window that is not.

    // Where a point of the graph lies on the page. In space each coordinate is first scaled to the
    // box, whose faces are at -1 and 1: with a reach of 4 about the origin, x = 1 becomes 0.25.
    QPointF place(Vec3 point) const {
        if (mode != GraphMode::Space) return Shown{{centre.x, centre.y}, {reach.x, reach.y}}.place(point.x, point.y);
        return inBox({(point.x - centre.x) / reach.x, (point.y - centre.y) / reach.y, (point.z - centre.z) / reach.z});
    }

    bool shows(User& user, Vec3 point) const {
        return mode == GraphMode::Space ? showsNear(user, place(point), isSurface)
                                        : showsNear(user, place(point), isInk);
    }
};

// One press of a zoom button changes the scale by the square root of two, so a reach of 4 becomes
// about 2.83 zoomed in and 5.66 zoomed out.
const double kHalfReach = 4 / std::numbers::sqrt2;
const double kDoubleReach = 4 * std::numbers::sqrt2;
const SavedGraph kGraphs[] = {
    {GraphMode::Function,
     2,
     "X^2/2",
     "Y=X^2/2",
     {at::kPanRight, at::kZoomIn},
     {-2, 0, 0},
     {kHalfReach, kHalfReach, 4},
     {-1.5, 1.125, 0},
     {-1.5, -1.125, 0}},
    {GraphMode::Plane,
     4,
     "(X-1)^2+(Y+3)^2<=1",
     "(X-1)^2+(Y+3)^2<=1",
     {at::kPanUp},
     {0, -2, 0},
     {4, 4, 4},
     {1, -3, 0},
     {1, -1.5, 0}},
    {GraphMode::Space,
     3,
     "X^2+Y^2+Z^2=4",
     "X^2+Y^2+Z^2=4",
     {at::kZoomOut},
     {},
     {kDoubleReach, kDoubleReach, kDoubleReach},
     {-1.2, 1.2, std::sqrt(4 - 2 * 1.44)},
     {-3.4, 3.4, 0}},
};

/// The tab of the mode on show is the one dimmed.
void expectTabOf(User& user, GraphMode mode) {
    const auto brightness = [&](GraphMode tab) {
        const QColor colour(user.colourAt(at::tab(tab) - QPointF(150, 0)));
        return colour.red() + colour.green() + colour.blue();
    };
    // The sums run up to 765, and the margin of 30 keeps a slight difference in shade from passing
    // as dimmed.
    for (const GraphMode other : {GraphMode::Function, GraphMode::Plane, GraphMode::Space}) {
        if (other != mode) {
            EXPECT_LT(brightness(mode), brightness(other) - 30);
        }
    }
}

// Checks the state first and then the picture, since a right field over a plot left from the graph
// before would still be wrong.
void expectShows(User& user, const SavedGraph& graph) {
    EXPECT_EQ(user.shared().mode, graph.mode);
    expectTabOf(user, graph.mode);
    EXPECT_EQ(user.state()["field"], graph.field);
    EXPECT_EQ(user.state()["level"], graph.level);
    EXPECT_EQ(knobStops(user), std::vector{graph.level});
    if (graph.mode == GraphMode::Space) {
        expectRanges(user, graph.centre, graph.reach);
        // The axes pass through the origin, here the centre of the box.
        EXPECT_TRUE(showsNear(user, inBox({-0.9, 0, 0}), isBox));
        EXPECT_TRUE(showsNear(user, inBox({0, -0.9, 0}), isBox));
    } else {
        const Shown window{{graph.centre.x, graph.centre.y}, {graph.reach.x, graph.reach.y}};
        expectLabels(user, window);
        expectAxes(user, window);
    }
    // Both points are needed: an empty plot would pass the second check alone, and a plot full of
    // ink the first.
    EXPECT_TRUE(graph.shows(user, graph.drawn));
    EXPECT_FALSE(graph.shows(user, graph.missed));
}

/// The name that an upload of this equation ends with.
QString uploadName(const QString& equation) {
    // A slash would split the address, so "Y=X^2/2" gives "_Y=X^2D2.xml". The copy is there
    // because replace() changes the string it is called on.
    return "_" + QString(equation).replace('/', 'D') + ".xml";
}

TEST(Reopening, AGraphComesBackInItsModeAndWindowWithNothingOfTheOneBefore) {
    const RunningServer server;
    const QTemporaryDir data;
    {
        // This calculator is gone before the next one starts on the same folder, so the graphs can
        // reach that one only through what was stored.
        User saver(servedBy(server, {.dataDir = data.path()}));
        for (const SavedGraph& graph : kGraphs) {
            saver.switchMode(graph.mode);
            saver.setLevel(graph.level);
            saver.enter(graph.equation);
            for (const QPointF button : graph.buttons) saver.use(button);
            saver.tapAt(at::kSave);
            // Waits for the upload, so that the uploaded list gets its rows in the same order as
            // the device's.
            saver.network();
        }
    }
    User user(servedBy(server, {.dataDir = data.path()}));
    // Each mode after each other one.
    for (const int index : {0, 2, 1, 0, 1, 2}) {
        const SavedGraph& graph = kGraphs[index];
        SCOPED_TRACE(graph.field);
        user.use(at::kDeviceList);
        // A new list begins with two example rows, so the graph at kGraphs[index] is in row 2 +
        // index.
        tapRow(user, rows(user).at(2 + index));
        expectShows(user, graph);
        // Looks for each other graph where its own window would put it, which catches a curve or
        // surface left on the page from an earlier reopening.
        for (const SavedGraph& other : kGraphs) {
            if (&other != &graph) {
                EXPECT_FALSE(other.shows(user, other.drawn)) << other.field;
            }
        }
        // The uploaded copy goes to the browser, and the graph on show stays.
        user.use(at::kUploadedList);
        tapRow(user, rows(user).at(2 + index));
        const QString name = QUrl(user.state()["opened"].toArray().last().toString()).fileName();
        EXPECT_TRUE(name.endsWith(uploadName(graph.field))) << name.toStdString();
        EXPECT_EQ(user.state()["field"], graph.field);
    }
}

TEST(Reopening, TheLastRowOfALongListIsReachedAndOpensTheLastGraph) {
    constexpr int kSaves = 19;
    const RunningServer server;
    User user(servedBy(server));
    user.switchMode(GraphMode::Plane);
    // Upright lines from X=0.2 to X=3.8. With more than 20 saves the last would lie beyond the
    // plot's reach of 4 and could not be looked for.
    const auto equation = [](int save) { return QString("X=%1/5").arg(save); };
    for (int save = 1; save <= kSaves; ++save) {
        user.use(at::kClear);
        user.type(equation(save) + "\n");
        user.tapAt(at::kSave);
        user.network();
    }
    // Puts another graph on show, as the field would otherwise hold the last equation already and
    // the reopening would prove nothing.
    user.enter("Y=X");
    const double windowBottom = user.stage().size().height();
    for (const QPointF list : {at::kDeviceList, at::kUploadedList}) {
        user.use(list);
        ASSERT_EQ(rows(user).size(), 2U + kSaves);
        // The last row must start below the window, or reaching it would need no scrolling.
        EXPECT_GT(rows(user).back().box.top(), windowBottom);
        scrollToTheEnd(user);
        const ShownText last = rows(user).back();
        EXPECT_EQ(last.text.section('\n', 1), equation(kSaves));
        EXPECT_NEAR(last.box.bottom(), windowBottom, 1);
        // Its letters are white on the row's blue, with nothing darker than that blue.
        const QImage row = user.shot().copy(last.box.toRect());
        int white = 0;
        int dark = 0;
        for (int y = 0; y < row.height(); ++y) {
            for (int x = 0; x < row.width(); ++x) {
                const QColor colour = row.pixelColor(x, y);
                white += colour.red() > 240 && colour.green() > 240 && colour.blue() > 240 ? 1 : 0;
                // The blue channel is enough: the row's is 136 and white's is 255, so letters and
                // their blended edges stay at 136 or above, and only something foreign falls below
                // 116.
                dark += colour.blue() < qBlue(kRowColour) - 20 ? 1 : 0;
            }
        }
        EXPECT_GT(white, 100);
        EXPECT_EQ(dark, 0);
        tapRow(user, last);
        EXPECT_EQ(user.state()["panel"], 0);
    }
    // The device's copy is drawn again, and the uploaded one is opened in the browser.
    EXPECT_EQ(user.state()["field"], equation(kSaves));
    // The divisor is 5.0 because whole numbers would give 3 instead of 3.8. The point (1, 1) of
    // the next check lay on Y=X, which must be gone.
    EXPECT_TRUE(showsNear(user, onPlot(kSaves / 5.0, 1), isInk));
    EXPECT_FALSE(showsNear(user, onPlot(1, 1), isInk));
    const QString name = QUrl(user.state()["opened"].toArray().last().toString()).fileName();
    EXPECT_TRUE(name.endsWith(uploadName(equation(kSaves)))) << name.toStdString();
}

// Without a file server the saves lengthen only the device's list, so one list is long and the
// other holds just the two examples.
TEST(Reopening, AListEmptiedFromItsEndShowsNoRowAndOpensNothing) {
    const QTemporaryDir data;
    User user({.dataDir = data.path()});
    for (int save = 0; save < 16; ++save) user.tapAt(at::kSave);
    user.enter("Y=X");
    const QRectF window({}, QSizeF(1000, 2000));
    for (const QPointF list : {at::kDeviceList, at::kUploadedList}) {
        user.use(list);
        // Emptying from the far end matters, because a scroll position kept from the long list
        // would point past an empty one.
        scrollToTheEnd(user);
        const qsizetype before = rows(user).size();
        user.tapAt(at::kListDelete);
        EXPECT_TRUE(rows(user).empty());
        EXPECT_EQ(countIn(user, window, [](const QColor& colour) { return colour.rgb() == (0xFF000000 | kRowColour); }),
                  0);
        // The first press hid the rows, this one brings them back, and the third hides them again.
        // Only closing the list then carries the emptying out.
        user.tapAt(at::kListDelete);
        EXPECT_EQ(rows(user).size(), before);
        user.tapAt(at::kListDelete);
        user.use(at::kListBack);

        user.use(list);
        EXPECT_TRUE(rows(user).empty());
        EXPECT_EQ(user.colourAt({9, 127}), 0xFFFFFFU);
        // The switch shows its cross again, not the undo arrow.
        EXPECT_EQ(user.colourAt(at::kListDelete), 0xDD0000U);
        // The middle of where a first row would be. The list must stay open, since a tap that
        // picked a row would close it and give panel 0.
        user.use({300, 172});
        EXPECT_EQ(user.state()["panel"], static_cast<int>(list == at::kDeviceList ? 7 : 8));
        user.use(at::kListBack);
        EXPECT_EQ(user.state()["field"], "Y=X");
        EXPECT_TRUE(showsNear(user, onPlot(1, 1), isInk));
    }
    // An emptied list takes new graphs again, and the examples do not come back with them.
    user.tapAt(at::kSave);
    user.use(at::kDeviceList);
    EXPECT_EQ(rows(user).size(), 1U);
}

TEST(Reopening, ARowShowsItsWholeEquationInEveryLanguageAndTheRowsBelowMakeRoom) {
    const QString heart = "(X^2+Y^2-81)*((|X|-4)^2+(Y-4)^2-2)*(4X^2+Y^2-4)*(X^2+10(Y+5)^2-9)=0";
    // The first two equations differ only in one digit close to their end, so their rows look
    // alike if the end of the writing is lost.
    const QStringList saved{heart, QString(heart).replace("-9)", "-8)"), "X=2"};
    const RunningServer server;
    const QTemporaryDir data;
    {
        User saver(servedBy(server, {.dataDir = data.path()}));
        for (const QString& equation : saved) {
            saver.use(at::kClear);
            saver.type(equation + "\n");
            saver.tapAt(at::kSave);
            saver.network();
        }
    }
    for (const char* language : {"en", "de", "ar", "fa", "ja", "th"}) {
        User user(servedBy(server, {.size = QSize(1000, 1400), .dataDir = data.path()}), language);
        for (const QPointF list : {at::kDeviceList, at::kUploadedList}) {
            SCOPED_TRACE(std::string(language) + (list == at::kDeviceList ? " device" : " uploaded"));
            // The round before left the window 500 high, and all five rows are to be measured in
            // the tall one.
            user.resize({1000, 1400});
            user.use(list);
            const std::vector<ShownText> shown = rows(user);
            ASSERT_EQ(shown.size(), 5U);
            std::vector<QImage> longOnes;
            for (std::size_t index = 0; index < shown.size(); ++index) {
                const ShownText& row = shown[index];
                if (index >= 2) {
                    EXPECT_EQ(row.text.section('\n', 1), saved[index - 2]);
                }
                // Both checks are needed, as writing can be made to fit by shrinking it until it
                // cannot be read.
                EXPECT_TRUE(row.field->fits());
                EXPECT_GE(row.field->shrink(), kLegibleShrink);
                if (index > 0) {
                    EXPECT_NEAR(row.box.top(), shown[index - 1].box.bottom(), 0.5);
                }
                // No letter is cut off at the right edge, nor runs into the row below.
                const auto [written, blank] = picturesOf(user, row);
                int atTheEdges = 0;
                for (int y = 0; y < written.height(); ++y) {
                    for (int x = 0; x < written.width(); ++x) {
                        // A band of four columns at the right and three lines at the bottom.
                        // Comparing with the picture without writing leaves the row's own border
                        // out of the count.
                        const bool edge = x >= written.width() - 4 || y >= written.height() - 3;
                        atTheEdges += edge && written.pixel(x, y) != blank.pixel(x, y) ? 1 : 0;
                    }
                }
                EXPECT_EQ(atTheEdges, 0) << row.text.toStdString();
                // Below the stamp, only the equation.
                if (row.text.size() > 60)
                    longOnes.push_back(written.copy(0, written.height() / 2, written.width(), written.height()));
            }
            ASSERT_EQ(longOnes.size(), 2U);
            EXPECT_NE(longOnes[0], longOnes[1]);

            user.resize({1000, 500});
            user.frames(User::kSettleFrames);
            scrollToTheEnd(user);
            EXPECT_EQ(rows(user).back().text.section('\n', 1), "X=2");
            EXPECT_NEAR(rows(user).back().box.bottom(), 500, 1);
            user.use(at::kListBack);
        }
    }
}

TEST(Reopening, AnEquationComesBackAndIsSavedAgainAsItWasWritten) {
    // As an earlier version stored it: its reopening put a pair of brackets around each pair of bars.
    const QString older = "Y=((|X|))-1";
    const QTemporaryDir data;
    const QString document = R"(<Quorbitanix>
  <selector>y=</selector>
  <scale2>50</scale2>
  <width2>1</width2>
  <height2>1</height2>
  <depth2>1</depth2>
  <right2>0</right2>
  <up2>0</up2>
  <back2>0</back2>
  <accuracy>5</accuracy>
  <BlackRevs>0</BlackRevs>
  <equationBlack>Y=((|X|))-1</equationBlack>
  <sortedBlack>X</sortedBlack>
  <errorXBlack>0.0025</errorXBlack>
  <errorYBlack>1</errorYBlack>
  <errorZBlack>0</errorZBlack>
  <positionBlack>100</positionBlack>
</Quorbitanix>)";
    // The title has one pair of brackets and the document two. The field is expected to show two,
    // so the equation has to come from the document.
    const QJsonObject entry{{"title", "Quorbitanix/XML-December_29_2025_17:49_Y=(|X|)-1.xml"}, {"data", document}};
    // Has to be written before the calculator starts. The list then holds this entry alone,
    // without the examples, which is why it is in row 0.
    storeSettings(data, QJsonDocument(QJsonObject{{"isxml", 1}, {"xmlArray", QJsonArray{entry}}}).toJson());

    User user({.dataDir = data.path()});
    user.use(at::kDeviceList);
    tapRow(user, rows(user).at(0));
    EXPECT_EQ(user.state()["field"], older);
    EXPECT_TRUE(showsNear(user, onPlot(-2, 1), isInk));
    EXPECT_TRUE(showsNear(user, onPlot(2, 1), isInk));
    user.tapAt(at::kSave);

    const struct {
        GraphMode mode;
        const char* typed;
        const char* field;
    } cases[] = {{GraphMode::Function, "|X|-1", "Y=|X|-1"},
                 {GraphMode::Function, "ι|X|-2ι", "Y=ι|X|-2ι"},
                 {GraphMode::Plane, "Y=e^X-π", "Y=e^X-π"},
                 {GraphMode::Plane, "X=cscY", "X=cscY"}};
    // The entry written above and its copy saved after the first reopening; they fill rows 0 and
    // 1, so the cases start at row 2.
    QStringList expected{older, older};
    std::size_t row = 2;
    for (const auto& [mode, typed, field] : cases) {
        user.switchMode(mode);
        user.enter(typed);
        ASSERT_EQ(user.state()["field"], field);
        // The second round saves what the first reopened, so brackets or signs added by a
        // reopening would show in the field or in the stored equation.
        for (int reopening = 0; reopening < 2; ++reopening) {
            user.tapAt(at::kSave);
            expected << field;
            user.use(at::kDeviceList);
            tapRow(user, rows(user).at(row++));
            EXPECT_EQ(user.state()["field"], field);
        }
    }
    QStringList stored;
    for (const QJsonValue saved : storedSettings(data)["xmlArray"].toArray()) {
        stored << QString::fromStdString(readDocument(saved["data"].toString().toStdString()).value().equation);
    }
    EXPECT_EQ(stored, expected);
}

TEST(Reopening, ASurfaceComesBackUnturned) {
    User user;
    user.switchMode(GraphMode::Space);
    user.setLevel(1);
    // A small ball about (1, 2, 0), which with a reach of 4 is (0.25, 0.5, 0) in the box. The drag
    // carries it a quarter turn round to (0.5, -0.25, 0), too far off for the two places to be
    // confused.
    user.enter("(X-1)^2+(Y-2)^2+Z^2=.2");
    // A quarter of a right angle about the vertical.
    user.press(user.inWindow({500, 800}));
    for (int moves = 0; moves < 24; ++moves) user.move(user.inWindow({625, 800}));
    user.release({-1, -1});
    user.frames(1);
    ASSERT_TRUE(showsNear(user, inBox({0.5, -0.25, 0}), isSurface));
    user.tapAt(at::kSave);
    user.use(at::kDeviceList);
    tapRow(user, rows(user).at(2));
    EXPECT_TRUE(showsNear(user, inBox({0.25, 0.5, 0}), isSurface));
    EXPECT_FALSE(showsNear(user, inBox({0.5, -0.25, 0}), isSurface));
}

}  // namespace
}  // namespace qx
