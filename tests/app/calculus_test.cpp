#include "app/scenario.h"

namespace qx {
namespace {

using enum CalculusTool;

/// The values beside the points that `counts` follow `expected`, and there are many of them.
template <class Expected, class Filter>
void expectValues(const User& user, Expected expected, double tolerance, Filter counts) {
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

template <class Expected>
void expectValues(const User& user, Expected expected, double tolerance) {
    expectValues(user, expected, tolerance, [](const PointRecord&) { return true; });
}

bool isFirstOrder(const QColor& colour) {
    return colour.red() > 180 && colour.green() > 170 && colour.blue() < 110;
}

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
        expectValues(
            user, [=](const PointRecord& p) { return std::sin(p.x + order * M_PI / 2); }, 2e-3);
        EXPECT_TRUE(user.sees("y" + QString(order, '\'')));
        user.use(at::kData);
        EXPECT_TRUE(user.sees(QString("y' %1").arg(order)));
        user.tapText("y");
        user.use(at::kDataClose);
    }
    user.useTool(DerivativeOfY);
    EXPECT_TRUE(user.result().values.empty());
    EXPECT_FALSE(user.sees("y''''"));
}

TEST_F(Calculus, TheOtherToolsAgreeWithMathematics) {
    plot("X^3");
    user.useTool(DerivativeOfX);
    expectValues(
        user, [](const PointRecord& p) { return 1 / (3 * p.x * p.x); }, 5e-3,
        [](const PointRecord& p) { return std::abs(p.x) > 0.7; });
    plot("cosX");
    user.useTool(IntegralOfY);
    expectValues(
        user, [](const PointRecord& p) { return std::sin(p.x); }, 1e-2);
    plot("X");
    user.useTool(IntegralOfY);
    user.useTool(IntegralOfY);
    expectValues(
        user, [](const PointRecord& p) { return p.x * p.x * p.x / 6; }, 5e-2);
    user.useTool(IntegralOfX);
    expectValues(
        user, [](const PointRecord& p) { return p.y * p.y / 2; }, 2e-2);
}

TEST_F(Calculus, ACircleHasOneOrderThatAViewChangeRemoves) {
    user.enter("X^2+Y^2=8");
    user.useTool(DerivativeOfY);
    expectValues(
        user, [](const PointRecord& p) { return -p.x / p.y; }, 0.06,
        [](const PointRecord& p) { return std::abs(p.y) > 1.5; });
    const QPointF slopeAtOne = onPlot(1, -1 / std::sqrt(7));
    EXPECT_TRUE(showsNear(user, slopeAtOne, isFirstOrder));
    user.use(at::kPanZ);
    EXPECT_FALSE(showsNear(user, slopeAtOne, isFirstOrder));
}

TEST_F(Calculus, AFactorStretchesTheDotsButNotTheValues) {
    plot("X/2");
    user.useTool(DerivativeOfY);
    EXPECT_TRUE(showsNear(user, onPlot(1, 0.5), isFirstOrder));
    user.use(at::kScaleButton);
    const QPointF verticalButton(714, 737);
    user.use(verticalButton);
    for (int taps = 0; taps < 10; ++taps) user.tapAt({525, 727});
    EXPECT_TRUE(user.sees("2.0"));
    user.use(verticalButton);
    EXPECT_FALSE(showsNear(user, onPlot(3, 0.5), isFirstOrder));
    EXPECT_TRUE(showsNear(user, onPlot(3, 1), isFirstOrder));
    expectValues(
        user, [](const PointRecord&) { return 0.5; }, 1e-9);
    EXPECT_TRUE(user.sees("2.0"));
}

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

    user.tapAt({189, 1053});
    user.frames(5);
    EXPECT_TRUE(user.result().values.empty());
    user.use(at::kZoomIn);
    EXPECT_TRUE(user.result().values.empty());
    EXPECT_EQ(user.shared().rounds, 3);
}

struct Table : Calculus {
    static QPointF cell(int row) { return {500, 3.05 * (78 + 15 * row)}; }
    static QPointF pageButton(int index) { return {390 + 3.05 * (30 + 47 * index), 1525}; }
};

TEST_F(Table, PagesAndTracesTheCurve) {
    plot("X/2");
    user.use(at::kData);
    EXPECT_TRUE(user.sees("NaN"));
    EXPECT_TRUE(user.sees("1 / 124"));
    EXPECT_FALSE(user.sees("Potential Error"));

    const std::pair<int, const char*> turns[] = {{1, "1 / 124"}, {2, "2 / 124"}, {0, "2 / 124"}, {3, "14 / 124"}};
    for (const auto& [button, label] : turns) {
        user.tapAt(pageButton(button));
        EXPECT_TRUE(user.sees(label)) << label;
    }
    // Row 3 of page 14 is record 341, and the first record is the header.
    EXPECT_TRUE(user.sees("-3.15000"));
    user.tapAt(cell(3));
    user.use(at::kDataClose);
    EXPECT_TRUE(showsNear(user, onPlot(-3.15, -1.575), isTrace));
    EXPECT_FALSE(showsNear(user, onPlot(-4, -2), isTrace));
}

TEST_F(Table, InSpaceEveryOtherTapTintsTheWholePageByDepth) {
    user.switchMode(GraphMode::Space);
    user.enter("Z=1");
    user.use(at::kData);
    EXPECT_TRUE(user.sees("0.20000"));
    const auto colourOfRow = [&](int row) { return user.colourAt({426, cell(row).y()}); };
    user.tapAt(cell(5));
    EXPECT_EQ(colourOfRow(9), 0xFF4611U);
    user.tapAt(cell(7));
    EXPECT_EQ(colourOfRow(7), 0xFF4010U);
    EXPECT_EQ(colourOfRow(9), 0xEEEEEEU);
    user.tapText("z");
    EXPECT_EQ(user.app().dataPanel.sortColumn(), Axis::Z);
}

}  // namespace
}  // namespace qx
