/*
 * Checks derivatives, running integrals and the cutting of a curve at its poles against exact
 * mathematics and sums worked out by hand. Whole tables go through CalculusSeries, whose nextOrder
 * writes values and a label into the result and returns the dots to draw. The lower-level
 * functions get small curves from curveOf, where a sample's number is its index. Where a loop
 * skips NaN values, a count next to it keeps the test from passing on an empty result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/branches.h"
#include "analysis/calculus_series.h"
#include "analysis/derivative.h"
#include "analysis/running_integral.h"
#include "analysis/sampled_graph.h"

namespace qx {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Orders the graph in place before building the series: a function always by X and then through
// orderFunctionFor, a 2D graph by the variable of the tool. Callers must hand the same
// graph.result to nextOrder.
CalculusSeries press(CalculusTool tool, SampledGraph& graph) {
    graph.orderBy(isOverX(tool) || graph.mode == GraphMode::Function ? Axis::X : Axis::Y);
    if (graph.mode == GraphMode::Function) orderFunctionFor(graph.result, tool, graph.precision);
    return {tool, graph.mode, graph.result, graph.precision, {}};
}

/// Numbers the samples, given as (variable, value), in order.
std::vector<Sample> curveOf(const std::vector<Vec2>& points) {
    std::vector<Sample> curve;
    curve.reserve(points.size());
    for (const Vec2 point : points) curve.push_back({point.x, point.y, static_cast<PointIndex>(curve.size())});
    return curve;
}

using Values = std::vector<std::pair<PointIndex, double>>;

// Keeps the order of the samples, so a comparison also checks the direction in which they were
// summed.
Values valuesOf(const std::vector<Sample>& samples) {
    Values values;
    for (const Sample& sample : samples) values.emplace_back(sample.point, sample.value);
    return values;
}

TEST(CalculusSeries, AgreesWithMathematicsAtEveryOrderThoughTheTableIsReordered) {
    struct Order {
        const char* label;
        double (*expected)(double variable);
    };
    struct Case {
        const char* equation;
        CalculusTool tool;
        double tolerance;
        std::vector<Order> orders;
    };
    // Y=In(X+5) solved for x is e^y - 5, so all its derivatives are e^y. Integrals count from 0 at
    // the axis, which is why integrating sin x gives 1 - cos x. Y=X/2 means x = 2y, which
    // integrates to y² and then to y³/3.
    const Case cases[] = {
        {"Y=sinX",
         CalculusTool::DerivativeOfY,
         2e-3,
         {{"y' 1", [](double x) { return std::cos(x); }},
          {"y' 2", [](double x) { return -std::sin(x); }},
          {"y' 3", [](double x) { return -std::cos(x); }},
          {"y' 4", [](double x) { return std::sin(x); }}}},
        {"Y=In(X+5)",
         CalculusTool::DerivativeOfX,
         2e-3,
         {{"x' 1", [](double y) { return std::exp(y); }}, {"x' 2", [](double y) { return std::exp(y); }}}},
        {"Y=cosX",
         CalculusTool::IntegralOfY,
         5e-2,
         {{"∫y 1", [](double x) { return std::sin(x); }},
          {"∫y 2", [](double x) { return 1 - std::cos(x); }},
          {"∫y 3", [](double x) { return x - std::sin(x); }},
          {"∫y 4", [](double x) { return x * x / 2 + std::cos(x) - 1; }}}},
        {"Y=X/2",
         CalculusTool::IntegralOfX,
         2e-2,
         {{"∫x 1", [](double y) { return y * y; }}, {"∫x 2", [](double y) { return y * y * y / 3; }}}},
    };
    for (const auto& [equation, tool, tolerance, orders] : cases) {
        SampledGraph graph(equation, GraphMode::Function);
        const GraphResult& result = graph.result;
        CalculusSeries series = press(tool, graph);
        for (const auto& [label, expected] : orders) {
            SCOPED_TRACE(label);
            const std::vector<Vec2> dots = series.nextOrder(graph.result);
            EXPECT_EQ(result.calculusLabel, label);
            EXPECT_GT(dots.size(), result.points.size() * 9 / 10);

            // Dots come in row order, one for each value that is not NaN, so this iterator
            // advances only on such rows.
            auto dot = dots.begin();
            for (const PointIndex row : result.rows) {
                const PointRecord& point = result.points[row];
                const double value = result.values[row];
                if (std::isnan(value)) continue;
                ASSERT_NEAR(value, expected(isOverX(tool) ? point.x : point.y), tolerance) << "at x = " << point.x;
                ASSERT_EQ(*dot++, (isOverX(tool) ? Vec2{point.x, value} : Vec2{value, point.y}));
            }
            // The next order must still agree although the rows no longer run as press left them.
            std::reverse(graph.result.rows.begin(), graph.result.rows.end());
        }
    }
}

TEST(CalculusSeries, ADerivativeStartsLateAndEndsEarly) {
    struct Case {
        GraphMode mode;
        std::size_t firstValue;
        std::size_t rowsLost;
    };
    // Of 200 points, 200 - 16 = 184 rows must remain in Function mode and 200 - 51 = 149 in Plane
    // mode. With a single point, or just as many as are lost, none remains.
    for (const auto& [mode, firstValue, rowsLost] : {Case{GraphMode::Function, 17, 16}, {GraphMode::Plane, 52, 51}}) {
        for (const std::size_t size : {std::size_t{1}, rowsLost, std::size_t{200}}) {
            std::vector<PointRecord> line(size);
            for (std::size_t i = 0; i < size; ++i) line[i] = {1.0 * i, 0.5 * i};
            GraphResult result = GraphResult::of("Y=X/2", line, std::nullopt);
            CalculusSeries(CalculusTool::DerivativeOfY, mode, result, {1, 1, 0}, {}).nextOrder(result);

            ASSERT_EQ(result.rows.size(), size - std::min(size, rowsLost));
            for (const PointIndex row : result.rows) {
                // A row may be listed and still hold NaN if it comes before firstValue. The slope
                // 0.5 and all the coordinates are exact in binary, so equality is a fair test.
                EXPECT_TRUE(row < firstValue ? std::isnan(result.values[row]) : result.values[row] == 0.5) << row;
            }
        }
    }
}

TEST(CalculusSeries, DifferentiatesACircleWithinItsRuns) {
    SampledGraph graph("X^2+Y^2=8", GraphMode::Plane, kCoarsestAccuracy, 3);
    press(CalculusTool::DerivativeOfY, graph).nextOrder(graph.result);
    EXPECT_EQ(graph.result.calculusLabel, "y'");

    std::size_t above = 0;
    std::size_t below = 0;
    for (const PointIndex row : graph.result.rows) {
        const PointRecord& point = graph.result.points[row];
        // The slope of the circle is -x/y, which grows without bound towards x = ±2.83. Within |x|
        // < 2 it stays below 1 in size, so one tolerance fits all.
        if (std::isnan(graph.result.values[row]) || !(std::abs(point.x) < 2)) continue;
        ASSERT_NEAR(graph.result.values[row], -point.x / point.y, 0.02) << "at x = " << point.x;
        ++(point.y > 0 ? above : below);
    }
    // Both arcs must contribute, as a slope taken from one arc to the other would be wrong.
    EXPECT_GT(std::min(above, below), 1000U);
}

// Each sum adds x times the step to the next sample and is listed at the sample where the step
// begins. Here that gives 2 * 1 = 2, then 2 + 2 * 3.5 = 9. The step from 4.5 to 8.5 is four cells
// of 1, so it is left out and the sum restarts with 2 * 1 = 2. The last sample has no next one and
// is not listed.
TEST(CalculusSeries, AnIntegralIn2DRestartsAtAStepOfFourCells) {
    const std::vector<PointRecord> points = {{2, 0}, {2, 1}, {2, 4.5}, {2, 8.5}, {2, 9.5}};
    GraphResult result = GraphResult::of("X=2", points, kInfinity);
    const auto dots =
        CalculusSeries(CalculusTool::IntegralOfX, GraphMode::Plane, result, {9, 1, 0}, {}).nextOrder(result);
    EXPECT_EQ(result.calculusLabel, "∫ x");
    EXPECT_EQ(result.rows, (std::vector<PointIndex>{0, 1, 3}));
    EXPECT_EQ(dots, (std::vector<Vec2>{{2, 0}, {9, 1}, {2, 8.5}}));
}

TEST(Derivative, SearchesOutwardsForAPairOnOneStretch) {
    // The slope at the middle of y = x^3 over the pair ±k is k², which tells the pair that was used.
    const auto slopeAtMiddle = [](int spoiltPairs, double spoiltValue, PairRule rule) {
        std::vector<Vec2> points;
        for (int x = -40; x <= 40; ++x)
            points.push_back({1.0 * x, x > 0 && x <= spoiltPairs ? spoiltValue : x * x * x});
        // Index 40 is x = 0, the middle of the 81 samples.
        return differentiate(curveOf(points), rule)[40].value;
    };
    const PairRule wide{1, 100, 1e6};
    EXPECT_EQ(slopeAtMiddle(0, 0, wide), 1);
    // The spoilt samples at 1 and 2 rule out the first two pairs, so ±3 is used and gives 9.
    EXPECT_EQ(slopeAtMiddle(2, 1e9, wide), 9);
    EXPECT_EQ(slopeAtMiddle(24, kNan, wide), 625);
    // With 24 pairs spoilt ±25 still serves, but with 25 the search gives up, although ±26 is
    // intact.
    EXPECT_TRUE(std::isnan(slopeAtMiddle(25, kNan, wide)));
    // The pair ±1 spans exactly 2 in x and 2 in y. With either bound at 2 no pair qualifies, so a
    // span must stay below its bound.
    EXPECT_TRUE(std::isnan(slopeAtMiddle(0, 0, {1, 2, 1e6})));
    EXPECT_TRUE(std::isnan(slopeAtMiddle(0, 0, {1, 100, 2})));
}

TEST(CalculusSeries, AnInfiniteSlopeIsListedButHasNoDot) {
    SampledGraph graph("Y=2", GraphMode::Function);
    // On Y=2 the value of y never changes, so the slope of x over y is infinite: the table shows
    // it, but there is nowhere to draw it.
    EXPECT_TRUE(press(CalculusTool::DerivativeOfX, graph).nextOrder(graph.result).empty());
    EXPECT_EQ(graph.result.calculusValue(graph.result.rows[100]), kInfinity);
}

TEST(Branches, CutTheCurveAtPolesAndNowhereElse) {
    // Samples at x = -1, -0.99, ..., 1; the sample at index 130 lies at x = 0.3.
    struct Case {
        const char* shape;
        double (*f)(double);
        std::vector<std::size_t> sizes;
    };
    // The odd pole at 0.333 lies between the samples 133 and 134, hence 134 and 67. A sample on an
    // even pole becomes a stretch of its own. The shapes that must stay whole include a step that
    // rises by about 310 between two neighbours, so a big difference alone is no reason to cut.
    const Case cases[] = {
        {"odd pole", [](double x) { return 1 / (x - 0.333); }, {134, 67}},
        {"even pole on a sample", [](double x) { return 1 / ((x - 0.3) * (x - 0.3)); }, {130, 1, 70}},
        {"even pole midway", [](double x) { return 1 / ((x - 0.305) * (x - 0.305)); }, {131, 70}},
        {"even pole off the middle", [](double x) { return 1 / ((x - 0.3049) * (x - 0.3049)); }, {131, 70}},
        {"spike below the least jump", [](double x) { return 1e-11 / ((x - 0.3) * (x - 0.3) + 1e-9); }, {201}},
        {"corner", [](double x) { return 100 * std::abs(x - 0.3); }, {201}},
        {"cusp", [](double x) { return -100 * std::sqrt(std::abs(x - 0.3)); }, {201}},
        {"smooth peak", [](double x) { return 1 / ((x - 0.3) * (x - 0.3) + 0.01); }, {201}},
        {"steep step", [](double x) { return 100 * std::atan(1e4 * (x - 0.305)); }, {201}},
        {"tall waves", [](double x) { return 1000 * std::sin(10 * x); }, {201}},
    };
    for (const auto& [shape, f, sizes] : cases) {
        std::vector<Vec2> points;
        for (int k = 0; k <= 200; ++k) points.push_back({k / 100.0 - 1, f(k / 100.0 - 1)});
        const std::vector<Sample> curve = curveOf(points);
        std::vector<std::size_t> stretchSizes;
        // 0.08 is the least jump that counts. The small spike peaks at 1e-11 / 1e-9 = 0.01, so it
        // is not cut despite its pole-like shape.
        for (const auto stretch : stretchesOf(curve, 0.08)) stretchSizes.push_back(stretch.size());
        EXPECT_EQ(stretchSizes, sizes) << shape;
    }
}

// The sample with a NaN variable belongs to neither side, and the one at 0 belongs to the positive
// side.
TEST(RunningIntegral, SumsOutwardsFromTheAxisUntilTheSumIsNan) {
    const std::vector<Sample> curve = curveOf({{-9, 1},
                                               {-6, 1},
                                               {-3, 2},
                                               {-1, 5},
                                               {kNan, 1},
                                               {0, 3},
                                               {2, 1},
                                               {3, kInfinity},
                                               {4, kNan},
                                               {5, 1},
                                               {9, 1},
                                               {10, 7},
                                               {11, 1}});
    const auto sums = [&](Side side, std::optional<double> gap) {
        return valuesOf(integrate(sideOf(curve, side), side, gap));
    };
    // Steps towards the left are negative: 5 * -2 = -10, then -10 + 2 * -3 = -16. The two
    // outermost samples of this side are not listed.
    EXPECT_EQ(sums(Side::Negative, std::nullopt), (Values{{3, -10}, {2, -16}}));
    // The sums are 3 * 2 = 6, 6 + 1 * 1 = 7 and then infinity. The NaN at 4 spoils everything
    // after it, so the list ends there.
    EXPECT_EQ(sums(Side::Positive, std::nullopt), (Values{{5, 6}, {6, 7}, {7, kInfinity}}));
    // With a gap of 4 the step from 5 to 9 starts a new sum, which leaves the NaN behind: 1 * 1 =
    // 1, then 1 + 7 * 1 = 8.
    EXPECT_EQ(sums(Side::Positive, 4), (Values{{5, 6}, {6, 7}, {7, kInfinity}, {10, 1}, {11, 8}}));
    EXPECT_TRUE(sideOf({}, Side::Negative).empty());
}

}  // namespace
}  // namespace qx
