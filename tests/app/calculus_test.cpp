/*
 * Plots graphs through a simulated user, presses the calculus buttons and compares the outcome
 * with closed formulas, with the colours and texts on the screen and with the cells of the data
 * table. `Calculus` holds the user and `plot` for the tests of values, layers, labels and the
 * scale panel; `Table` adds the places of cells and page buttons to it. `expectValues` checks
 * numbers in the result, while `expectShown` walks the whole screen and the table's header and
 * relies on the table of looks, which is indexed by tool. Order matters in most sequences: a graph
 * has to be entered before a tool is pressed, and the row of tools has to be open before a button
 * is tapped by its place.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "app/scenario.h"

namespace qx {
namespace {

using enum CalculusTool;

/// The values beside the points that `counts` follow `expected`, and there are many of them.
template <class Expected, class Filter>
void expectValues(const User& user, Expected expected, double tolerance, Filter counts) {
    // Points without a value and points that the filter turns down are skipped, not failed. The
    // count is therefore what keeps a result with no values at all from passing.
    int checked = 0;
    for (const PointIndex index : user.result().rows) {
        const PointRecord& point = user.result().points[index];
        const double value = user.result().calculusValue(index).value_or(NAN);
        if (std::isnan(value) || !counts(point)) continue;
        ASSERT_NEAR(value, expected(point), tolerance) << user.result().calculusLabel << " at x = " << point.x;
        ++checked;
    }
    EXPECT_GT(checked, 1000) << user.result().calculusLabel;
}

// The same check without a filter: each point that has a value must agree, and points without one
// are still skipped.
template <class Expected>
void expectValues(const User& user, Expected expected, double tolerance) {
    expectValues(user, expected, tolerance, [](const PointRecord&) { return true; });
}

// GoogleTest builds a new fixture object for each test, so each starts with a `User` of its own,
// and no mode, tool or factor carries over from another test.
struct Calculus : testing::Test {
    void plot(const char* function) {
        user.switchMode(GraphMode::Function);
        user.enter(function);
    }

    User user;
};

TEST_F(Calculus, FourDerivativesStayWithTheirPointsWhateverTheTableDoes) {
    plot("sinX");
    for (int order = 1; order <= 4; ++order) {
        user.useTool(DerivativeOfY);
        // Each derivative of the sine shifts it by a quarter turn, so one formula serves the four
        // orders: order 2 gives sin(x + π), which is -sin x.
        expectValues(
            user, [=](const PointRecord& p) { return std::sin(p.x + order * M_PI / 2); }, 2e-3);
        EXPECT_TRUE(user.sees("y" + QString(order, '\'')));
        // The rectangle lies within the first tool's button, whose caption gives way to the order
        // while the tool is on.
        EXPECT_EQ(textsIn(user, {150, 1010, 80, 90}), QStringList{QString::number(order)});
        // The cosine is the first order, and it has to stay on show in its own colour while higher
        // orders are added, so this place is the same in each round.
        EXPECT_TRUE(showsNear(user, onPlot(0.5, std::cos(0.5)), isFirstOrder));
        // The newest order is looked for at another x than the first: at x = 2.2 the four orders
        // stand at about -0.59, -0.81, 0.59 and 0.81. The test of colour is loose because each
        // order has its own.
        const QPointF latest = onPlot(2.2, std::sin(2.2 + order * M_PI / 2));
        EXPECT_TRUE(showsNear(
            user, latest, [](const QColor& colour) { return colour.red() > 130; }, 2));
        user.use(at::kData);
        EXPECT_TRUE(user.sees(QString("y' %1").arg(order)));
        // Sorting by y changes the order of the rows between two presses. The next round then
        // shows whether the new derivative is still taken along x and kept with the right points.
        user.tapText("y");
        user.use(at::kDataClose);
    }
    // The fifth press switches the tool off, which must empty the values and take the label away.
    user.useTool(DerivativeOfY);
    EXPECT_TRUE(user.result().values.empty());
    EXPECT_FALSE(user.sees("y''''"));
}

// The loop begins at the second order, since the press before it has made the first, y^(-1/2) / 2.
// Each further order multiplies by the power and lowers it by one: 1/2 · -1/2 = -1/4, then -1/4 ·
// -3/2 = 3/8, then 3/8 · -5/2 = -15/16.
TEST_F(Calculus, HigherDerivativesOverYReachAsFarAsTheCurve) {
    // x = √y − 4, whose derivatives grow steeply towards y = 0. Pairs of samples a fixed number of places apart span
    // a height in proportion to √y there, so the quotients err in proportion to 1/y.
    plot("(X+4)^2");
    user.useTool(DerivativeOfX);
    const std::pair<double, double> orders[] = {{-0.25, -1.5}, {0.375, -2.5}, {-0.9375, -3.5}};
    for (const auto& [factor, power] : orders) {
        user.useTool(DerivativeOfX);
        SCOPED_TRACE(user.result().calculusLabel);
        int low = 0;
        for (const PointIndex row : user.result().rows) {
            const double y = user.result().points[row].y;
            // Written as a negated range so that a y that is not a number is skipped too, since
            // each comparison with it is false.
            if (!(y > 0.2 && y < 4)) continue;
            const double expected = factor * std::pow(y, power);
            // The tolerance is relative and widens towards the axis: 15 % of the expected value at
            // y = 0.2 but 1 % at y = 3. A missing value becomes NAN, which fails the comparison,
            // so no row within the range may lack its value.
            ASSERT_NEAR(user.result().calculusValue(row).value_or(NAN), expected, 0.03 / y * std::abs(expected))
                << "at y = " << y;
            low += y < 0.47 ? 1 : 0;
        }
        // Counts the rows between 0.2 and 0.47, so that the higher orders cannot pass by losing
        // the steep end of the curve.
        EXPECT_GT(low, 90);
    }
}

TEST_F(Calculus, TheOtherToolsAgreeWithMathematics) {
    plot("X^3");
    user.useTool(DerivativeOfX);
    // The slope of x over y is the inverse of 3x², which has no bound near x = 0. From |x| = 0.7
    // on it stays below 0.69, where a fixed tolerance makes sense.
    expectValues(
        user, [](const PointRecord& p) { return 1 / (3 * p.x * p.x); }, 5e-3,
        [](const PointRecord& p) { return std::abs(p.x) > 0.7; });
    plot("cosX");
    user.useTool(IntegralOfY);
    expectValues(
        user, [](const PointRecord& p) { return std::sin(p.x); }, 1e-2);
    plot("X");
    user.useTool(IntegralOfY);
    // The second press integrates the first integral again: x becomes x²/2 and then x³/6, each of
    // them zero at the y axis.
    user.useTool(IntegralOfY);
    expectValues(
        user, [](const PointRecord& p) { return p.x * p.x * p.x / 6; }, 5e-2);
    // Changing the tool starts again at the first order. On y = x the integral of x over y is
    // y²/2; a count carried over from the tool before would give a higher power.
    user.useTool(IntegralOfX);
    expectValues(
        user, [](const PointRecord& p) { return p.y * p.y / 2; }, 2e-2);
}

// Each formula is the integral of x dy from the point where the branch meets the x axis. For the
// sine that is the nearest multiple of π: at x = 3 it is π, and 3 · sin 3 + cos 3 + 1 is about
// 0.433. For x² - 1 it is 1 or -1 by the sign of x, which `copysign` supplies.
TEST_F(Calculus, TheIntegralOverYStartsAnewOnEveryBranch) {
    using P = const PointRecord&;
    const struct {
        const char* function;
        std::vector<double (*)(P)> orders;
    } cases[] = {
        {"X^2", {[](P p) { return 2 * std::pow(p.x, 3) / 3; }, [](P p) { return 4 * std::pow(p.x, 5) / 15; }}},
        {"X^2-1", {[](P p) { return 2 * (std::pow(p.x, 3) - std::copysign(1, p.x)) / 3; }}},
        {"sinX", {[](P p) { return p.x * p.y + std::cos(p.x) - std::cos(std::round(p.x / M_PI) * M_PI); }}},
        {"tanX", {[](P p) { return p.x * p.y + std::log(std::abs(std::cos(p.x))); }}},
    };
    for (const auto& [function, orders] : cases) {
        SCOPED_TRACE(function);
        plot(function);
        for (const auto expected : orders) {
            user.useTool(IntegralOfX);
            expectValues(user, expected, 0.06, [](P p) { return std::abs(p.y) < 2 && std::abs(p.x) > 0.01; });
        }
    }
}

TEST_F(Calculus, TheIntegralOverXStartsAnewBehindEveryPole) {
    // The axis and the poles cut the curve into stretches, on each of which f is monotone. There a sum of rectangles of
    // width h, each of which takes the value at its end nearer the inner end of the stretch, lies within
    // h·|f(x0) − f(x)| of the integral from the stretch's first sample x0 to x.
    const struct {
        const char* function;
        double (*f)(double);
        double (*antiderivative)(double);
        std::vector<double> poles;
        QRectF layerBehindAPole;  ///< Where the bound puts some of its dots on show, if anywhere.
    } cases[] = {
        {"1/(X-1)",
         [](double x) { return 1 / (x - 1); },
         [](double x) { return std::log(std::abs(x - 1)); },
         {1},
         QRectF(onPlot(1.01, 4), onPlot(1.05, 1.3))},
        {"tanX",
         [](double x) { return std::tan(x); },
         [](double x) { return -std::log(std::abs(std::cos(x))); },
         {-M_PI / 2, M_PI / 2},
         QRectF(onPlot(1.58, -0.4), onPlot(1.62, -3.5))},
        {"1/X^2", [](double x) { return 1 / (x * x); }, [](double x) { return -1 / x; }, {0}, {}},
    };
    // `ends` holds the poles and the y axis, where the sums begin, in rising order. Duplicates
    // have to go because 1/x² has its pole on the axis itself, and a stretch of no width between
    // two equal ends would hold no samples and upset the count of stretches below.
    for (const auto& [function, f, antiderivative, poles, layerBehindAPole] : cases) {
        SCOPED_TRACE(function);
        plot(function);
        user.useTool(IntegralOfY);
        std::vector<double> ends = poles;
        ends.push_back(0);
        std::ranges::sort(ends);
        ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
        // Numbers the stretches by how many ends lie at or before x. For the tangent, with ends at
        // -π/2, 0 and π/2, x = -1 is in stretch 1 and x = 2 in stretch 3; x = 0 counts with the
        // stretch to its right.
        const auto stretchOf = [&](double x) { return std::ranges::upper_bound(ends, x) - ends.begin(); };
        // A sample within rounding of a pole stands on it, and belongs to no stretch.
        const auto isOnPole = [&poles = poles](double x) {
            return std::ranges::any_of(poles, [x](double pole) { return std::abs(x - pole) < 1e-9; });
        };
        std::map<std::ptrdiff_t, double> firstSamples;
        for (const PointRecord& point : finitePoints(user)) {
            if (isOnPole(point.x)) continue;
            // `try_emplace` inserts the first x met in a stretch and otherwise returns the one
            // already there. The reference is then moved to the sample nearest the y axis, the
            // largest x on the left and the smallest on the right, so the order of the points does
            // not matter.
            double& first = firstSamples.try_emplace(stretchOf(point.x), point.x).first->second;
            first = point.x < 0 ? std::max(first, point.x) : std::min(first, point.x);
        }

        const double h = user.shared().precision.x;
        std::map<std::ptrdiff_t, int> checked;
        for (const PointIndex row : user.result().rows) {
            const PointRecord& point = user.result().points[row];
            const double sum = user.result().calculusValue(row).value_or(NAN);
            if (std::isnan(sum)) continue;
            const double x0 = firstSamples.at(stretchOf(point.x));
            // The value at a sample already includes the rectangle that begins there, so the sum
            // reaches one step further out than the sample. At the first sample it is h · f(x0)
            // rather than zero.
            const double next = point.x + (point.x < 0 ? -h : h);
            const double integral = antiderivative(next) - antiderivative(x0);
            // With f monotone, the errors of the single rectangles add up to at most the step
            // times the whole change of f. The second term allows for rounding where the integral
            // itself is large.
            ASSERT_NEAR(sum, integral, h * std::abs(f(x0) - f(next)) + 1e-9 * std::abs(integral))
                << "at x = " << point.x;
            ++checked[stretchOf(point.x)];
        }
        // One stretch more than there are ends: three for 1/(x - 1), four for the tangent and two
        // for 1/x². A stretch in which no row had a value would be absent from the map, and the
        // loop after this line could not notice it.
        EXPECT_EQ(checked.size(), ends.size() + 1);
        for (const auto& [stretch, count] : checked) EXPECT_GT(count, 300) << "stretch " << stretch;
        if (!layerBehindAPole.isEmpty()) {
            EXPECT_GT(countIn(user, layerBehindAPole, isFirstOrder), 10);
        }
    }
}

// A slope must be accepted however steep the curve is, and refused where two samples lie on either
// side of a pole. A quotient over samples equally far to both sides is exactly 2x on a parabola,
// which allows the narrow tolerance; a one-sided quotient would be off by the distance between its
// samples.
TEST_F(Calculus, ASteepSlopeIsNoJumpButAPoleIs) {
    plot("X^2");
    user.use(at::kZoomOut, 8);
    user.useTool(DerivativeOfY);
    expectValues(
        user, [](const PointRecord& p) { return 2 * p.x; }, 1e-6);
    plot("500X");
    user.use(at::kFlatten, 18);
    user.useTool(DerivativeOfY);
    expectValues(
        user, [](const PointRecord&) { return 500; }, 1e-6);

    for (const char* function : {"1/X", "1/(X-.33)"}) {
        for (const int taps : {0, 8}) {
            plot(function);
            user.use(at::kZoomOut, taps);
            user.useTool(DerivativeOfY);
            // The slope of these curves is negative wherever it exists, but a quotient across the
            // pole runs from far below to far above and comes out positive. Values that are not
            // numbers compare as false and so are not counted.
            EXPECT_EQ(std::ranges::count_if(user.result().values, [](double slope) { return slope >= 0; }), 0)
                << function;
        }
    }
}

// The places follow from the formulas: y' is 2 at each x, and the integral of y is x² + x, which
// is 2.64 at x = -2.2. The tools over y draw their value sideways: x' is 0.5 at each y, and the
// integral of x at y = -2.2 is ((-3.2)² - 1) / 4 = 2.31.
TEST_F(Calculus, EachToolDrawsItsLayerAndTakesTheOneBeforeAway) {
    // On y = 2x + 1, a place for each layer that no other passes.
    const std::pair<CalculusTool, QPointF> layers[] = {{DerivativeOfY, onPlot(-1, 2)},
                                                       {IntegralOfY, onPlot(-2.2, 2.64)},
                                                       {DerivativeOfX, onPlot(0.5, -3)},
                                                       {IntegralOfX, onPlot(2.31, -2.2)}};
    // Indexed by the numeric value of the tool, so the names stand in the order of the enumeration
    // and not in that of `layers`.
    const char* names[] = {"y'", "x'", "∫y", "∫x"};
    for (const GraphMode mode : {GraphMode::Function, GraphMode::Plane}) {
        user.switchMode(mode);
        user.enter("Y=2X+1");
        const auto expectOnly = [&](std::optional<CalculusTool> shown) {
            for (const auto& [tool, place] : layers) {
                // An empty optional equals no tool, so with nothing shown each of the four places
                // has to be free of the colour.
                EXPECT_EQ(showsNear(user, place, isFirstOrder), tool == shown) << static_cast<int>(tool);
            }
            EXPECT_TRUE(showsNear(user, onPlot(-1.5, -2), isInk));
        };
        for (const auto& [tool, place] : layers) {
            user.useTool(tool);
            expectOnly(tool);
            // The rectangles are narrow enough to take in the name of the layer but not the second
            // label that an integral has beside it.
            const QStringList beside =
                textsIn(user, isOverX(tool) ? QRectF(920, 590, 50, 30) : QRectF(400, 1120, 50, 30));
            EXPECT_EQ(beside, QStringList{names[static_cast<int>(tool)]});
        }
        user.pressEnter();
        user.frames(User::kSettleFrames);
        expectOnly(std::nullopt);
    }
}

/// What a tool shows: the captions on its button, the labels beside the plot and its first order over y = 2x + 1.
struct ToolLook {
    CalculusTool tool;
    QStringList restingCaption;         ///< From the top down: an integral's two marks, then its caption.
    std::array<QStringList, 4> labels;  ///< By order in mode y=; mode 2D only has the first.
    QString functionHeader;             ///< The table's third header in mode y=, before the order.
    // In mode 2D the header bears no order, and an integral has a space after its sign: "∫ y"
    // where mode y= has "∫y 1".
    QString planeHeader;
    QPointF firstOrderOnLine;  ///< A place that no other tool's layer passes.
};

/// In the order of `CalculusTool`.
const ToolLook kToolLooks[] = {
    {DerivativeOfY, {"y'"}, {{{"y'"}, {"y''"}, {"y'''"}, {"y''''"}}}, "y'", "y'", onPlot(-1, 2)},
    {DerivativeOfX, {"x'"}, {{{"x'"}, {"x''"}, {"x'''"}, {"x''''"}}}, "x'", "x'", onPlot(0.5, -3)},
    {IntegralOfY,
     {"∞", "↑", "∫xy"},
     {{{"∫y", "x→∞"}, {"∫∫y", "x→∞"}, {"∫∫∫y", "x→∞"}, {"∫∫∫∫y", "x→∞"}}},
     "∫y",
     "∫ y",
     onPlot(-2.2, 2.64)},
    {IntegralOfX,
     {"∞", "↑", "∫yx"},
     {{{"∫x", "y→∞"}, {"∫∫x", "y→∞"}, {"∫∫∫x", "y→∞"}, {"∫∫∫∫x", "y→∞"}}},
     "∫x",
     "∫ x",
     onPlot(2.31, -2.2)},
};

// Looks a tool up by its numeric value, so the rows of the table must keep the order of the
// enumeration. A row out of place would pair a tool with the captions of another.
const ToolLook& lookOf(CalculusTool tool) {
    return kToolLooks[static_cast<int>(tool)];
}

/// The labels of the layers over x stand right of the plot, those over y below it.
QRectF labelPlace(bool overX) {
    return overX ? QRectF(900, 570, 90, 90) : QRectF(378, 1100, 90, 90);
}

/// Where a tool's button lies once the toggle has opened the row; the toggle lies where the first one does.
QRectF buttonPlace(CalculusTool tool) {
    // The buttons stand 90 apart, so the fourth one, for the integral over y, begins at 144 + 270
    // = 414.
    return {144 + 90.0 * static_cast<int>(tool), 1008, 90, 90};
}

const QRectF kTableHeaders(420, 137, 550, 76);
constexpr QPointF kNextPage(768, 1525);

/// Whether the table's header of a column shows the dark blue of the sort column beside its caption.
bool isSortedBy(User& user, int column) {
    // Columns are counted from 0 and lie 183 apart, so the third is probed at x = 798. The colour
    // must match exactly.
    return user.colourAt({432 + 183.0 * column, 174}) == 0x0000FFU;
}

// The colour of the scale button while it is on offer. The tests compare for equality after a tool
// has been used, and for inequality before that and after Clear or a change of mode.
constexpr QRgb kScaleButtonColour = 0x5577EE;

/// The plot shows through a button at 0.4, which the resting face does not let through.
bool looksDimmed(User& user, CalculusTool tool) {
    return QColor(user.colourAt(buttonPlace(tool).topLeft() + QPointF(8, 8))).red() < 150;
}

bool isWarning(const QColor& colour) {
    return colour.red() > 230 && colour.green() > 230 && colour.blue() < 180;
}

// A tool that is on, with its order counted from 1. Wherever no tool is on, an empty optional
// stands in for it.
struct On {
    CalculusTool tool;
    int order;
};

/// Everything that the tools show while `on` is the only tool on, or while none is: labels, captions, layers and the
/// data table's header.
void expectShown(User& user, std::optional<On> on) {
    // Needs y = 2x + 1 on the plot and the row of tools open, because the layer places and the
    // resting captions are those of that state. It is not a mere look: it opens the table, turns a
    // page, may change the sort order and closes the table again, which the next press of a tool
    // has to cope with.
    const bool function = user.shared().mode == GraphMode::Function;
    for (const bool overX : {true, false}) {
        const bool labelled = on && isOverX(on->tool) == overX;
        // `at` throws on an order outside 1 to 4. The side where the tool does not belong must be
        // empty, so labels left behind by an earlier tool fail here.
        EXPECT_EQ(textsIn(user, labelPlace(overX)),
                  labelled ? lookOf(on->tool).labels.at(on->order - 1) : QStringList())
            << (overX ? "right of the plot" : "below the plot");
    }
    for (const ToolLook& look : kToolLooks) {
        SCOPED_TRACE(look.restingCaption.back().toStdString());
        const bool isOn = on && on->tool == look.tool;
        EXPECT_EQ(textsIn(user, buttonPlace(look.tool)),
                  isOn && function ? QStringList{QString::number(on->order)} : look.restingCaption);
        // In y= the button of the tool that is on keeps the look that the finger left it with.
        if (!function || !isOn) {
            EXPECT_EQ(looksDimmed(user, look.tool), isOn);
        }
        EXPECT_EQ(showsNear(user, look.firstOrderOnLine, isFirstOrder), isOn);
    }
    EXPECT_TRUE(showsNear(user, onPlot(-1.5, -2), isInk));

    user.use(at::kData);
    // The header of the third column while no tool is on.
    QString third = "∫x'";
    if (on) {
        third = function ? lookOf(on->tool).functionHeader + " " + QString::number(on->order)
                         : lookOf(on->tool).planeHeader;
    }
    EXPECT_EQ(textsIn(user, kTableHeaders), (QStringList{"x", "y", third}));
    // A tool orders the table by its variable.
    if (on) {
        EXPECT_EQ(isSortedBy(user, 0), isOverX(on->tool));
        EXPECT_EQ(isSortedBy(user, 1), !isOverX(on->tool));
    }
    // Each new order starts on the first page in the order of its tool, so the table is left otherwise.
    EXPECT_TRUE(user.sees(QString("1 / %1").arg(user.result().rows.size() / DataGrid::kRows + 1)));
    user.use(kNextPage);
    if (on) user.tapText(isOverX(on->tool) ? "y" : "x");
    user.use(at::kDataClose);
}

TEST_F(Calculus, EachToolShowsItsOwnLabelsAndLayerWhicheverToolCameBefore) {
    // Every tool follows every other once.
    const CalculusTool circuit[] = {DerivativeOfY, DerivativeOfX, IntegralOfY,  IntegralOfX, DerivativeOfY,
                                    IntegralOfY,   DerivativeOfX, IntegralOfX,  IntegralOfY, DerivativeOfY,
                                    IntegralOfX,   DerivativeOfX, DerivativeOfY};
    for (const GraphMode mode : {GraphMode::Function, GraphMode::Plane}) {
        SCOPED_TRACE(mode == GraphMode::Function ? "y=" : "2D");
        user.switchMode(mode);
        user.enter("Y=2X+1");
        // Four tools make 4 · 3 = 12 ordered pairs, hence thirteen presses. None repeats the tool
        // before it, so the order expected after each is 1.
        for (const CalculusTool tool : circuit) {
            user.useTool(tool);
            expectShown(user, On{tool, 1});
        }
        user.pressEnter();
        user.frames(User::kSettleFrames);
        expectShown(user, std::nullopt);

        // In y= each press adds an order up to the fourth, and the next switches the tool off; in 2D the second does.
        const int lastOrder = mode == GraphMode::Function ? 4 : 1;
        for (const ToolLook& look : kToolLooks) {
            for (int order = 1; order <= lastOrder; ++order) {
                user.useTool(look.tool);
                expectShown(user, On{look.tool, order});
            }
            user.useTool(look.tool);
            expectShown(user, std::nullopt);
        }
        // From a tool at its third press to another.
        for (int press = 0; press < 3; ++press) user.useTool(DerivativeOfX);
        // Three presses leave the first tool at order 3 in y=, and in 2D leave it on, as on, off
        // and on again. In both modes the new tool has to start at order 1.
        user.useTool(IntegralOfY);
        expectShown(user, On{IntegralOfY, 1});
    }
}

TEST_F(Calculus, EachOrderHasAColourOfItsOwnAndTheLowerOrdersStay) {
    // At x = -2.6 the four derivatives of x⁴/24 lie far apart.
    const double x = -2.6;
    // At this x the orders are about -2.93, 3.38, -2.6 and 1. The closest two, the first and the
    // third, are still 0.33 apart.
    const double orders[] = {std::pow(x, 3) / 6, x * x / 2, x, 1};
    const std::function<bool(const QColor&)> colours[] = {
        isFirstOrder,
        [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() > 230; },
        [](const QColor& c) { return c.red() > 180 && c.green() > 90 && c.green() < 160 && c.blue() < 90; },
        [](const QColor& c) {
            return c.red() > 110 && c.red() < 170 && c.green() < 60 && c.blue() > 80 && c.blue() < 130;
        },
    };
    plot("X^4/24");
    for (int shown = 1; shown <= 4; ++shown) {
        user.useTool(DerivativeOfY);
        for (int order = 1; order <= 4; ++order) {
            for (int colour = 1; colour <= 4; ++colour) {
                // Each place is tested against each colour after each press. This catches an order
                // drawn in the wrong colour, one that appears before its press and one that goes
                // away when a higher one is added.
                EXPECT_EQ(showsNear(user, onPlot(x, orders[order - 1]), colours[colour - 1], 3),
                          order == colour && order <= shown)
                    << "order " << order << " in the colour of order " << colour << " with " << shown << " on show";
            }
        }
    }
}

TEST_F(Calculus, TheToggleOffersTheToolsOfTheModeAndWarnsOfThoseOverYInYEquals) {
    for (const GraphMode mode : {GraphMode::Function, GraphMode::Plane, GraphMode::Space}) {
        SCOPED_TRACE(static_cast<int>(mode));
        user.switchMode(mode);
        // Mode 3D offers no calculus at all, neither the toggle nor a tool, so there is nothing
        // more to check there.
        if (mode == GraphMode::Space) {
            EXPECT_FALSE(user.sees("∫y'"));
            for (const ToolLook& look : kToolLooks) EXPECT_FALSE(user.sees(look.restingCaption.back()));
            continue;
        }
        EXPECT_EQ(textsIn(user, buttonPlace(DerivativeOfY)), QStringList{"∫y'"});
        for (const CalculusTool tool : {DerivativeOfX, IntegralOfY, IntegralOfX})
            EXPECT_EQ(textsIn(user, buttonPlace(tool)), QStringList());
        // Opens the row by tapping the toggle itself. The first tool then takes over the toggle's
        // place, so a second tap at the same spot would press that tool.
        user.use(buttonPlace(DerivativeOfY).center());
        for (const ToolLook& look : kToolLooks) {
            EXPECT_EQ(textsIn(user, buttonPlace(look.tool)), look.restingCaption);
            const QPointF triangle = buttonPlace(look.tool).topLeft() + QPointF(76, 85);
            EXPECT_EQ(showsNear(user, triangle, isWarning, 8), mode == GraphMode::Function && !isOverX(look.tool));
        }
        // Opening the row is not yet a press of a tool: no labels appear, and the scale button is
        // not on offer.
        for (const bool overX : {true, false}) EXPECT_EQ(textsIn(user, labelPlace(overX)), QStringList());
        EXPECT_NE(user.colourAt(at::kScaleButton), kScaleButtonColour);
    }
}

TEST_F(Calculus, AViewChangeEnterClearAndAModeSwitchSwitchTheToolOffForGood) {
    const struct {
        const char* name;
        void (*act)(User&);
        // True where the row of tools stays open and the scale button stays on offer once the
        // layer is gone. Clear and a change of mode close the row and take the button's colour
        // away.
        bool keepsTheRowAndTheScaleButton;
    } changes[] = {
        // There and back, so that the layer would lie where it did.
        {"zoom",
         [](User& u) {
             u.use(at::kZoomIn);
             u.use(at::kZoomOut);
         },
         true},
        {"pan",
         [](User& u) {
             u.use(at::kPanLeft);
             u.use(at::kPanRight);
         },
         true},
        {"Enter",
         [](User& u) {
             u.pressEnter();
             u.frames(User::kSettleFrames);
         },
         true},
        {"Clear", [](User& u) { u.use(at::kClear); }, false},
        {"mode switch",
         [](User& u) {
             const GraphMode mode = u.shared().mode;
             u.switchMode(GraphMode::Space);
             u.switchMode(mode);
         },
         false},
    };
    for (const GraphMode mode : {GraphMode::Function, GraphMode::Plane}) {
        user.switchMode(mode);
        int next = 0;
        for (const auto& [name, act, keepsTheRowAndTheScaleButton] : changes) {
            SCOPED_TRACE(name);
            // Takes the tools in turn, so that the changes are tried with different ones; the
            // fifth change comes back to the first tool.
            const CalculusTool tool = kCalculusTools[next++ % 4];
            user.enter("Y=2X+1");
            user.useTool(tool);
            user.useTool(tool);
            // Two presses leave order 2 in y=, but in 2D the second has switched the tool off. A
            // third puts it on again, so that the change has something to remove in both modes.
            if (mode == GraphMode::Plane) user.useTool(tool);
            act(user);
            if (keepsTheRowAndTheScaleButton) {
                expectShown(user, std::nullopt);
                EXPECT_EQ(user.colourAt(at::kScaleButton), kScaleButtonColour);
            } else {
                EXPECT_EQ(textsIn(user, buttonPlace(DerivativeOfY)), QStringList{"∫y'"});
                for (const bool overX : {true, false}) EXPECT_EQ(textsIn(user, labelPlace(overX)), QStringList());
                EXPECT_NE(user.colourAt(at::kScaleButton), kScaleButtonColour);
                // Clear has removed the graph and the change of mode has left it, so it is entered
                // again before the tool is pressed.
                user.enter("Y=2X+1");
            }
            // Nothing of the order before is left to count on.
            user.useTool(tool);
            // A count that had survived would show here: in y= the press would make order 3, and
            // in 2D it would switch the tool off.
            expectShown(user, On{tool, 1});
        }
    }
}

TEST_F(Calculus, InTwoDimensionsAPressShowsItsToolAtOnceAndAQuickSecondPressTakesItBack) {
    user.switchMode(GraphMode::Plane);
    user.enter("Y=2X+1");
    // Opens the row and, with Enter, leaves it open with no tool on. The taps that follow go to
    // fixed places of buttons, which are there only while the row is open.
    user.useTool(DerivativeOfY);
    user.pressEnter();
    user.frames(User::kSettleFrames);
    const QPointF integral = buttonPlace(IntegralOfX).center();
    user.tapAt(integral);
    user.frames(1);
    // One frame after the tap the labels and the dimmed button are there, but the dots of the
    // layer are not. The second tap falls into this gap, and nothing of the tool may turn up
    // afterwards.
    EXPECT_EQ(textsIn(user, labelPlace(false)), (QStringList{"∫x", "y→∞"}));
    EXPECT_TRUE(looksDimmed(user, IntegralOfX));
    EXPECT_FALSE(showsNear(user, lookOf(IntegralOfX).firstOrderOnLine, isFirstOrder));
    user.tapAt(integral);
    user.frames(User::kSettleFrames);
    expectShown(user, std::nullopt);

    // A quick press of another tool takes the first one's place.
    user.tapAt(integral);
    user.frames(1);
    user.tapAt(buttonPlace(DerivativeOfY).center());
    // The first tool is still waiting for its layer when the second is tapped. Its labels and its
    // dimmed look must go at once, and only the second layer may come.
    user.frames(1);
    EXPECT_EQ(textsIn(user, labelPlace(false)), QStringList());
    EXPECT_EQ(textsIn(user, labelPlace(true)), QStringList{"y'"});
    EXPECT_FALSE(looksDimmed(user, IntegralOfX));
    user.frames(User::kSettleFrames);
    expectShown(user, On{DerivativeOfY, 1});
}

TEST(CalculusNotice, OnlyTheFirstPressSinceStartOffersIt) {
    const std::pair<const char*, QString> languages[] = {
        {"en", "Results may vary from traditional calculus. (These are numerically calculated values)."},
        {"de", "Ergebnisse können von der klassischen Analysis abweichen (numerisch berechnete Werte)."},
    };
    for (const auto& [language, notice] : languages) {
        SCOPED_TRACE(language);
        // A new user for each language, because the notice is offered once after a start.
        User user({}, language);
        user.switchMode(GraphMode::Function);
        user.enter("X");
        EXPECT_FALSE(user.sees(notice));
        user.use(buttonPlace(DerivativeOfY).center());
        // The first press brings up the notice and also switches the tool on, so its labels stand
        // there once the notice is closed. Later presses, of the same tool or of another, must not
        // bring the notice back.
        user.use(buttonPlace(IntegralOfY).center());
        EXPECT_TRUE(user.sees(notice));
        user.use(at::kNoticeClose);
        EXPECT_FALSE(user.sees(notice));
        EXPECT_EQ(textsIn(user, labelPlace(true)), (QStringList{"∫y", "x→∞"}));
        user.use(buttonPlace(IntegralOfY).center());
        user.use(buttonPlace(DerivativeOfX).center());
        EXPECT_FALSE(user.sees(notice));
        EXPECT_EQ(textsIn(user, labelPlace(false)), QStringList{"x'"});
    }
}

// On the circle x² + y² = 8 the slope is -x/y on the upper and the lower half alike. Rows with |y|
// up to 1.5 are left out because the slope has no bound where the circle crosses the x axis.
TEST_F(Calculus, ACircleHasOneOrderThatAViewChangeRemoves) {
    user.enter("X^2+Y^2=8");
    user.useTool(DerivativeOfY);
    expectValues(
        user, [](const PointRecord& p) { return -p.x / p.y; }, 0.06,
        [](const PointRecord& p) { return std::abs(p.y) > 1.5; });
    // On the upper half y is √7 at x = 1, so the slope there is about -0.38.
    const QPointF slopeAtOne = onPlot(1, -1 / std::sqrt(7));
    EXPECT_TRUE(showsNear(user, slopeAtOne, isFirstOrder));
    // There and back, so that the layer would lie where it did.
    user.use(at::kPanLeft);
    user.use(at::kPanRight);
    EXPECT_FALSE(showsNear(user, slopeAtOne, isFirstOrder));
}

TEST_F(Calculus, AFactorStretchesTheDotsButNotTheValues) {
    plot("X/2");
    user.useTool(DerivativeOfY);
    EXPECT_TRUE(showsNear(user, onPlot(1, 0.5), isFirstOrder));
    user.use(at::kScaleButton);
    user.use(at::kVerticalFactor);
    // Ten steps of a tenth lead from 1.0 to 2.0. The next tap on the factor's button applies it,
    // and the dots of the slope 0.5 move up to 1.
    user.use(at::kSpinUp, 10);
    EXPECT_TRUE(user.sees("2.0"));
    user.use(at::kVerticalFactor);
    EXPECT_FALSE(showsNear(user, onPlot(3, 0.5), isFirstOrder));
    EXPECT_TRUE(showsNear(user, onPlot(3, 1), isFirstOrder));
    // The factor belongs to the drawing alone, so the values behind the dots and in the table stay
    // 0.5.
    expectValues(
        user, [](const PointRecord&) { return 0.5; }, 1e-9);
    EXPECT_TRUE(user.sees("2.0"));

    // The next tool starts without a factor, and a tool over y is stretched sideways.
    user.useTool(DerivativeOfX);
    user.useTool(DerivativeOfY);
    EXPECT_TRUE(showsNear(user, onPlot(3, 0.5), isFirstOrder));
    user.useTool(DerivativeOfX);
    EXPECT_TRUE(showsNear(user, onPlot(2, -1), isFirstOrder));
    const QPointF horizontalFactor(437, 853);
    user.use(at::kScaleButton);
    user.use(horizontalFactor);
    // Five taps on the lower arrow of the spinner lead from 1.0 to 0.5, which draws x' = 2 in to x
    // = 1.
    user.use({378, 727}, 5);
    user.use(horizontalFactor);
    EXPECT_TRUE(showsNear(user, onPlot(1, -1), isFirstOrder));

    user.use(at::kClear);
    EXPECT_EQ(textsIn(user, {913, 378, 72, 72}), QStringList());
}

TEST_F(Calculus, TheSpinnerStopsWhereverTheFingerLiftsAndALargeFactorShiftsNothing) {
    plot("sin(X)/50");
    user.useTool(DerivativeOfY);
    user.use(at::kScaleButton);
    user.use(at::kVerticalFactor);
    user.press(user.inWindow(at::kSpinUp));
    user.frames(25);
    // The finger lifts far from the arrow on which it went down. Its steps must end all the same,
    // so the 120 frames that follow leave the factor at 1.3, three steps above 1.0.
    user.release(user.inWindow({50, 50}));
    user.frames(120);
    EXPECT_TRUE(user.sees("1.3"));

    user.press(user.inWindow(at::kSpinUp));
    // Holds the arrow long enough to reach the upper end, where the factor stays at 99.9.
    user.frames(1500);
    user.release(user.inWindow(at::kSpinUp));
    EXPECT_TRUE(user.sees("99.9"));
    user.use(at::kVerticalFactor);
    // The derivative cos(x) / 50 is almost flat by itself. Times 99.9 it stands at about 1.75 for
    // x = 0.5 and at -1.98 for x = 3.
    for (const double x : {0.5, 3.0}) EXPECT_TRUE(showsNear(user, onPlot(x, 99.9 * std::cos(x) / 50), isFirstOrder, 2));
}

TEST_F(Calculus, TheScalePanelShowsEachStepOfAFactor) {
    // Spots of the panel's area, of its two factor buttons and of the spinner, clear of their arrows and texts.
    const QPointF plainArea(633, 548);
    const QPointF horizontal(283, 856);
    const QPointF vertical(714, 583);
    const QPointF spinDown(378, 727);
    // The part of the panel's area that holds texts.
    const QRectF area(227, 527, 400, 421);
    const QPointF belowGraph(0, 1180 - 475);
    // What shows through at an opacity.
    const auto over = [](QRgb top, double opacity, QRgb under) {
        // Blends one channel, which `shift` selects: 16 for red, 8 for green and 0 for blue. The
        // button colour 0x0066FF at 0.2 over the area 0x88AAFF gives 109, 156 and 255, that is
        // 0x6D9CFF.
        const auto mix = [&](int shift) {
            return qRound(opacity * (top >> shift & 0xFF) + (1 - opacity) * (under >> shift & 0xFF)) << shift;
        };
        return static_cast<QRgb>(mix(16) | mix(8) | mix(0));
    };
    // Compares channel by channel with a little room, since blending on the screen may round
    // differently from `over`.
    const auto expectColour = [&](QPointF place, QRgb expected) {
        const QColor shown(user.colourAt(place));
        EXPECT_NEAR(shown.red(), qRed(expected), 3) << place.x() << ", " << place.y();
        EXPECT_NEAR(shown.green(), qGreen(expected), 3) << place.x() << ", " << place.y();
        EXPECT_NEAR(shown.blue(), qBlue(expected), 3) << place.x() << ", " << place.y();
    };
    constexpr QRgb kArea = 0x88AAFF;
    constexpr QRgb kButton = 0x0066FF;
    const struct {
        CalculusTool tool;
        QPointF live;
        QPointF dead;
        QPointF plain;      ///< Where the tool's first order lies on y = 2x + 1.
        QPointF stretched;  ///< Where it lies stretched by 0.2.
    } cases[] = {
        {DerivativeOfY, vertical, horizontal, onPlot(-1, 2), onPlot(-1, 0.4)},
        {IntegralOfX, horizontal, vertical, onPlot(2.31, -2.2), onPlot(0.462, -2.2)},
    };
    // From 1.0: down in tenths to 0.2 and in hundredths to 0.01, where it stops; up again across a tenth.
    const struct {
        bool up;
        int taps;
        const char* shown;
    } spins[] = {{false, 8, "0.2"}, {false, 1, "0.09"}, {false, 8, "0.01"}, {false, 1, "0.01"},
                 {true, 1, "0.02"}, {true, 8, "0.10"},  {true, 1, "0.1"},   {true, 1, "0.2"}};

    for (const auto& [tool, live, dead, plain, stretched] : cases) {
        SCOPED_TRACE(lookOf(tool).restingCaption.back().toStdString());
        // Each case ends in mode 2D with the panel gone. Plotting switches back to y=, so the
        // second tool starts from the same state as the first.
        plot("2X+1");
        EXPECT_NE(user.colourAt(at::kScaleButton), kScaleButtonColour);
        user.useTool(tool);
        EXPECT_EQ(user.colourAt(at::kScaleButton), kScaleButtonColour);
        user.use(at::kScaleButton);
        EXPECT_EQ(textsIn(user, area), (QStringList{"∫", "x'"}));
        expectColour(plainArea, kArea);
        expectColour(live, kButton);
        // Only one of the two factor buttons suits the tool: the vertical one for a tool over x,
        // the horizontal one for a tool over y. The other shows faintly, and a tap on it must
        // change nothing.
        expectColour(dead, over(kButton, 0.2, kArea));

        user.use(dead);
        EXPECT_EQ(textsIn(user, area), (QStringList{"∫", "x'"}));
        user.use(live);
        EXPECT_EQ(textsIn(user, area), (QStringList{"1.0", "*"}));
        // The readings are compared as texts, not as numbers, because the form changes with the
        // step: eight hundredths up from 0.02 read "0.10", and the next step reads "0.1".
        for (const auto& [up, taps, shown] : spins) {
            user.use(up ? at::kSpinUp : spinDown, taps);
            EXPECT_EQ(textsIn(user, area), (QStringList{shown, "*"}));
        }

        // The panel moves below the graph, and stays there for the next factor.
        user.use(live);
        EXPECT_EQ(textsIn(user, area), QStringList());
        EXPECT_EQ(textsIn(user, area.translated(belowGraph)), (QStringList{"0.2", "*"}));
        // The dots must have moved and not been drawn twice: the shrunken place shows the colour,
        // and the plain one no longer does.
        EXPECT_TRUE(showsNear(user, stretched, isFirstOrder));
        EXPECT_FALSE(showsNear(user, plain, isFirstOrder));

        // The scale button brings the panel back over the graph with the factor on show, which applies again.
        user.use(at::kScaleButton);
        EXPECT_EQ(textsIn(user, area), (QStringList{"0.2", "*"}));
        user.use(live);
        EXPECT_EQ(textsIn(user, area.translated(belowGraph)), (QStringList{"0.2", "*"}));
        EXPECT_TRUE(showsNear(user, stretched, isFirstOrder));

        // A view change puts the panel away and its factor back, and leaves the scale button.
        user.use(at::kZoomIn);
        user.use(at::kZoomOut);
        EXPECT_EQ(textsIn(user, area.translated(belowGraph)), QStringList());
        EXPECT_EQ(user.colourAt(at::kScaleButton), kScaleButtonColour);
        user.use(at::kScaleButton);
        EXPECT_EQ(textsIn(user, area), (QStringList{"∫", "x'"}));
        // The panel can still be opened after the view change, but with no layer to stretch it is
        // covered with white at 0.8, about 231, 238 and 255. A tap on the button that was live
        // before must not open the spinner.
        expectColour(plainArea, over(0xFFFFFF, 0.8, kArea));
        user.use(live);
        EXPECT_EQ(textsIn(user, area), (QStringList{"∫", "x'"}));

        // The next layer starts unstretched, with the spinner at 1.0.
        user.useTool(tool);
        EXPECT_TRUE(showsNear(user, plain, isFirstOrder));
        user.use(at::kScaleButton);
        user.use(live);
        EXPECT_EQ(textsIn(user, area), (QStringList{"1.0", "*"}));

        user.switchMode(GraphMode::Plane);
        EXPECT_NE(user.colourAt(at::kScaleButton), kScaleButtonColour);
        EXPECT_EQ(textsIn(user, area), QStringList());
    }
}

// Eight steps down lead from 1 to 0.2 and the ninth to 0.09, not to 0.1; eight more reach 0.01,
// and the rest change nothing. On the way up the odd hundredth stays: 0.11 and 997 tenths make
// 99.81, from where another tenth would pass 99.9.
TEST(Spinner, StepsInTenthsAndBelowThoseInHundredths) {
    double factor = 1;
    for (int steps = 0; steps < 9; ++steps) factor = spinDown(factor);
    EXPECT_NEAR(factor, 0.09, 1e-9);
    for (int steps = 0; steps < 20; ++steps) factor = spinDown(factor);
    EXPECT_NEAR(factor, 0.01, 1e-9);
    for (int steps = 0; steps < 2000; ++steps) factor = spinUp(factor);
    EXPECT_NEAR(factor, 99.81, 1e-6);
}

TEST_F(Calculus, WorkThatHasLostItsPressIsDropped) {
    user.useTool(DerivativeOfY);
    user.enter("Y=X");
    EXPECT_TRUE(user.result().values.empty());
    EXPECT_EQ(user.shared().rounds, 3);

    // This is the centre of the first tool's button. The tap is followed by only five frames, in
    // which no values have come yet, and the zoom then takes the ground from under the pending
    // work. No round may be added and no values may arrive late.
    user.tapAt({189, 1053});
    user.frames(5);
    EXPECT_TRUE(user.result().values.empty());
    user.use(at::kZoomIn);
    EXPECT_TRUE(user.result().values.empty());
    EXPECT_EQ(user.shared().rounds, 3);
}

struct Table : Calculus {
    // The centre of a row, counted from 0, in the y column. Rows are 45.75 apart, so row 3 lies at
    // 3.05 · 123, about 375.
    static QPointF cell(int row) { return {500, 3.05 * (78 + 15 * row)}; }
    // From left to right the buttons go twelve pages back, one back, one on and twelve on.
    static QPointF pageButton(int index) { return {390 + 3.05 * (30 + 47 * index), 1525}; }
    // Reads a strip 15 above and below the middle of the row, less than the distance to the next
    // row, across the three columns.
    QStringList cells(int row) const { return textsIn(user, {420, cell(row).y() - 15, 550, 30}); }
};

TEST_F(Table, PagesAndTracesTheCurve) {
    plot("X/2");
    user.use(at::kData);
    EXPECT_TRUE(user.sees("NaN"));
    EXPECT_TRUE(user.sees("1 / 124"));
    EXPECT_FALSE(user.sees("Potential Error"));

    // A turn that would lead before the first page is ignored, not shortened: twelve back from
    // page 2 stays on page 2, while twelve back from page 13 lands on page 1.
    const std::pair<int, const char*> turns[] = {{1, "1 / 124"},  {2, "2 / 124"}, {0, "2 / 124"}, {3, "14 / 124"},
                                                 {1, "13 / 124"}, {0, "1 / 124"}, {2, "2 / 124"}, {3, "14 / 124"}};
    for (const auto& [button, label] : turns) {
        user.tapAt(pageButton(button));
        EXPECT_TRUE(user.sees(label)) << label;
    }
    // Row 3 of page 14 is record 341, and the first record is the header.
    EXPECT_TRUE(user.sees("-3.15000"));
    // With 26 rows to a page, row 3 of page 14 is record 13 · 26 + 3 = 341. The samples are 0.0025
    // apart, and the trace must stand at x = -3.15 on y = x/2, so at -1.575.
    user.tapAt(cell(3));
    user.use(at::kDataClose);
    EXPECT_TRUE(showsNear(user, onPlot(-3.15, -1.575), isTrace));
    EXPECT_FALSE(showsNear(user, onPlot(-4, -2), isTrace));

    user.enter("X");
    user.use(at::kData);
    // A new graph starts on the first page, although the table was left on page 14.
    EXPECT_TRUE(user.sees("1 / 124"));
}

TEST_F(Table, CellsHoldThePointsAndTheirValuesInTheOrderOfTheHeader) {
    plot("-X^3");
    user.useTool(DerivativeOfY);
    user.use(at::kData);
    // On y = -x³ the order by y runs against the order by x, so from one row to the next x falls
    // by 0.0025 instead of rising. The value in the third column has to move along with its point.
    for (const auto& [header, direction] : {std::pair{"x", 1}, {"y", -1}}) {
        user.tapText(header);
        user.tapAt(pageButton(3));
        for (int row = 1; row < DataGrid::kRows; ++row) {
            const double x = cells(row).at(0).toDouble();
            EXPECT_NEAR(x - cells(row - 1).at(0).toDouble(), 0.0025 * direction, 2e-5);
            EXPECT_NEAR(cells(row).at(1).toDouble(), -x * x * x, 1e-3);
            EXPECT_NEAR(cells(row).at(2).toDouble(), -3 * x * x, 5e-3);
        }
    }
}

TEST_F(Table, ListsAndTracesEvenAFewPoints) {
    user.enter("(X-1.6)^2+(Y-1.6)^2=.003");
    user.use(at::kData);
    // The points begin at row 0, as the header sorts last in 2D. They lie on a circle of radius
    // √0.003, about 0.055, so small that its points are few.
    for (std::size_t row = 0; row < finitePoints(user).size(); ++row) {
        const QStringList texts = cells(static_cast<int>(row));
        EXPECT_NEAR(std::hypot(texts.at(0).toDouble() - 1.6, texts.at(1).toDouble() - 1.6), std::sqrt(0.003), 2e-3);
    }
    user.use(at::kDataClose);
    // No row has been tapped here; opening and closing the table is enough for a trace on the
    // little circle.
    EXPECT_TRUE(showsNear(user, onPlot(1.6, 1.6), isTrace));

    user.enter("X=99");
    user.use(at::kData);
    // Joined to one text, so that the row counts as empty whether it has no texts at all or only
    // empty ones.
    EXPECT_EQ(cells(0).join(""), "");
}

TEST_F(Table, TheThirdColumnHoldsTheValuesOfEachToolInEachMode) {
    // On y = 2x + 1, summed outward from the y axis and from the x axis.
    using Value = double (*)(double x, double y);
    const std::pair<CalculusTool, Value> tools[] = {
        {DerivativeOfY, [](double, double) { return 2.0; }},
        {DerivativeOfX, [](double, double) { return 0.5; }},
        {IntegralOfY, [](double x, double) { return x * x + x; }},
        {IntegralOfX, [](double, double y) { return ((y - 1) * (y - 1) - 1) / 4; }},
    };
    for (const GraphMode mode : {GraphMode::Function, GraphMode::Plane}) {
        user.switchMode(mode);
        user.enter("Y=2X+1");
        // The last formula is the integral of (y - 1) / 2 from 0 to y: at y = 3 it gives (4 - 1) /
        // 4 = 0.75. The middle two orders and signs differ enough that a value put in the wrong
        // column or taken from the tool before would show.
        for (const auto& [tool, value] : tools) {
            SCOPED_TRACE(lookOf(tool).restingCaption.back().toStdString() + (mode == GraphMode::Plane ? " in 2D" : ""));
            user.useTool(tool);
            user.use(at::kData);
            // Two pages on, the table is past the header record, whose cells are not numbers in
            // y=, so each row can be checked by the formulas.
            user.use(pageButton(2), 2);
            EXPECT_TRUE(user.sees(QString("3 / %1").arg(user.result().rows.size() / DataGrid::kRows + 1)));
            for (int row = 0; row < DataGrid::kRows; ++row) {
                const QStringList texts = cells(row);
                ASSERT_EQ(texts.size(), 3) << "row " << row;
                const double x = texts[0].toDouble();
                const double y = texts[1].toDouble();
                EXPECT_NEAR(y, 2 * x + 1, 0.02) << "row " << row;
                EXPECT_NEAR(texts[2].toDouble(), value(x, y), 0.05) << "row " << row << " at x = " << x;
            }
            user.use(at::kDataClose);
        }
    }
}

TEST_F(Table, TheLastPageAndItsLastRowCanBeReached) {
    const struct {
        GraphMode mode;
        const char* equation;
        std::optional<CalculusTool> tool;
        int presses;
        // States what the equation was chosen for. If a change in sampling alters the number of
        // records, the assertion on it below stops the case instead of letting the edge go
        // unexercised.
        bool fillsItsPages = false;
    } cases[] = {
        {GraphMode::Function, "X/2", std::nullopt, 0},
        {GraphMode::Function, "X/2", DerivativeOfY, 4},
        {GraphMode::Function, "X/2", IntegralOfX, 4},
        // A stretch of a line whose records fill their pages exactly, and one of a few points.
        {GraphMode::Plane, "X=.3+0(Y-3.51)^.5", std::nullopt, 0, true},
        {GraphMode::Plane, "X=.3+0(Y-3.89)^.5", std::nullopt, 0},
        {GraphMode::Plane, "Y=2X+1", IntegralOfY, 1},
    };
    for (const auto& [mode, equation, tool, presses, fillsItsPages] : cases) {
        SCOPED_TRACE(equation + (tool ? " with " + lookOf(*tool).restingCaption.back().toStdString() : ""));
        user.switchMode(mode);
        user.enter(equation);
        // The tool is only taken out of its optional when there are presses, so a case without a
        // tool needs 0 presses.
        for (int press = 0; press < presses; ++press) user.useTool(*tool);
        const GraphResult& result = user.result();
        const int records = static_cast<int>(result.rows.size());
        // Whole division plus one: with 26 rows to a page, 51 records take 2 pages, and 52 take 3,
        // the last of which is empty.
        const int pages = records / DataGrid::kRows + 1;
        ASSERT_EQ(records % DataGrid::kRows == 0, fillsItsPages) << records << " records";
        user.use(at::kData);
        EXPECT_TRUE(user.sees(QString("1 / %1").arg(pages)));
        // A tap beyond the last page stays there.
        for (int page = 1; page <= pages; ++page) user.tapAt(pageButton(2));
        user.frames(User::kSettleFrames);
        EXPECT_TRUE(user.sees(QString("%1 / %1").arg(pages)));

        // A page that the records fill exactly is followed by an empty one.
        if (records % DataGrid::kRows == 0) {
            EXPECT_EQ(cells(0).join(""), "");
            // Goes back from the empty page to the one that holds the last record.
            user.use(pageButton(1));
        }
        // The row of the last record on its page: 52 records give 25, the bottom row, and 53 give
        // 0.
        const int last = (records - 1) % DataGrid::kRows;
        const PointIndex index = result.rows.back();
        const QStringList texts = cells(last);
        ASSERT_EQ(texts.size(), 3);
        // In 2D the result's header sorts last.
        const auto expectCell = [](const QString& text, double value) {
            // Numbers may differ by a fixed amount up to 1 and in proportion beyond that, since
            // large values are shown with limited digits. Values that are not finite are shown as
            // words and compared as such.
            if (std::isfinite(value)) {
                EXPECT_NEAR(text.toDouble(), value, 1e-5 * std::max(1.0, std::abs(value)));
            } else {
                EXPECT_EQ(text, std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity"));
            }
        };
        expectCell(texts[0], result.points[index].x);
        expectCell(texts[1], result.points[index].y);
        if (tool) {
            expectCell(texts[2], result.calculusValue(index).value_or(NAN));
        }
        if (last + 1 < DataGrid::kRows) {
            EXPECT_EQ(cells(last + 1).join(""), "");
        }
        user.use(at::kDataClose);
    }
}

TEST_F(Table, TheThirdHeaderFollowsTheModeAndOrdersOnlyIn3D) {
    const struct {
        GraphMode mode;
        const char* equation;
        std::optional<CalculusTool> tool;
        const char* header;
    } cases[] = {
        {GraphMode::Space, "Z=X", std::nullopt, "z"},      {GraphMode::Plane, "Y=X", IntegralOfX, "∫ x"},
        {GraphMode::Space, "Z=X", std::nullopt, "z"},      {GraphMode::Plane, "Y=X", std::nullopt, "∫x'"},
        {GraphMode::Function, "X", DerivativeOfY, "y' 1"},
    };
    // Mode 3D comes between the others so that the third header has to change in both directions,
    // and one left over from the mode before would show.
    for (const auto& [mode, equation, tool, header] : cases) {
        SCOPED_TRACE(header);
        user.switchMode(mode);
        user.enter(equation);
        if (tool) user.useTool(*tool);
        user.use(at::kData);
        EXPECT_EQ(textsIn(user, kTableHeaders), (QStringList{"x", "y", header}));
        // The precision stands above the table in 2D and 3D only.
        EXPECT_EQ(user.sees("Potential Error"), mode != GraphMode::Function);
        user.use(at::kDataClose);
        user.use(at::kData);
        user.tapText("x");
        EXPECT_TRUE(isSortedBy(user, 0));
        EXPECT_FALSE(isSortedBy(user, 2));
        user.tapText(header);
        // Only in 3D does a tap on the third header sort by it. Elsewhere the tap must leave the
        // order by x as it was, which the next check confirms from the other side.
        EXPECT_EQ(isSortedBy(user, 2), mode == GraphMode::Space);
        EXPECT_NE(isSortedBy(user, 0), mode == GraphMode::Space);
        user.use(at::kDataClose);
    }
}

TEST_F(Table, InSpaceItGivesThePrecisionAndTracesARow) {
    user.switchMode(GraphMode::Space);
    user.enter("X+Y+Z=5");
    user.use(at::kFlatten, 2);
    // The box is 8 wide along x and z, and two steps of flattening have made it 16 along y. A
    // fortieth of these is 0.2 and 0.4.
    user.use(at::kData);
    // A fortieth of the box along each axis.
    EXPECT_EQ(textsIn(user, {420, 95, 550, 35}), (QStringList{"0.20000", "0.40000", "0.20000"}));
    user.use(pageButton(3), 5);
    const QStringList row = cells(1);
    user.use(at::kDataClose);
    // Half the sides are 4, 8 and 4. Dividing by them turns the coordinates of the row into the
    // place within the box, from -1 to 1, that `inBox` takes.
    const QPointF place = inBox({row.at(0).toDouble() / 4, row.at(1).toDouble() / 8, row.at(2).toDouble() / 4});
    EXPECT_TRUE(
        showsNear(user, place, [](const QColor& colour) { return colour.red() == 255 && colour.blue() < 130; }));
}

TEST_F(Table, InSpaceEveryOtherTapTintsTheWholePageByDepth) {
    user.switchMode(GraphMode::Space);
    user.enter("Z=1");
    user.use(at::kData);
    EXPECT_TRUE(user.sees("0.20000"));
    // Probes the left edge of a row, beside its text.
    const auto colourOfRow = [&](int row) { return user.colourAt({426, cell(row).y()}); };
    user.tapAt(cell(5));
    // Row 5 was tapped, yet row 9 is coloured too: this tap tints the page. The next one colours
    // its own row and leaves the others grey, and the third, after the table has been opened
    // again, tints the page once more.
    EXPECT_EQ(colourOfRow(9), 0xFF4611U);
    user.tapAt(cell(7));
    EXPECT_EQ(colourOfRow(7), 0xFF4010U);
    EXPECT_EQ(colourOfRow(9), 0xEEEEEEU);
    EXPECT_EQ(cells(7).at(2), "1.00000");
    user.tapText("z");
    EXPECT_EQ(user.app().dataPanel.sortColumn(), Axis::Z);

    // At the back of the box, the plane is lighter.
    user.use(at::kDataClose);
    user.use(at::kPanZBack, 2);
    user.use(at::kData);
    user.tapAt(cell(5));
    EXPECT_EQ(colourOfRow(9), 0xFF6E1BU);
}

TEST_F(Table, ACalculationLeavesNothingOfTheGraphBeforeItAsClearDoes) {
    const std::pair<GraphMode, const char*> graphs[] = {{GraphMode::Plane, "X^2+Y^2=8"},
                                                        {GraphMode::Space, "X^2+Y^2+Z^2=8"}};
    // The scales, the plot or the 3D view, and the trace where it stands.
    const QRectF graph(0, 240, 1000, 900);
    for (const auto& [mode, equation] : graphs) {
        SCOPED_TRACE(equation);
        user.switchMode(mode);
        user.use(at::kClear);
        // The picture after Clear is taken anew in each mode and serves as the measure for the
        // calculation that follows.
        const QImage cleared = user.picture(graph);

        user.enter(equation);
        user.enter("2+3");
        EXPECT_EQ(user.state()["field"], "5");
        EXPECT_TRUE(user.picture(graph) == cleared);
        user.use(at::kData);
        EXPECT_TRUE(user.sees("1 / 1"));
        // The strip spans the full height of the rows on a page, so a single cell left from the
        // graph before would be found.
        EXPECT_EQ(textsIn(user, {420, cell(0).y() - 15, 550, 15 * 3.05 * DataGrid::kRows}).join(""), "");
        user.use(at::kDataClose);

        // The next graph is listed as ever. In 2D the third cell is empty, which reads as 0.
        user.enter(equation);
        user.use(at::kData);
        EXPECT_FALSE(user.sees("1 / 1"));
        const QStringList second = cells(1);
        ASSERT_EQ(second.size(), 3);
        EXPECT_NEAR(std::hypot(second[0].toDouble(), second[1].toDouble(), second[2].toDouble()), std::sqrt(8), 0.1);
        user.use(at::kDataClose);
    }
}

TEST(TableGestures, ADragOrPinchThatMovesOrWidensTheTableSelectsNothingAndACellCanStillBeSelected) {
    const std::pair<GraphMode, const char*> graphs[] = {
        {GraphMode::Function, "X^2"}, {GraphMode::Plane, "Y=X^2"}, {GraphMode::Space, "Z=X^2"}};
    // The inner function copies both points, because it runs long after `dragging` has returned.
    const auto dragging = [](QPointF from, QPointF travel) { return [=](User& user) { user.drag(from, travel); }; };
    // The first finger slides along the y of the third row, as a finger does before the second one lands; after the
    // pinch, the second lifts and the first slides on.
    const auto pinching = [](User& user) {
        const QPointF start = user.inWindow({620, 332});
        user.press(start);
        user.move(start + QPointF(40, 0));
        user.pinch(start + QPointF(40, 0), {1.2, 1.2});
        user.move(start + QPointF(80, 0));
        user.release(start + QPointF(80, 0));
    };
    const struct {
        const char* what;
        std::function<void(User&)> gesture;
        bool closes;
    } gestures[] = {
        // Each starts on the text of a y, which lies further left on the wide table.
        {"pinching", pinching, false},
        {"scrolling", dragging({700, 900}, {-60, -300}), false},
        {"widening", dragging({700, 900}, {-500, 0}), false},
        {"scrolling the wide table", dragging({500, 900}, {-60, -300}), false},
        {"closing", dragging({500, 900}, {200, 0}), true},
    };
    // Shorter than the table, which the drags scroll.
    User user({.size = QSize(1000, 1500)});
    for (const auto& [mode, equation] : graphs) {
        user.switchMode(mode);
        user.enter(equation);
        user.use(at::kData);
        // The gestures run in this order on one open table. Widening leaves it wide for the two
        // after it, and only the last closes it, so moving an entry changes what the others start
        // from.
        for (const auto& [what, gesture, closes] : gestures) {
            SCOPED_TRACE(QString("%1 in %2").arg(what, user.state()["mode"].toString()).toStdString());
            QGuiApplication::clipboard()->setText("kept");
            gesture(user);
            user.frames(2);
            // Looked at twice, shortly after the gesture and again once the table has come to
            // rest, since a selection might appear late or for a moment only.
            EXPECT_EQ(selectedPixels(user), 0);
            user.frames(User::kSettleFrames);
            EXPECT_EQ(selectedPixels(user), 0);
            user.key(Qt::Key_C, Qt::ControlModifier);
            // Copying with nothing selected must leave the clipboard alone. Any other text here
            // means that the gesture had marked something, even if no pixel showed it.
            EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
            EXPECT_EQ(user.state()["panel"], closes ? 0 : 6);
        }

        // A short drag along the text of a cell selects its start, for a copy. The cell is the y of the third row.
        user.use(at::kData);
        const QRectF place(user.inWindow({610, 317}), user.inWindow({780, 347}));
        // Kept in a variable of its own because `cell` points into it and is used until the end of
        // the round.
        const std::vector<ShownText> shown = user.texts();
        const auto cell = std::ranges::find_if(shown, [&](const ShownText& each) {
            return each.field->selectable() && place.contains(each.box.center());
        });
        ASSERT_NE(cell, shown.end());
        // Starts just inside the left edge of the text and ends at its middle, so the selection
        // takes in the first character and stops short of the last. The copied text then has to be
        // a beginning of the cell's text.
        const QPointF start(cell->box.left() + 2, cell->box.center().y());
        const QPointF end = start + QPointF(cell->box.width() / 2, 0);
        user.press(start);
        user.move(end);
        user.release(end);
        user.frames(1);
        EXPECT_GT(selectedPixels(user), 100);
        const QString marked = copied(user);
        EXPECT_FALSE(marked.isEmpty());
        EXPECT_TRUE(cell->text.startsWith(marked)) << marked.toStdString() << " of " << cell->text.toStdString();
        user.use(at::kDataClose);
    }
}

}  // namespace
}  // namespace qx
