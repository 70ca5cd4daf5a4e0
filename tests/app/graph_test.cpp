#include <numbers>

#include "app/scenario.h"

namespace qx {
namespace {

/// On the false line of a pole at x = 0, or on the steep part of a step there.
long pointsNearTheYAxis(const User& user) {
    return std::ranges::count_if(finitePoints(user), [](const PointRecord& p) { return std::abs(p.x) < 0.1; });
}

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
            // A thin line, and no broad band.
            EXPECT_LT(
                countIn(user, {onPlot(example.drawnAt.x, example.drawnAt.y) - QPointF(20, 20), QSizeF(40, 40)}, isInk),
                550)
                << example.text;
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

TEST(Graph, APowerComesBeforeTheSignOfItsVariable) {
    const std::pair<const char*, Vec2> cases[] = {{"Y=-X^2+4", {1, 3}}, {"Y=3e^(-X^2)", {1, 3 / std::numbers::e}}};
    User user;
    for (const auto& [text, point] : cases) {
        user.enter(text);
        EXPECT_TRUE(showsNear(user, onPlot(point.x, point.y), isInk)) << text;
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
    const auto falsePoints = [&] { return pointsNearTheYAxis(user); };
    user.enter("Y=1/X");
    EXPECT_GT(falsePoints(), 300);
    const auto showsTick = [&] {
        const auto isGreen = [](const QColor& colour) {
            return colour.green() > colour.red() + 40 && colour.green() > colour.blue() - 20;
        };
        return showsNear(user, at::kInfinityButton, isGreen, 40);
    };
    EXPECT_FALSE(showsTick());
    user.use(at::kInfinityButton);
    user.use(at::kInfinityConfirm);
    EXPECT_EQ(falsePoints(), 0);
    EXPECT_TRUE(showsTick());
    EXPECT_TRUE(showsNear(user, onPlot(1, 1), isInk));

    user.use(at::kInfinityButton);
    EXPECT_EQ(falsePoints(), 0);
    user.use(at::kZoomIn);
    EXPECT_GT(falsePoints(), 300);

    // The dialog's switch keeps a curve that is nearly a step.
    user.use(at::kClear);
    user.enter("Y=atan(10^12(X-.01))");
    for (const bool kept : {false, true}) {
        user.use(at::kInfinityButton);
        if (kept) user.use({780, 810});
        user.use(at::kInfinityConfirm);
        EXPECT_EQ(falsePoints() > 100, kept);
        user.use(kept ? at::kClear : at::kInfinityButton);
        EXPECT_FALSE(showsTick());
    }
}

TEST(Graph, TheInfinitySwitchTakesTheEndThatItsKnobIsLetGoNearest) {
    User user;
    user.enter("Y=atan(10^12(X-.01))");
    // From the knob at one end, and far beyond the other: the finger leaves the knob on the way.
    const std::pair<QPointF, bool> drags[] = {{{816, 810}, true}, {{775, 810}, false}};
    for (const auto& [knob, kept] : drags) {
        user.use(at::kInfinityButton);
        user.drag(knob, {kept ? -150.0 : 150.0, 0});
        user.use(at::kInfinityConfirm);
        EXPECT_EQ(pointsNearTheYAxis(user) > 100, kept);
        user.use(at::kInfinityButton);
    }
}

}  // namespace
}  // namespace qx
