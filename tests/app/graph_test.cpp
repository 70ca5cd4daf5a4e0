#include <numbers>

#include "app/scenario.h"

namespace qx {
namespace {

struct Example {
    const char* text;
    double (*difference)(double x, double y, double z);
    Vec2 drawnAt{};
};

/// Every point lies within two fine cells of a root, judged by the difference and its slope there.
void expectOnGraph(const User& user, const Example& example) {
    const std::vector<PointRecord> points = finitePoints(user);
    EXPECT_GT(points.size(), 300U) << example.text;
    const double step = user.shared().precision.x;
    for (const PointRecord& p : points) {
        const double value = example.difference(p.x, p.y, p.z);
        const double slope = std::hypot(example.difference(p.x + step, p.y, p.z) - value,
                                        example.difference(p.x, p.y + step, p.z) - value,
                                        example.difference(p.x, p.y, p.z + step) - value);
        ASSERT_LE(std::abs(value), 2 * slope + 1e-3) << example.text << " at " << p.x << ' ' << p.y << ' ' << p.z;
    }
}

double square(double value) {
    return value * value;
}

TEST(Graph, DrawsTheExamplesOfThePlane) {
    using D = double;
    const Example examples[] = {
        {"Y=X", [](D x, D y, D) { return y - x; }, {1, 1}},
        {"Y=X^2", [](D x, D y, D) { return y - x * x; }, {1.5, 2.25}},
        {"X^2+Y^2=8", [](D x, D y, D) { return x * x + y * y - 8; }, {2.2, 1.778}},
        {"(X+1)^2+(Y+1)^2=8", [](D x, D y, D) { return square(x + 1) + square(y + 1) - 8; }, {1, 1}},
        {"(Y^2)/2+(X^2)/3=3", [](D x, D y, D) { return y * y / 2 + x * x / 3 - 3; }, {1, 2.309}},
        {"(X/2)^3=Y^2+X/1.5", [](D x, D y, D) { return x * x * x / 8 - y * y - x / 1.5; }, {-1, 0.736}},
        {"(Y-|2X/3|)^2+(|X|-2)^2=20",
         [](D x, D y, D) { return square(y - std::abs(2 * x / 3)) + square(std::abs(x) - 2) - 20; },
         {3, -2.359}},
    };
    User user;
    for (const int level : {5, 2}) {
        user.setLevel(level);
        for (const Example& example : examples) {
            user.enter(example.text);
            expectOnGraph(user, example);
            EXPECT_TRUE(showsNear(user, onPlot(example.drawnAt.x, example.drawnAt.y), isInk)) << example.text;
            EXPECT_FALSE(showsNear(user, onPlot(-3, 3.4), isInk)) << example.text;
        }
    }
}

TEST(Graph, DrawsTheExamplesOfSpace) {
    using D = double;
    const Example examples[] = {
        {"Y=X", [](D x, D y, D) { return y - x; }},
        {"Z=X^2+Y^2", [](D x, D y, D z) { return z - x * x - y * y; }},
        {"X^2+Y^2+Z^2=8", [](D x, D y, D z) { return x * x + y * y + z * z - 8; }},
        {"(X+1)^2+(Y+1)^2+(Z+1)^2=8", [](D x, D y, D z) { return square(x + 1) + square(y + 1) + square(z + 1) - 8; }},
        {"X=cos((Y^2+Z^2)^.5)", [](D x, D y, D z) { return x - std::cos(std::hypot(y, z)); }, {0.5, 1}},
        {"(X/2)^3=Y^2+Z^2+X/1.5", [](D x, D y, D z) { return x * x * x / 8 - y * y - z * z - x / 1.5; }, {-1, 0.4}},
    };
    User user;
    user.switchMode(GraphMode::Space);
    user.setLevel(4);
    for (const Example& example : examples) {
        user.enter(example.text);
        expectOnGraph(user, example);
        const Vec2 at = example.drawnAt == Vec2() ? Vec2{0.5, 0.5} : example.drawnAt;
        EXPECT_TRUE(showsNear(user, {500 + 50 * at.x, 711 - 50 * at.y}, isInk)) << example.text;
    }
}

TEST(Graph, APartlyUndefinedEquationIsDrawnByTheFallback) {
    User user;
    user.enter("Y=In(X)+1");
    EXPECT_EQ(user.state()["evaluator"], "fallback");
    EXPECT_TRUE(user.state()["errorBox"].isNull());
    EXPECT_TRUE(showsNear(user, onPlot(1, 1), isInk));
}

TEST(Graph, AnInequalityIsShadedEvenWithoutABoundaryInTheWindow) {
    User user;
    user.enter("X^2+Y^2<=9");
    EXPECT_NEAR(user.state()["region"].toInt(), std::numbers::pi * 9 / (0.16 * 0.16), 25);
    EXPECT_TRUE(showsNear(user, onPlot(1, 1), isInk));
    EXPECT_FALSE(showsNear(user, onPlot(3, 3), isInk));
    user.enter("X^2+Y^2<=100");
    EXPECT_EQ(user.state()["region"], 51 * 51);
    EXPECT_TRUE(showsNear(user, onPlot(3, 3), isInk));
}

TEST(Graph, TheInfinityOptionTakesOutTheFalseLineOfAPole) {
    User user;
    const auto falsePoints = [&] {
        return std::ranges::count_if(finitePoints(user), [](const PointRecord& p) { return std::abs(p.x) < 0.1; });
    };
    user.enter("Y=1/X");
    EXPECT_GT(falsePoints(), 300);
    user.use(at::kInfinityButton);
    user.use(at::kInfinityConfirm);
    EXPECT_EQ(falsePoints(), 0);
    EXPECT_TRUE(showsNear(user, onPlot(1, 1), isInk));

    user.use(at::kInfinityButton);
    EXPECT_EQ(falsePoints(), 0);
    user.use(at::kZoomIn);
    EXPECT_GT(falsePoints(), 300);
}

TEST(Navigation, ButtonsMoveTheWindowAndItsLabels) {
    User user;
    user.enter("Y=0");
    for (const QPointF button : {at::kPanRight, at::kPanUp, at::kPanZ}) user.use(button);
    EXPECT_EQ(user.shared().view, (ViewState{.panX = 2, .panY = -2, .panZ = 2}));
    EXPECT_TRUE(user.sees("-6.0000"));
    EXPECT_NEAR(std::ranges::min(finitePoints(user), {}, &PointRecord::x).x, -6, 0.03);

    user.use(at::kClear);
    EXPECT_EQ(user.shared().view, ViewState{.panZ = 2});
    EXPECT_TRUE(finitePoints(user).empty());
    user.switchMode(GraphMode::Space);
    user.use(at::kZoomIn);
    EXPECT_TRUE(user.sees("-2.8284"));
}

TEST(Navigation, ADragMovesThePointsAndItsReleaseSnapsAndEvaluates) {
    User user;
    user.enter("X=1");
    const auto before = user.shared().result;
    user.press(user.inWindow({500, 900}));
    user.move(user.inWindow({600, 900}));
    user.frames(1);
    EXPECT_EQ(user.shared().result, before);
    EXPECT_TRUE(showsNear(user, onPlot(2, 1), isInk));
    EXPECT_FALSE(user.sees("-5.0000"));

    user.release({-20, 900});
    EXPECT_NEAR(user.shared().view.panX, 1.2, 1e-12);
    EXPECT_TRUE(user.sees("-5.2000"));
    EXPECT_FALSE(user.sees("-2.2204e-16"));
    EXPECT_NE(user.shared().result, before);
    EXPECT_EQ(user.state()["scroll"], -159);
}

TEST(Navigation, NoAmountOfZoomingBreaksTheView) {
    User user;
    user.enter("Y=X^2");
    user.pinch(user.inWindow(at::kPlotCentre), {1.1, 1.1});
    EXPECT_NEAR(user.shared().view.zoom, 50 * 1.3225, 1e-9);
    user.pinch(user.inWindow(at::kPlotCentre), {-3, 0});
    user.release(user.inWindow(at::kPlotCentre));
    EXPECT_TRUE(user.shared().view.usable());

    for (const QPointF button : {at::kZoomIn, at::kZoomOut}) {
        for (int taps = 0; taps < 3000; ++taps) user.tapAt(taps % 100 == 0 ? at::kPanRight : button);
        user.frames(1);
        EXPECT_TRUE(user.shared().view.usable());
    }
}

TEST(Navigation, ADragTurnsSpaceByItsOffsetAtEveryMove) {
    User user;
    user.switchMode(GraphMode::Space);
    user.drag({140, 800}, {50, 0});
    EXPECT_EQ(user.app().space.camera().theta, 1.5 * std::numbers::pi);
    // The screen's shorter side of 1000 counts as 800.
    for (int drags = 0; drags < 2; ++drags) user.drag({500, 800}, {65, -10});
    EXPECT_NEAR(user.app().space.camera().theta, 1.5 * std::numbers::pi - 20.0 / 300, 1e-12);
    EXPECT_NEAR(user.app().space.camera().phi, -2.0 / 300, 1e-12);
    EXPECT_EQ(user.state()["scroll"], 0);
}

TEST(Navigation, AHeldShiftButtonSpeedsUpAndEvaluatesOnce) {
    User user;
    user.switchMode(GraphMode::Space);
    user.enter("X=Z");
    user.use({230, 330});
    const auto before = user.shared().result;
    user.press(user.inWindow({845, 395}));
    user.frames(180);
    EXPECT_NEAR(user.shared().view.panX, 2.8, 1e-9);
    EXPECT_TRUE(user.sees("-6.8000"));
    EXPECT_EQ(user.shared().result, before);

    user.release({-5, -5});
    user.frames(60);
    EXPECT_NEAR(user.shared().view.panX, 2.8, 1e-9);
    EXPECT_NEAR(std::ranges::max(finitePoints(user), {}, &PointRecord::x).x, 1.1, 0.11);
}

}  // namespace
}  // namespace qx
