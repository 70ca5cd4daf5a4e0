#include <array>
#include <functional>
#include <optional>
#include <ranges>
#include <span>

#include "app/scenario.h"

namespace qx {
namespace {

using enum GraphMode;

int indexOf(GraphMode mode) {
    return mode == Function ? 0 : (mode == Plane ? 1 : 2);
}

/// Rounding, smoothing and a backdrop that is not quite even stay within this, per channel.
constexpr int kRounding = 3;

std::string hex(QRgb colour) {
    return QString("#%1").arg(colour & 0xFFFFFF, 6, 16, QChar('0')).toStdString();
}

/// Nothing asks for a frame, and no timer waits to fire.
bool atRest(const User& user) {
    return !user.clock().wantsFrame() && !user.clock().nextDeadline();
}

/// Whether a text that reads so is on show with `place` inside it.
bool showsTextAt(const User& user, const QString& text, QPointF place) {
    return std::ranges::any_of(user.texts(), [&](const ShownText& shown) {
        return shown.text == text && shown.box.contains(user.inWindow(place));
    });
}

/// How a control looks in each mode. Its face is read at a point where nothing is drawn on it, and what lies
/// beneath at a point beside it. A face's colour is its own where it is known, or else read where the face is fully
/// opaque: on a twin that is lit in every mode, or on the control itself in a mode that lights it. Without a ground,
/// the control looks the same at each opacity, and different at different ones.
struct ModeLook {
    const char* name;
    QPointF face;
    /// Where the tabs lie, none: the backdrop beneath their art shows nowhere else.
    std::optional<QPointF> ground;
    std::array<double, 3> opacity;  ///< In y=, 2D and 3D; 0 where the control is not on show.
    std::optional<QRgb> colour = {};
    std::optional<QPointF> twin = {};
    const char* caption = nullptr;
    QPointF captionAt = {};
    bool onKeypad = false;
};

// The keypad lies at (0, 240) at twice its size: a key at (x, y) of it covers (2x, 240 + 2y) of the page.
constexpr QPointF kKeyX(580, 460);
constexpr QPointF kKeyY(580, 540);

const ModeLook kModeLooks[] = {
    {"tab Y=", {660, 1451}, {}, {0.8, 1, 1}, {}, {}, "Y=", {813, 1461}},
    {"tab 2D", {660, 1556}, {}, {1, 0.8, 1}, {}, {}, "2D", {813, 1566}},
    {"tab 3D", {660, 1661}, {}, {1, 1, 0.8}, {}, {}, "3D", {813, 1671}},
    {"z button left", {845, 1234}, QPointF(819, 1234), {0.4, 0.4, 1}, {}, QPointF(670, 1234)},
    {"z button right", {845, 1342}, QPointF(819, 1342), {0.4, 0.4, 1}, {}, QPointF(670, 1342)},
    {"box Z:", {845, 1160}, QPointF(805, 1160), {0.3, 0.3, 0}, 0xEEEEEE, {}, "Z:", {905, 1157}},
    {"zoom in", {30, 1234}, QPointF(30, 1160), {1, 1, 1}, {}, QPointF(670, 1234), "+", {90, 1234}},
    {"Clear", {30, 1630}, QPointF(5, 1630), {1, 1, 1}, {}, {}, "Clear", {166, 1660}},
    {"Data", {343, 1630}, QPointF(5, 1630), {1, 1, 1}, {}, {}, "Data", {480, 1660}},
    // The track shows at 0.8, and its knob with it, over what the track shows one stop to the left.
    {"slider knob", {390, 1505}, QPointF(302.5, 1505), {0.8, 0.8, 0.8}, 0x0066FF},
    {"remote toggle", {600, 1550}, QPointF(600, 1595), {0.6, 0.6, 0.6}},
    {"calculus toggle", {160, 1090}, QPointF(160, 1000), {0.5, 0.5, 0}, 0x0066FF, {}, "∫y'", {225, 1053}},
    {"infinity button", {890, 1090}, QPointF(782, 1090), {0, 0.5, 0}, 0x0066FF},
    {"scale button", {930, 395}, QPointF(930, 480), {0, 0, 0}, {}, {}, "x'", {948, 412}},
    {"key =", {490, 460}, QPointF(563, 460), {0.2, 1, 1}, {}, kKeyX, "=", {518, 462}, true},
    {"key Y", {580, 540}, QPointF(563, 540), {0.2, 1, 1}, {}, kKeyX, "Y", {610, 542}, true},
    {"key Z", {490, 540}, QPointF(563, 540), {0.2, 0.2, 1}, {}, kKeyX, "Z", {518, 542}, true},
    {"key >=", {408, 460}, QPointF(563, 460), {0.2, 1, 0.2}, {}, kKeyX, ">=", {438, 462}, true},
    {"key <=", {408, 540}, QPointF(563, 540), {0.2, 1, 0.2}, {}, kKeyX, "<=", {438, 542}, true},
    {"key X", {580, 460}, QPointF(563, 460), {1, 1, 1}, {}, kKeyY, "X", {610, 462}, true},
    {"key Close", {30, 630}, QPointF(563, 460), {1, 1, 1}, {}, kKeyX, "Close", {130, 630}, true},
    {"key Clear", {525, 630}, QPointF(563, 460), {1, 1, 1}, {}, kKeyX, "Clear", {624, 630}, true},
    {"key Enter", {775, 630}, QPointF(563, 460), {1, 1, 1}, {}, kKeyX, "Enter", {871, 630}, true},
};

struct Sight {
    QRgb face;
    QRgb ground;
    QRgb twin;
    bool captionShown;
};

Sight look(User& user, const ModeLook& control) {
    return {user.colourAt(control.face), control.ground ? user.colourAt(*control.ground) : 0,
            control.twin ? user.colourAt(*control.twin) : 0,
            control.caption && showsTextAt(user, control.caption, control.captionAt)};
}

/// Checks what `control` showed at each visit of a mode, against its opacity there.
void expectLooks(const ModeLook& control, std::span<const GraphMode> visits, const std::vector<Sight>& sights) {
    const auto opacityAt = [&](std::size_t visit) { return control.opacity[indexOf(visits[visit])]; };
    const auto firstFace = [&](auto isWanted) {
        for (std::size_t visit = 0; visit < visits.size(); ++visit) {
            if (isWanted(visit)) return std::optional(sights[visit].face);
        }
        return std::optional<QRgb>();
    };
    std::optional<QRgb> colour = control.colour;
    if (control.twin) colour = sights.front().twin;
    if (!colour && control.ground) colour = firstFace([&](std::size_t visit) { return opacityAt(visit) == 1; });
    for (std::size_t visit = 0; visit < visits.size(); ++visit) {
        const Sight& sight = sights[visit];
        const double opacity = opacityAt(visit);
        const auto sameOpacity = [&](std::size_t each) { return opacityAt(each) == opacity; };
        QRgb expected = *firstFace(sameOpacity);
        if (opacity == 0) {
            expected = sight.ground;
        } else if (colour) {
            expected = blend(sight.ground, *colour, opacity).rgb();
        } else if (const auto other = firstFace(std::not_fn(sameOpacity))) {
            EXPECT_FALSE(alike(sight.face, *other, 16)) << control.name << " in visit " << visit;
        }
        EXPECT_TRUE(alike(sight.face, expected, kRounding))
            << control.name << " in visit " << visit << ": " << hex(sight.face) << " for " << hex(expected) << " over "
            << hex(sight.ground);
        if (control.caption) {
            EXPECT_EQ(sight.captionShown, opacity > 0) << control.name << " in visit " << visit;
        }
    }
}

TEST(Controls, EachModeLightsDimsShowsAndHidesItsControls) {
    // Every way from one mode into another, and back to where it started.
    const GraphMode visits[] = {Plane, Function, Space, Plane, Space, Function, Plane};
    User user;
    std::vector<std::vector<Sight>> sights(std::size(kModeLooks));
    const auto lookAt = [&](bool onKeypad) {
        for (std::size_t index = 0; index < std::size(kModeLooks); ++index) {
            if (kModeLooks[index].onKeypad == onKeypad) sights[index].push_back(look(user, kModeLooks[index]));
        }
    };
    for (const GraphMode mode : visits) {
        if (&mode != visits) user.switchMode(mode);
        if (user.app().keypad.shown()) user.use({130, 630});
        lookAt(false);
        user.openKeypad();
        lookAt(true);
        EXPECT_TRUE(atRest(user));
    }
    for (std::size_t index = 0; index < std::size(kModeLooks); ++index)
        expectLooks(kModeLooks[index], visits, sights[index]);
}

TEST(Controls, TheCloudLightsAndTurnsItsGearOnlyWhileItIsOn) {
    // A point of the cloud beside its gear, and the panel beneath it.
    constexpr QPointF kCloud(600, 1550);
    constexpr QPointF kPanel(600, 1595);
    const QRectF gear(540, 1496, 52, 52);
    User user;
    ASSERT_TRUE(atRest(user));
    const QRgb off = user.colourAt(kCloud);

    user.tapAt(at::kRemoteToggle);
    user.frames(1);
    const QRgb on = user.colourAt(kCloud);
    EXPECT_TRUE(alike(off, blend(user.colourAt(kPanel), on, 0.6), kRounding)) << hex(off) << " " << hex(on);
    EXPECT_EQ(user.state()["evaluator"], "remote");
    // A turn of 6 degrees a second.
    const QImage still = user.picture(gear);
    user.frames(58);
    EXPECT_TRUE(user.picture(gear) == still);
    user.frames(1);
    const QImage turned = user.picture(gear);
    EXPECT_FALSE(turned == still);

    // Off again, the gear stands still and nothing waits for it.
    user.tapAt(at::kRemoteToggle);
    EXPECT_TRUE(atRest(user));
    user.frames(1);
    EXPECT_EQ(user.colourAt(kCloud), off);
    EXPECT_EQ(user.state()["evaluator"], "local");
    const QImage stopped = user.picture(gear);
    user.frames(120);
    EXPECT_TRUE(user.picture(gear) == stopped);

    // The second switch turns on at the angle where the gear stopped, and a resize keeps it on and turning.
    user.tapAt(at::kRemoteToggle);
    user.frames(1);
    EXPECT_TRUE(user.picture(gear) == turned);
    user.resize({900, 1800});
    user.frames(1);
    const QImage resized = user.picture(gear);
    user.frames(60);
    EXPECT_FALSE(user.picture(gear) == resized);
    EXPECT_EQ(user.state()["evaluator"], "remote");

    // Whatever else moves: with a request under way and no server to answer it.
    user.enter("X=Y");
    ASSERT_EQ(user.state()["moving"], true);
    user.tapAt(at::kRemoteToggle);
    user.frames(1);
    EXPECT_TRUE(alike(user.colourAt(kCloud), off, kRounding));
    EXPECT_EQ(user.state()["evaluator"], "local");
}

TEST(Controls, TheKnobShowsTheLevelAndTheCurveHasItsDensity) {
    User user;
    user.switchMode(Function);
    EXPECT_EQ(knobStops(user), std::vector{5});
    // Across the window of 8, samples a fifth, an eighth, a twelfth, a twentieth and a fortieth of a level's width
    // in view units apart, at 50 view units to one.
    const double samples[] = {80'000, 32'000, 16'000, 8'000, 3'200};
    for (const int level : {1, 2, 3, 4, 5, 3}) {
        user.setLevel(level);
        EXPECT_EQ(knobStops(user), std::vector{level});
        user.enter("X");
        EXPECT_NEAR(user.points().size(), samples[level - 1], 1) << level;
        EXPECT_TRUE(showsNear(user, onPlot(1, 1), isInk)) << level;
    }

    // A resize keeps the level; a mode switch puts the knob home at once, even in the middle of its glide.
    user.resize({800, 1600});
    user.frames(User::kSettleFrames);
    EXPECT_EQ(knobStops(user), std::vector{3});
    EXPECT_EQ(user.state()["level"], 3);
    user.resize({1000, 2000});
    user.tapAt({30 + 2.5 * 20, 1505});
    user.frames(4);
    user.tapAt(at::tab(Plane));
    user.frames(1);
    EXPECT_EQ(knobStops(user), std::vector{5});
    user.frames(User::kSettleFrames);
    EXPECT_EQ(knobStops(user), std::vector{5});
    EXPECT_EQ(user.state()["level"], 5);
    EXPECT_TRUE(atRest(user));
}

TEST(Controls, TheInfinityButtonAnswersThePressAndShowsWhetherItIsOn) {
    // A corner of the button clear of its icons, and the same place in the next cell of the grid but three.
    constexpr QPointF kFace(890, 1090);
    constexpr QPointF kGround(782, 1090);
    const QRectF button(810, 1008, 90, 90);
    User user;
    const auto expectOpacity = [&](double opacity) {
        EXPECT_TRUE(alike(user.colourAt(kFace), blend(user.colourAt(kGround), 0x0066FF, opacity), kRounding))
            << opacity << ": " << hex(user.colourAt(kFace));
    };
    // Off, a long red slash crosses the infinity; on, a green tick stands beside it with a small red warning.
    const auto expectOn = [&](bool on) {
        const auto isTick = [](const QColor& colour) {
            return colour.green() > colour.red() + 40 && colour.green() > colour.blue() - 20;
        };
        const auto isRed = [](const QColor& colour) { return colour.red() > 150 && colour.green() < 110; };
        EXPECT_EQ(countIn(user, button, isTick) > 100, on);
        EXPECT_EQ(countIn(user, button, isRed) > 400, !on) << countIn(user, button, isRed);
    };
    const auto dialogTexts = [&] { return textsIn(user, {36, 288, 918, 702}).filter("Y = 1/X").size(); };
    expectOpacity(0.5);
    expectOn(false);
    user.press(user.inWindow(at::kInfinityButton));
    expectOpacity(0.4);

    // The first tap explains the option, and its confirmation switches it on.
    user.release(user.inWindow(at::kInfinityButton));
    user.frames(1);
    EXPECT_EQ(dialogTexts(), 2);
    user.tapText("Close");
    user.frames(1);
    EXPECT_EQ(dialogTexts(), 0);
    expectOpacity(0.6);
    expectOn(false);
    user.use(at::kInfinityButton);
    user.use(at::kInfinityConfirm);
    EXPECT_EQ(dialogTexts(), 0);
    expectOn(true);
    user.resize({900, 1800});
    user.frames(1);
    expectOn(true);
    user.resize({1000, 2000});
    user.frames(1);

    // The second tap switches it off at once, even while the page waits for a server.
    user.use(at::kRemoteToggle);
    user.enter("X=Y");
    ASSERT_EQ(user.state()["moving"], true);
    user.use(at::kInfinityButton);
    expectOn(false);
    EXPECT_EQ(dialogTexts(), 0);
    user.network();
    user.frames(360);
    ASSERT_EQ(user.state()["moving"], false);
    user.use(at::kRemoteToggle);

    // Leaving 2D switches it off.
    user.use(at::kInfinityButton);
    user.use(at::kInfinityConfirm);
    expectOn(true);
    user.switchMode(Function);
    user.switchMode(Plane);
    expectOn(false);
    EXPECT_TRUE(atRest(user));
}

TEST(Controls, TheKeypadSlidesInAndOutAndThenLeavesNothingMoving) {
    // Between the keys = and X, where only the keypad's blue shows.
    constexpr QPointF kGap(563, 460);
    constexpr QRgb kKeypadBlue = 0x3377FF;
    User user;
    const QRgb plot = user.colourAt(kGap);
    ASSERT_NE(plot, kKeypadBlue);

    user.tapAt(at::kField);
    user.frames(3);
    EXPECT_FALSE(atRest(user));
    user.frames(3);
    EXPECT_EQ(user.colourAt(kGap), kKeypadBlue);
    EXPECT_EQ(user.state()["scroll"], -159);
    EXPECT_TRUE(atRest(user));

    // A tap on the field while it shows only places the caret; Close slides it up and away.
    user.use(at::kField);
    EXPECT_EQ(user.colourAt(kGap), kKeypadBlue);
    user.tapAt({130, 630});
    user.frames(6);
    EXPECT_EQ(user.colourAt(kGap), plot);
    EXPECT_EQ(user.state()["keypad"], false);
    EXPECT_TRUE(atRest(user));

    // A resize while it slides in puts it away.
    user.tapAt(at::kField);
    user.frames(2);
    user.resize({900, 1800});
    user.frames(User::kSettleFrames);
    EXPECT_EQ(user.state()["keypad"], false);
    EXPECT_TRUE(atRest(user));

    // While the page waits for a server, a tap on the field brings no keypad.
    user.resize({1000, 2000});
    user.use(at::kRemoteToggle);
    user.enter("X=Y");
    user.use({130, 630});
    ASSERT_EQ(user.state()["moving"], true);
    user.use(at::kField);
    EXPECT_EQ(user.state()["keypad"], false);
    EXPECT_NE(user.colourAt(kGap), kKeypadBlue);
}

/// The readout of the 3D window's x range, and where its shift panel's left button lies in the window.
struct XRange {
    explicit XRange(const User& user) {
        std::vector<ShownText> shown = user.texts();
        std::erase_if(shown, [](const ShownText& each) { return each.text != "-4.0000"; });
        const ShownText low = std::ranges::min(shown, {}, [](const ShownText& each) { return each.box.y(); });
        // The lower bound is 85 units wide at (50, 5) of the readout, and the button 50 wide at (240, 27).
        const double unit = low.box.width() / 85;
        field = low.box.center();
        shiftButton = low.box.topLeft() + QPointF(265 - 50, 52 - 5) * unit;
        top = low.box.top();
    }

    /// The bounds on show, from the left.
    std::vector<double> bounds(const User& user) const {
        std::vector<std::pair<double, double>> found;
        for (const ShownText& shown : user.texts()) {
            bool isNumber = false;
            const double value = shown.text.toDouble(&isNumber);
            if (isNumber && std::abs(shown.box.top() - top) < 1) found.emplace_back(shown.box.x(), value);
        }
        std::ranges::sort(found);
        std::vector<double> values;
        for (const auto& [x, value] : found) values.push_back(value);
        return values;
    }

    QPointF field;
    QPointF shiftButton;
    double top;
};

TEST(Controls, AHeldShiftButtonStepsUntilItIsLetGoAndNeverOutsideItsMode) {
    User user;
    user.switchMode(Space);
    const XRange range(user);
    const auto expectBounds = [&](double shift) {
        const std::vector<double> bounds = range.bounds(user);
        ASSERT_EQ(bounds.size(), 2U);
        EXPECT_NEAR(bounds[0], -4 + shift, 1e-9);
        EXPECT_NEAR(bounds[1], 4 + shift, 1e-9);
    };
    user.tap(range.field);
    user.frames(10);

    // A step of a tenth at once, and then one every 200 ms.
    user.press(range.shiftButton);
    user.frames(1);
    expectBounds(0.1);
    user.frames(11);
    expectBounds(0.2);
    user.frames(11);
    expectBounds(0.2);
    user.frames(1);
    expectBounds(0.3);
    user.release(range.shiftButton);
    user.frames(60);
    expectBounds(0.3);
    EXPECT_TRUE(atRest(user));

    // Let go far from the button.
    user.press(range.shiftButton);
    user.frames(12);
    user.release({5, 5});
    user.frames(60);
    expectBounds(0.5);
    EXPECT_TRUE(atRest(user));

    // Held while Enter takes the equation into 2D, it shifts nothing there.
    user.tap(range.field);
    user.frames(10);
    user.press(range.shiftButton);
    user.frames(1);
    expectBounds(0.6);
    user.type("X^2\n");
    user.frames(User::kSettleFrames);
    EXPECT_EQ(user.state()["mode"], "2D");
    EXPECT_TRUE(atRest(user));
    user.frames(60);
    user.release(range.shiftButton);
    user.frames(User::kSettleFrames);
    EXPECT_EQ(user.shared().view, ViewState());
    EXPECT_EQ(textsIn(user, {165, 250, 30, 120}), QStringList{"-4.0000"});
    EXPECT_TRUE(showsNear(user, onPlot(1, 1), isInk));
}

TEST(Controls, AHeldSpinnerStopsWithItsPanel) {
    User user;
    user.enter("X/2");
    user.useTool(CalculusTool::DerivativeOfY);
    user.use(at::kScaleButton);
    user.use(at::kVerticalFactor);
    user.press(user.inWindow(at::kSpinUp));
    user.frames(30);
    EXPECT_TRUE(user.sees("1.3"));
    // Enter takes the layer away, and the panel with it.
    user.type("\n");
    user.frames(1);
    EXPECT_FALSE(user.sees("1.3"));
    EXPECT_TRUE(atRest(user));
    user.release(user.inWindow(at::kSpinUp));
    EXPECT_TRUE(atRest(user));
}

TEST(Controls, TheCalculusToggleOpensTheToolsAndYEqualsMarksTheToolsOverY) {
    // The toggle and the row of four tools lie at the plot's lower left, 90 units to a tool.
    const QRectF row(144, 1008, 360, 90);
    const auto warns = [](User& user, int tool) {
        const auto isMark = [](const QColor& colour) {
            return colour.red() > 230 && colour.green() > 230 && colour.blue() < 200;
        };
        return countIn(user, {198 + 90.0 * tool, 1058, 45, 45}, isMark) > 100;
    };
    User user;
    for (const GraphMode mode : {Plane, Function, Plane}) {
        user.switchMode(mode);
        EXPECT_EQ(textsIn(user, row), QStringList{"∫y'"});
        user.use({189, 1053});
        // The marks of the integrals' limits stand above the captions.
        EXPECT_EQ(textsIn(user, row), (QStringList{"∞", "∞", "↑", "↑", "y'", "x'", "∫xy", "∫yx"}));
        for (int tool = 0; tool < 4; ++tool) EXPECT_EQ(warns(user, tool), mode == Function && tool % 2 == 1) << tool;
        EXPECT_TRUE(atRest(user));
    }
}

TEST(Controls, AZButtonOutsideSpaceChangesNothingThatIsShown) {
    const std::pair<GraphMode, const char*> graphs[] = {{Function, "X^2"}, {Plane, "X^2+Y^2=4"}};
    // The plot with its labels and tools, and the z buttons.
    const QRectF plot(0, 240, 1000, 880);
    const QRectF buttons(815, 1135, 180, 265);
    User user;
    for (const auto& [mode, equation] : graphs) {
        SCOPED_TRACE(equation);
        user.switchMode(mode);
        user.enter(equation);
        user.useTool(CalculusTool::DerivativeOfY);
        const auto result = user.shared().result;
        const QJsonArray points = user.points();
        const QImage shown = user.picture(plot);
        const QImage resting = user.picture(buttons);
        const QStringList texts = textsIn(user, plot);
        for (const QPointF button : {at::kPanZ, at::kPanZBack, at::kPanZ}) {
            user.press(user.inWindow(button));
            EXPECT_TRUE(user.picture(buttons) == resting);
            user.release(user.inWindow(button));
            user.frames(User::kSettleFrames);
            EXPECT_TRUE(user.picture(buttons) == resting);
        }
        EXPECT_EQ(user.shared().result, result);
        EXPECT_TRUE(user.points() == points) << user.points().size() << " points in place of " << points.size();
        EXPECT_TRUE(user.picture(plot) == shown);
        EXPECT_EQ(textsIn(user, plot), texts);
        EXPECT_EQ(user.shared().view, ViewState());
    }
}

TEST(Controls, WhileTheServerIsAskedTheControlsNeitherDimNorAct) {
    const std::pair<const char*, QPointF> controls[] = {
        {"zoom in", at::kZoomIn},      {"z button", at::kPanZ},    {"Clear", at::kClear}, {"Data", at::kData},
        {"tab Y=", at::tab(Function)}, {"tab 3D", at::tab(Space)}, {"slider", {80, 1505}}};
    User user;
    user.use(at::kZoomIn);
    user.use(at::kRemoteToggle);
    // No server answers, and the request stays under way until the network is asked.
    user.enter("X=Y");
    ASSERT_EQ(user.state()["moving"], true);
    QJsonObject before = user.state();
    for (const auto& [name, place] : controls) {
        const QRectF face(place - QPointF(30, 30), QSizeF(60, 60));
        const QImage resting = user.picture(face);
        user.press(user.inWindow(place));
        EXPECT_TRUE(user.picture(face) == resting) << name;
        user.release(user.inWindow(place));
        user.frames(User::kSettleFrames);
        EXPECT_TRUE(user.picture(face) == resting) << name;
        for (const char* key : {"mode", "level", "view", "field", "panel", "moving"})
            EXPECT_EQ(user.state()[key], before[key]) << name << " " << key;
    }
}

}  // namespace
}  // namespace qx
