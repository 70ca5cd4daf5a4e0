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

/// Which pixel of a place counts: the one there, or the darkest or lightest within a reach of it.
enum class Pick { At, Darkest, Lightest };

QColor pick(User& user, QPointF place, Pick way, double reach) {
    if (way == Pick::At) return user.colourAt(place);
    const QImage picture = user.picture({place - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)});
    QColor best = picture.pixelColor(0, 0);
    const auto brightness = [](const QColor& colour) { return colour.red() + colour.green() + colour.blue(); };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            if ((brightness(colour) < brightness(best)) == (way == Pick::Darkest)) best = colour;
        }
    }
    return best;
}

/// Blends round each channel, and a scaled picture mixes neighbours a little.
void expectColour(QColor seen, QColor expected, const char* what, int tolerance = 2) {
    EXPECT_TRUE(alike(seen, expected, tolerance))
        << what << ": " << seen.name().toStdString() << " for " << expected.name().toStdString();
}

/// What a layer lies over: nothing that shows through, the page beside the plot, or the plain canvas over the page.
enum class Over { Nothing, Page, Plot };

struct LayerCase {
    const char* layer;
    GraphMode mode;
    int level;
    const char* equation;  ///< Nothing is entered for an empty one, so the table is empty and the trace at the origin.
    QPointF place;
    Pick way;
    double reach;
    Over over;
    QRgb colour;
    double opacity;
};

// The canvas lies at 0.8 over the page; the layer of the axes, the dots and the trace at 0.8 over the canvas, and the
// grid in it at half of that. The line Y=1.1 lies at page y 639, and its stamps half a view unit lower.
const QPointF kOnLine(270, 639);
const QPointF kOnStamps(270, 639.9);
const QPointF kBeyondTheOrigin = onPlot(0, 0) + QPointF(5, 5);
const LayerCase kLayers[] = {
    {"plot", GraphMode::Function, 5, "X^2", onPlot(-3, 3), Pick::At, 0, Over::Page, 0x4477DD, 0.8},
    {"curve", GraphMode::Function, 5, "1.1", kOnStamps, Pick::Darkest, 1.5, Over::Page, 0x000000, 0.8},
    {"curve of a fine level", GraphMode::Plane, 3, "Y=1.1", kOnStamps, Pick::Darkest, 1.5, Over::Page, 0, 0.8},
    {"dots of a coarse level", GraphMode::Plane, 5, "Y=1.1", kOnLine, Pick::Darkest, 1.5, Over::Plot, 0, 0.8},
    {"dots of level 4", GraphMode::Plane, 4, "Y=1.1", kOnLine, Pick::Darkest, 1.5, Over::Plot, 0, 0.8},
    {"region", GraphMode::Plane, 5, "Y<=1.1", onPlot(-3, -1.8), Pick::Darkest, 10, Over::Page, 0x141414, 0.8},
    {"region of level 3", GraphMode::Plane, 3, "Y<=1.1", onPlot(-3, -1.8), Pick::Darkest, 10, Over::Page, 0x141414,
     0.8},
    {"region of level 2", GraphMode::Plane, 2, "Y<=1.1", onPlot(-3, -1.8), Pick::Darkest, 10, Over::Page, 0, 0.8},
    {"boundary", GraphMode::Plane, 5, "Y<=1.1", kOnLine, Pick::Darkest, 1.5, Over::Plot, 0x000000, 0.8},
    {"outside the region", GraphMode::Plane, 5, "Y<=1.1", onPlot(-3, 3), Pick::At, 0, Over::Plot, 0, 0},
    {"grid of y=", GraphMode::Function, 5, "X^2", onPlot(-3.2, 3.2), Pick::At, 0, Over::Plot, 0x000000, 0.4},
    {"grid of 2D", GraphMode::Plane, 5, "Y=X^2", onPlot(-3.2, 3.2), Pick::At, 0, Over::Plot, 0x000000, 0.4},
    {"trace of y=", GraphMode::Function, 5, "", kBeyondTheOrigin, Pick::At, 0, Over::Plot, 0xFF4010, 0.8},
    {"trace of 2D", GraphMode::Plane, 5, "", kBeyondTheOrigin, Pick::At, 0, Over::Plot, 0xFF4010, 0.8},
    {"tick label", GraphMode::Plane, 5, "", QPointF(30, 726), Pick::At, 0, Over::Nothing, 0x00DDDD, 1},
    {"tick label's text", GraphMode::Function, 5, "", QPointF(108, 734), Pick::Darkest, 10, Over::Nothing, 0, 1},
    {"axis title", GraphMode::Plane, 5, "", QPointF(536, 1134), Pick::Lightest, 36, Over::Nothing, 0xFFFFFF, 1},
    // A point of the fallback switches it on for good, so these come last.
    {"fallback of y=", GraphMode::Function, 5, "In(X)-In(X)+1.1", kOnStamps + QPointF(430, 0), Pick::Darkest, 1.5,
     Over::Page, 0x000000, 0.8},
    {"no fallback where it is undefined", GraphMode::Function, 5, "In(X)-In(X)+1.1", kOnStamps, Pick::At, 0, Over::Plot,
     0, 0},
    {"fallback of 2D", GraphMode::Plane, 5, "Y=In(X)-In(X)+1.1", kOnLine + QPointF(430, 0), Pick::Darkest, 1.5,
     Over::Plot, 0x000000, 0.8},
};

