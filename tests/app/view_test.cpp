// Where things lie in the picture, and what the labels say of it, after each way of changing the view.

#include <numbers>

#include "app/scenario.h"

namespace qx {
namespace {

using std::numbers::sqrt2;

/// In page units: how far the picture may be from the truth.
constexpr int kTolerance = 2;

// One button and the window it must lead to from the default one. The window runs from centre -
// reach to centre + reach on an axis, so centre 0 and reach 4 mean -4 to 4.
struct ButtonCase {
    const char* name;
    QPointF button;
    Vec3 centre;
    // Rows for the pan buttons leave this out, because a pan moves the window without changing its
    // size.
    Vec3 reach{4, 4, 4};
};

// The arrows name the way the graph goes, so the window goes the other way: "left" puts the centre
// at x = 2 and the window at -2 to 6. One tap on a zoom button changes the reach by a factor of
// sqrt2, from 4 to about 2.83 or 5.66; the stretch buttons do so on one axis.
constexpr ButtonCase kButtons[] = {
    {"plus", at::kZoomIn, {}, {4 / sqrt2, 4 / sqrt2, 4 / sqrt2}},
    {"minus", at::kZoomOut, {}, {4 * sqrt2, 4 * sqrt2, 4 * sqrt2}},
    {"left", at::kPanLeft, {2, 0, 0}},
    {"right", at::kPanRight, {-2, 0, 0}},
    {"up", at::kPanUp, {0, -2, 0}},
    {"down", at::kPanDown, {0, 2, 0}},
    {"widen", at::kWiden, {}, {4 / sqrt2, 4, 4}},
    {"narrow", at::kNarrow, {}, {4 * sqrt2, 4, 4}},
    {"heighten", at::kHeighten, {}, {4, 4 / sqrt2, 4}},
    {"flatten", at::kFlatten, {}, {4, 4 * sqrt2, 4}},
    {"nearer", at::kPanZ, {0, 0, -2}},
    {"further", at::kPanZBack, {0, 0, 2}},
};

// The expected windows are not cumulative. A round therefore relies on switchMode to bring back
// the default window, even where the mode stays the same.
TEST(View, EveryButtonMovesCurveAxesAndLabelsTogether) {
    User user;
    for (const GraphMode mode : {GraphMode::Function, GraphMode::Plane}) {
        for (const auto& [name, button, centre, reach] : kButtons) {
            SCOPED_TRACE(name);
            user.switchMode(mode);
            // Both texts describe y = x^3/2, one as a function and one as an equation, so the same
            // expected points serve both modes.
            user.enter(mode == GraphMode::Function ? "X^3/2" : "2Y=X^3");
            user.use(button);
            // The z parts are dropped: in these modes the two z rows expect the window to stay as
            // it was.
            const Shown shown{{centre.x, centre.y}, {reach.x, reach.y}};
            expectLabels(user, shown);
            expectAxes(user, shown);
            // Both x values and their curve heights, about -1.1 and 1.37, lie inside the windows
            // of the whole table, even those that end at -2, at 2 or at 2.83.
            for (const double x : {-1.3, 1.4}) {
                EXPECT_TRUE(showsNear(user, shown.place(x, x * x * x / 2), isInk, kTolerance));
                // The mirrored point is off the curve. Without this check a picture turned upside
                // down, or one full of ink, would pass.
                EXPECT_FALSE(showsNear(user, shown.place(x, -x * x * x / 2), isInk));
            }
        }
    }
}

// A triangle is wide at its base and narrow at its tip. The same sideways step from the axis of
// the arrow therefore lands on ink at the base and beside the triangle at the tip.
TEST(View, AnArrowPointsTheWayThatItMovesTheGraph) {
    // From the middle of the button to just inside the base and the tip of one of its triangles.
    const struct {
        // The position of the button on the page; base and tip are offsets from it.
        QPointF button;
        QPointF base;
        QPointF tip;
    } arrows[] = {{at::kPanLeft, {17, 0}, {-17, 0}}, {at::kPanRight, {-17, 0}, {17, 0}},
                  {at::kPanUp, {0, 17}, {0, -17}},   {at::kPanDown, {0, -17}, {0, 17}},
                  {at::kWiden, {11, 0}, {39, 0}},    {at::kNarrow, {39, 0}, {11, 0}},
                  {at::kHeighten, {0, 11}, {0, 33}}, {at::kFlatten, {0, 33}, {0, 11}}};
    User user;
    for (const auto& [button, base, tip] : arrows) {
        // The step goes across the arrow: a base with y = 0 belongs to a horizontal arrow, so the
        // step is vertical. For the left arrow the points tested are (17, 12), which has ink, and
        // (-17, 12), which has none.
        const QPointF aside = base.y() == 0 ? QPointF(0, 12) : QPointF(12, 0);
        EXPECT_TRUE(showsNear(user, button + base + aside, isInk, 0)) << button.x() << ' ' << button.y();
        EXPECT_FALSE(showsNear(user, button + tip + aside, isInk, 0)) << button.x() << ' ' << button.y();
    }
}

TEST(View, EveryButtonMovesSurfaceAndRangesTogether) {
    User user;
    for (const auto& [name, button, centre, reach] : kButtons) {
        SCOPED_TRACE(name);
        user.switchMode(GraphMode::Space);
        user.setLevel(1);
        // A ball around (1, -1, 1) with a radius of about 0.32, small enough to tell by its place
        // how the window has moved.
        user.enter("(X-1)^2+(Y+1)^2+(Z-1)^2=.1");
        user.use(button);
        expectRanges(user, centre, reach);
        // In box coordinates the window runs from -1 to 1 on an axis. After "left" the ball's x is
        // (1 - 2) / 4 = -0.25, and after "plus" it is 1 / 2.83, about 0.35.
        const QPointF ball = inBox({(1 - centre.x) / reach.x, (-1 - centre.y) / reach.y, (1 - centre.z) / reach.z});
        const QRectF around(ball - QPointF(45, 45), QSizeF(90, 90));
        EXPECT_TRUE(showsNear(user, ball, isSurface, kTolerance));
        // Equal counts mean that the larger area holds no surface pixel outside the small square,
        // so no part of the ball is left at its old place.
        EXPECT_EQ(countIn(user, around, isSurface), countIn(user, {200, 520, 600, 600}, isSurface));
    }
}

// Positive counts zoom in and negative ones out. The reach goes from 4 / 2^15, about 0.00012, at
// 30 taps to 4 * 2^6 = 256 at -12, so positions and labels are tested at both ends of the number
// formats.
TEST(View, CurveLayerAndLabelsAgreeAtAnyZoom) {
    for (const int taps : {10, 18, 30, -12}) {
        SCOPED_TRACE(taps);
        User user;
        user.switchMode(GraphMode::Function);
        user.enter("X");
        // Before zooming in, the window moves to the centre (2, 2), which is on the line y = x.
        // Were it to stay at the origin, the loss of digits that comes with a small window far
        // from zero would go untested. For zooming out, both taps go to the z button, which leaves
        // a 2D window alone.
        user.use(taps > 0 ? at::kPanLeft : at::kPanZ);
        user.use(taps > 0 ? at::kPanDown : at::kPanZ);
        user.use(taps > 0 ? at::kZoomIn : at::kZoomOut, std::abs(taps));
        const double middle = taps > 0 ? 2 : 0;
        const double reach = 4 / std::pow(sqrt2, taps);
        const Shown shown{{middle, middle}, {reach, reach}};
        expectLabels(user, shown);
        EXPECT_TRUE(showsNear(user, shown.place(middle + 0.45 * reach, middle + 0.45 * reach), isInk, kTolerance));

        // The marker of a row from the middle of the table.
        user.use(at::kData);
        // Six taps here lead to the row whose x is 1872 / 1600 - 1 = 0.17 of the reach to the
        // right of the middle.
        user.use({912, 1525}, 6);
        user.use(at::kDataClose);
        const double x = middle + reach * (6 * 12 * 26 / 1600.0 - 1);
        // With no tolerance, a point on either side of the expected centre must belong to the
        // marker. One that is merely near would miss one of the two.
        EXPECT_TRUE(showsNear(user, shown.place(x, x) + QPointF(5, 4), isTrace, 0));
        EXPECT_TRUE(showsNear(user, shown.place(x, x) - QPointF(5, 4), isTrace, 0));

        // The derivative of X^2/2 is X, so its layer must lie where the first line was. Entering
        // an equation keeps the window, which is why the old Shown still holds.
        user.enter("X^2/2");
        user.useTool(CalculusTool::DerivativeOfY);
        EXPECT_TRUE(
            showsNear(user, shown.place(middle + 0.45 * reach, middle + 0.45 * reach), isFirstOrder, kTolerance));
    }
}

// The labels are compared as text, so a remainder of a few 1e-16 in the pan would show up as a
// different label.
TEST(View, ALabelNamesItsGridLineWhateverPansLedThere) {
    // Each way ends in the window that two taps on "+" show, with pans that cancel only up to their rounding.
    using namespace at;
    // A pan moves by half the reach. In the first way it is 2 before the two zooms and 1 after
    // them, so one pan to the right needs two to the left: -2 + 1 + 1 = 0.
    const std::vector<QPointF> ways[] = {
        {kPanRight, kZoomIn, kZoomIn, kPanLeft, kPanLeft},
        {kPanUp, kZoomIn, kZoomIn, kPanDown, kPanDown},
        {kPanRight, kPanRight, kPanDown, kZoomIn, kZoomIn, kPanLeft, kPanLeft, kPanLeft, kPanLeft, kPanUp, kPanUp},
    };
    // The strip above the plot holds the labels of x, the one to its left those of y.
    const auto labels = [](const User& user) {
        return textsIn(user, {160, 250, 760, 110}) + textsIn(user, {20, 360, 110, 750});
    };
    User user;
    for (const GraphMode mode : {GraphMode::Function, GraphMode::Plane}) {
        user.switchMode(mode);
        user.enter("X");
        user.use(kZoomIn, 2);
        const QStringList direct = labels(user);
        // One zero for each axis. This makes sure that the reference itself has clean zeros before
        // the other ways are measured against it.
        ASSERT_EQ(direct.count("0.0000"), 2);
        for (const auto& way : ways) {
            user.switchMode(mode);
            user.enter("X");
            for (const QPointF button : way) user.use(button);
            EXPECT_EQ(labels(user), direct);
        }
    }
}

TEST(View, EveryPartOfThePlotPansAndZooms) {
    // The plot spans x 180 to 900 and y 378 to 1098; its neighbours, the labels and the axis titles, stand outside, and
    // the buttons in its lower corners are not the plot. Its corners, its middle, the edge beside the title of the y
    // axis, and its outermost pixels.
    const QPointF starts[] = {{150, 385}, {300, 420}, {475, 455}, {540, 738}, {895, 385}, {895, 700},  {420, 1090},
                              {181, 379}, {540, 379}, {899, 379}, {899, 738}, {899, 960}, {760, 1097}, {250, 1097}};
    User user;
    for (const QPointF start : starts) {
        SCOPED_TRACE(testing::PrintToString(start));
        user.switchMode(GraphMode::Plane);
        // The comparisons with 540 and 738, the middle of the plot, choose the sign on each axis.
        user.enter("Y=X");
        // One grid step towards the middle, so that the finger stays on the plot: the window goes a step the other way.
        const QPointF travel(start.x() < 540 ? 40 : -40, start.y() < 738 ? 40 : -40);
        user.drag(start, travel);
        user.frames(User::kSettleFrames);
        // A hundred page units of travel count as 1, so 40 move the window by 0.4. The x sign
        // flips because the window goes against the finger; the y sign stays because y grows
        // downwards on the page and upwards in the graph.
        const Shown panned{{-travel.x() / 100, travel.y() / 100}};
        expectLabels(user, panned);
        expectAxes(user, panned);

        // The drag has moved the window, so the pinch needs a fresh default one.
        user.switchMode(GraphMode::Plane);
        user.enter("Y=X");
        user.pinch(user.inWindow(start), {1.1, 1.1});
        user.release(user.inWindow(start));
        user.frames(User::kSettleFrames);
        // The centre stays at the origin wherever the fingers are, so a pinch zooms about the
        // middle of the window. Its factor of 1.1 becomes 1.3225 in the zoom, which makes the
        // reach about 3.02.
        expectLabels(user, {{}, {4 / 1.3225, 4 / 1.3225}});
    }
}

TEST(View, ADragUnderTheKeypadCarriesEverythingAlongAndEvaluatesNothing) {
    User user;
    user.enter("X^2+Y^2<=1");
    // Kept for comparison after the drag: a new evaluation would have put another result in its
    // place.
    const auto result = user.shared().result;
    user.openKeypad();
    user.drag({500, 900}, {200, 100});
    user.tapText("Close");
    user.frames(User::kSettleFrames);

    // The finger went 200 to the right and 100 down, so the centre goes to x = -2 and y = 1.
    const Shown shown{{-2, 1}};
    EXPECT_EQ(user.shared().result, result);
    expectLabels(user, shown);
    expectAxes(user, shown);
    EXPECT_TRUE(showsNear(user, shown.place(0.48, 0.48), isInk));
    // The old place of the point now stands for (-1.52, 1.48), well outside the disc of radius 1,
    // so ink there would be left over from before the drag.
    EXPECT_FALSE(showsNear(user, onPlot(0.48, 0.48), isInk));
    EXPECT_TRUE(showsNear(user, shown.place(-1, 0), isTrace));
}

TEST(View, ATapMayTrembleButADragIsNoTap) {
    User user;
    // The drag has to come last. The user is shared and nothing resets the view, so a tap after it
    // would find the window already moved and fail the comparison with ViewState(). A tap closes
    // the keypad and leaves the view alone, a drag does the reverse.
    for (const auto& [travel, isTap] : {std::pair{QPointF(0, 1), true}, {{-4, 5}, true}, {{20, 0}, false}}) {
        user.openKeypad();
        user.drag({600, 900}, travel);
        EXPECT_EQ(user.state()["keypad"], !isTap);
        EXPECT_EQ(user.shared().view == ViewState(), isTap);
    }
}

TEST(View, AModeSwitchEndsTheGestureUnderWay) {
    // A finger on the plot when Return switches into 3D, or one that lands on the 2D layer as it fades out.
    const QPointF plot = at::kPlotCentre;
    for (const bool pressedBefore : {true, false}) {
        SCOPED_TRACE(pressedBefore ? "pressed before" : "pressed in the fade");
        User user;
        if (pressedBefore) {
            user.press(user.inWindow(plot));
            user.move(user.inWindow(plot + QPointF(100, 0)));
        }
        // An expression in x and y becomes Z=X^2+Y^2, so Return leads into 3D while the finger may
        // still be down.
        user.type("x^2+y^2\n");
        user.frames(3);
        if (!pressedBefore) user.press(user.inWindow(plot));
        // From here on the gesture belongs to a layer that is on its way out. The pinch, the move
        // and the release must neither zoom, pan, scroll the page nor turn up in the new mode's
        // ranges.
        user.pinch(user.inWindow(plot), {1.2, 1.2});
        user.move(user.inWindow(plot + QPointF(200, 100)));
        user.release(user.inWindow(plot + QPointF(200, 100)));
        user.frames(User::kSettleFrames);

        EXPECT_EQ(user.state()["mode"], "3D");
        expectRanges(user, {}, {4, 4, 4});
        EXPECT_EQ(user.state()["scroll"], 0);
        EXPECT_EQ(user.state()["field"], "Z=X^2+Y^2");
    }

    // Return in 3D that leads into 2D while a finger turns the box.
    User user;
    user.switchMode(GraphMode::Space);
    user.press(user.inWindow({500, 800}));
    user.move(user.inWindow({600, 800}));
    const Camera3D turned = user.app().space.camera();
    // Makes sure that the finger did turn the box. Otherwise the equal angles at the end would
    // prove nothing.
    ASSERT_NE(turned.theta, 1.5 * std::numbers::pi);
    user.type("x^2\n");
    user.move(user.inWindow({700, 900}));
    user.release(user.inWindow({700, 900}));
    EXPECT_EQ(user.state()["mode"], "2D");
    EXPECT_EQ(user.app().space.camera().theta, turned.theta);
    EXPECT_EQ(user.app().space.camera().phi, turned.phi);
}

TEST(View, TheAxesOfSpaceSpanTheBoxThroughTheOrigin) {
    User user;
    user.switchMode(GraphMode::Space);
    // Eight taps make the reach 4 * 2^4 = 64, and a pan then moves by 32. The centre is at x =
    // -32, so the origin has the box coordinate 32 / 64 = 0.5, which is where the y axis is looked
    // for.
    user.use(at::kZoomOut, 8);
    user.use(at::kPanRight);
    for (const double x : {-0.9, 0.0, 0.9}) EXPECT_TRUE(showsNear(user, inBox({x, 0, 0}), isBox)) << x;
    EXPECT_TRUE(showsNear(user, inBox({0.5, 0.7, 0}), isBox));
    EXPECT_FALSE(showsNear(user, inBox({0, 0.5, 0}), isBox));

    // Now the centre is at -96 and the origin at 96 / 64 = 1.5, outside the box, so the y axis
    // must not be drawn at all.
    user.use(at::kPanRight, 2);
    EXPECT_FALSE(showsNear(user, inBox({1.5, 0.5, 0}), isBox));
}

TEST(View, ADragTurnsThePictureOfSpace) {
    // A quarter turn is 471 steps, and the offset of 125 pixels makes 20 of them at every move.
    const std::pair<QPointF, Vec3> cases[] = {{{125, 0}, {0.5, -0.25, 0}}, {{0, 125}, {0.25, 0, 0.5}}};
    User user;
    for (const auto& [offset, turned] : cases) {
        user.switchMode(GraphMode::Space);
        user.setLevel(1);
        // The ball is around (1, 2, 0), which is (0.25, 0.5, 0) in the box. The second case finds
        // it there too, so switchMode must have undone the turn of the first.
        user.enter("(X-1)^2+(Y-2)^2+Z^2=.2");
        EXPECT_TRUE(showsNear(user, inBox({0.25, 0.5, 0}), isInk));
        user.press(user.inWindow({500, 800}));
        // The moves go to the same point, yet each one turns the box further, because the offset
        // from the press is what counts. 24 moves of 20 steps make 480, a little over the quarter
        // turn.
        for (int moves = 0; moves < 24; ++moves) user.move(user.inWindow(QPointF(500, 800) + offset));
        user.release({-1, -1});
        user.frames(1);
        EXPECT_FALSE(showsNear(user, inBox({0.25, 0.5, 0}), isInk));
        EXPECT_TRUE(showsNear(user, inBox(turned), isInk));
    }
}

TEST(View, EachShiftButtonMovesTheSelectedRange) {
    const struct {
        QPointF range;
        QPointF button;
        Vec3 centre;
        Vec3 reach{4, 4, 4};
    } cases[] = {{{230, 330}, {625, 395}, {0.1, 0, 0}},
                 {{230, 400}, {845, 395}, {0, -0.1, 0}},
                 {{430, 470}, {625, 395}, {0, 0, 0.1}},
                 {{430, 330}, {735, 350}, {}, {4 * 1.01, 4, 4}},
                 {{230, 470}, {735, 440}, {}, {4, 4, 4 / 1.01}}};
    // A new user for each case, so that no range is still selected from the one before.
    for (const auto& [range, button, centre, reach] : cases) {
        User user;
        user.switchMode(GraphMode::Space);
        // Without a selected range this tap must do nothing: the ranges expected below hold a
        // single step. The background colour then shows that the button is not even drawn.
        user.use(button);
        EXPECT_EQ(user.colourAt(button), kSceneBackground);
        user.use(range);
        user.use(button);
        expectRanges(user, centre, reach);
    }
}

TEST(View, ClearARefusalAndANewEquationTakeTheOldGraphAway) {
    const std::pair<GraphMode, const char*> graphs[] = {
        {GraphMode::Function, "X"}, {GraphMode::Plane, "Y=X"}, {GraphMode::Plane, "Y<=X+1"}, {GraphMode::Space, "Y=X"}};
    User user;
    for (const auto& [mode, text] : graphs) {
        // The place is on the graph of each of the four entries, so one check serves them all.
        const QPointF place = mode == GraphMode::Space ? inBox({0.3, 0.3, 0}) : onPlot(1.4, 1.4);
        // In turn these stand for the Clear button, an equation that is refused, and a valid one
        // whose graph stays away from the place.
        for (const QString next : {"", "Y=X+", "Y=-3"}) {
            SCOPED_TRACE(QString("%1, then %2").arg(text, next).toStdString());
            user.switchMode(mode);
            user.setLevel(3);
            user.enter(text);
            ASSERT_TRUE(showsNear(user, place, isInk));
            next.isEmpty() ? user.use(at::kClear) : user.enter(next);
            // A refusal opens a notice, which has to go before the picture is looked at.
            if (!user.state()["errorBox"].isNull()) user.use(at::kNoticeClose);
            EXPECT_FALSE(showsNear(user, place, isInk));
        }
    }
}

TEST(Navigation, ButtonsMoveTheWindowAndItsLabels) {
    User user;
    // The pan along z is made in 3D, outlasts the way into 2D and has no button there.
    user.switchMode(GraphMode::Space);
    user.use(at::kPanZ);
    user.switchMode(GraphMode::Plane);
    user.enter("Y=0");
    for (const QPointF button : {at::kPanRight, at::kPanUp, at::kPanZ}) user.use(button);
    // panX has the opposite sign of the window's centre, panY the same sign. panZ is still 2 and
    // not 4, so the tap on the z button's place had no effect in 2D.
    EXPECT_EQ(user.shared().view, (ViewState{.panX = 2, .panY = -2, .panZ = 2}));
    EXPECT_TRUE(user.sees("-6.0000"));
    EXPECT_NEAR(std::ranges::min(finitePoints(user), {}, &PointRecord::x).x, -6, 0.03);

    // Clear takes back the pans that belong to 2D and leaves the one along z.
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
    // The line x = 1 is seen where x = 2 was before, although the result is the old one: during a
    // drag its points are only drawn elsewhere.
    EXPECT_TRUE(showsNear(user, onPlot(2, 1), isInk));
    expectLabels(user, {{-1, 0}});

    // The release lies outside the window and does not count as a further move. The pan of 1 snaps
    // to 1.2, three grid steps of 0.4, so the left label is -1.2 - 4 = -5.2.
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
    // Factors of zero or less must not reach the zoom as they are.
    user.pinch(user.inWindow(at::kPlotCentre), {-3, 0});
    user.release(user.inWindow(at::kPlotCentre));
    EXPECT_TRUE(user.shared().view.usable());

    for (const QPointF button : {at::kZoomIn, at::kZoomOut}) {
        // One tap in a hundred pans, the other 2970 zoom. Unlimited, they would multiply the zoom
        // by 2^1485, beyond the largest double, or shrink it to zero.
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
    // These numbers fit steps of 1/300 radian, one for every 5 units with the fraction dropped. 65
    // counts as 52 and makes 10 steps, -10 counts as -8 and makes -1, and there are two drags.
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
    // A single tap shifts by 0.1, so holding the button has made 28 such shifts. The labels follow
    // at once while the result waits for the release.
    EXPECT_NEAR(user.shared().view.panX, 2.8, 1e-9);
    EXPECT_TRUE(user.sees("-6.8000"));
    EXPECT_EQ(user.shared().result, before);

    user.release({-5, -5});
    user.frames(60);
    EXPECT_NEAR(user.shared().view.panX, 2.8, 1e-9);
    // The window ends at 4 - 2.8 = 1.2. The tolerance leaves room for sample points that stop a
    // little short of that edge.
    EXPECT_NEAR(std::ranges::max(finitePoints(user), {}, &PointRecord::x).x, 1.1, 0.11);
}

}  // namespace
}  // namespace qx