TEST(Graph, EachLayerOfThePlaneShowsInItsColour) {
    User user;
    const QColor page = user.colourAt({135, 900});
    const QColor plot = blend(page, 0x4477DD, 0.8);
    for (const LayerCase& layer : kLayers) {
        user.switchMode(layer.mode);
        user.setLevel(layer.level);
        if (*layer.equation) user.enter(layer.equation);
        if (QString(layer.layer).contains("fallback")) {
            EXPECT_EQ(user.state()["evaluator"], "fallback");
        }
        const QColor under = layer.over == Over::Page ? page : plot;
        const QColor expected =
            layer.over == Over::Nothing ? QColor::fromRgb(layer.colour) : blend(under, layer.colour, layer.opacity);
        expectColour(pick(user, layer.place, layer.way, layer.reach), expected, layer.layer);
    }
}

TEST(Graph, TheAxesMoveOverTheFixedGridAndStayBlack) {
    User user;
    const QColor page = user.colourAt({135, 900});
    const QColor plot = blend(page, 0x4477DD, 0.8);
    // Half way between grid lines while a finger drags the plot by 10 view units each way, 18 page units.
    user.press(user.inWindow({400, 900}));
    user.move(user.inWindow({420, 920}));
    user.frames(1);
    expectColour(pick(user, {558, 1000}, Pick::Darkest, 2), blend(plot, 0x000000, 0.8), "y axis");
    expectColour(pick(user, {300, 756}, Pick::Darkest, 2), blend(plot, 0x000000, 0.8), "x axis");
    // Where two grid lines cross, each pixel lies wholly on the grid.
    expectColour(pick(user, {540, 990}, Pick::At, 0), blend(plot, 0x000000, 0.4), "grid where the y axis was");
    expectColour(pick(user, {288, 738}, Pick::At, 0), blend(plot, 0x000000, 0.4), "grid where the x axis was");
    user.release(user.inWindow({420, 920}));
}

/// A depth in front of the centre of the box, in view units, as the grey of the surface there.
int surfaceGrey(double depth) {
    const double nearness = std::pow(255, (0.47 * depth + 170) / 270);
    return static_cast<int>(std::max(85 - std::min(nearness, 255.0), 1.0));
}

/// The middle of a pixel of the 3D picture on the page.
QPointF scenePixel(int column, int row) {
    return QPointF(39.2, 289.2) + (QPointF(column, row) + QPointF(0.5, 0.5)) * 32 / 15;
}

TEST(Graph, SpaceIsShadedByDepth) {
    // At the start the eye looks along z from 250 view units in front of the centre; a world unit is 50 view units.
    const struct {
        const char* layer;
        const char* equation;
        QPointF place;
        Pick way;
        QColor expected;
    } cases[] = {
        {"background", "", scenePixel(169, 146), Pick::At, QColor::fromRgb(0x002299)},
        {"front of the box", "", scenePixel(366, 220), Pick::At, QColor(235, 235, 235)},
        {"back of the box", "", scenePixel(284, 220), Pick::At, QColor(88, 88, 88)},
        {"x axis", "", scenePixel(136, 198) - QPointF(0, 32 / 30.0), Pick::Lightest, QColor(106, 106, 106)},
        {"trace", "", scenePixel(216, 198), Pick::At, QColor(255, 151, 111)},
        {"trace two pixels aside", "", scenePixel(218, 198), Pick::At, QColor(255, 151, 111)},
        {"far surface", "Z=-3", inBox({0.3, 0.3, -0.75}), Pick::At, QColor::fromRgb(surfaceGrey(-150) * 0x010101)},
        {"middle surface", "Z=.5", inBox({0.3, 0.3, 0.125}), Pick::At, QColor::fromRgb(surfaceGrey(25) * 0x010101)},
        {"near surface", "Z=1", inBox({0.3, 0.3, 0.25}), Pick::At, QColor::fromRgb(surfaceGrey(50) * 0x010101)},
        {"nearest surface", "Z=2.5", inBox({0.3, 0.3, 0.625}), Pick::At, QColor(1, 1, 1)},
    };
    User user;
    const QPointF tickLabel(540, 270);
    ASSERT_EQ(user.colourAt(tickLabel), 0x00DDDDU);
    user.switchMode(GraphMode::Space);
    // The labels of the plane reach above the picture, and are gone with the rest of the plane: the page shows
    // there as it does beside them.
    expectColour(user.colourAt(tickLabel), user.colourAt({150, 270}), "where a tick label was");
    for (const auto& [layer, equation, place, way, expected] : cases) {
        if (*equation) user.enter(equation);
        // The picture is neither blended nor scaled smoothly.
        expectColour(pick(user, place, way, 1.5), expected, layer, 0);
    }
}

}  // namespace
}  // namespace qx
