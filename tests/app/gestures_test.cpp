#include <numbers>

#include "app/scenario.h"

// Each touch in every mode where another handler listens for it too: the page's swipes and scrolls against the drag and
// pinch of the plot and the turn of the 3D view.

namespace qx {
namespace {

using enum GraphMode;

constexpr double kUnturned = 1.5 * std::numbers::pi;

TEST(Gestures, ASwipeInFromTheRightEdgeOpensTheTableBesideEveryGraph) {
    // Level with the header, and level with the graph: beside the plot, and over the 3D view, whose turn starts only
    // further in.
    for (const GraphMode mode : {Function, Plane, Space}) {
        User user;
        user.switchMode(mode);
        for (const double y : {60.0, 740.0}) {
            SCOPED_TRACE(QString("%1 at %2").arg(user.state()["mode"].toString()).arg(y).toStdString());
            user.drag({950, y}, {-250, 0});
            user.frames(User::kSettleFrames);
            EXPECT_EQ(user.state()["panel"], 6);
            EXPECT_EQ(user.app().dataPanel.parts().sheet->x(), 390);
            EXPECT_EQ(user.shared().view, ViewState());
            EXPECT_EQ(user.app().space.camera().theta, kUnturned);
            user.use(at::kDataClose);
            ASSERT_EQ(user.state()["panel"], 0);
        }
    }
}

TEST(Gestures, ASwipeToTheLeftClosesAPanelOverTheGraphOfEveryMode) {
    // The finger lands on the panel or, beside a list, on the veil over the plot or the 3D view.
    for (const GraphMode mode : {Function, Plane, Space}) {
        User user;
        user.switchMode(mode);
        for (const QPointF panel : {at::kAbout, at::kDeviceList}) {
            SCOPED_TRACE(QString("%1 %2").arg(user.state()["mode"].toString()).arg(panel.y()).toStdString());
            user.use(panel);
            ASSERT_NE(user.state()["panel"], 0);
            user.drag({850, 740}, {-250, 0});
            user.frames(User::kSettleFrames);
            EXPECT_EQ(user.state()["panel"], 0);
            EXPECT_EQ(user.shared().view, ViewState());
            EXPECT_EQ(user.app().space.camera().theta, kUnturned);
        }
    }
}

TEST(Gestures, ADragUpOrDownScrollsThePageUnlessItHoldsTheGraph) {
    // The 3D view leaves its sides to the page.
    const struct {
        GraphMode mode;
        double x;
        bool holdsGraph;
    } cases[] = {{Function, 500, true}, {Function, 100, false}, {Plane, 500, true}, {Plane, 100, false},
                 {Space, 500, true},    {Space, 100, false},    {Space, 920, false}};
    for (const auto& [mode, x, holdsGraph] : cases) {
        User user;
        user.switchMode(mode);
        SCOPED_TRACE(QString("%1 at %2").arg(user.state()["mode"].toString()).arg(x).toStdString());
        user.drag({x, 800}, {0, -30});
        user.frames(User::kSettleFrames);
        // A scroll runs ahead of the finger, by twice its travel.
        EXPECT_EQ(user.state()["scroll"], holdsGraph ? 0 : -60);
        const Camera3D& camera = user.app().space.camera();
        EXPECT_EQ(camera.theta == kUnturned && camera.phi == 0, mode != Space || !holdsGraph);
        EXPECT_EQ(user.shared().view == ViewState(), mode == Space || !holdsGraph);
    }
}

TEST(Gestures, ThePlotFollowsADragOrAPinchInYEqualsAsIn2DAndSpaceIsNotZoomed) {
    // A drag of 100 page units moves the view by 50 view units, one unit of x, and its release snaps it onto the grid,
    // 20 view units further. A pinch by 1.1 both ways zooms by 1.15 squared, about the middle of the plot.
    constexpr double kPinched = 4 / (1.15 * 1.15);
    const struct {
        GraphMode mode;
        const char* equation;
        bool pinches;
        Shown during;
        Shown after;
    } cases[] = {{Function, "X+1", false, {{-1, 0}}, {{-1.2, 0}}},
                 {Plane, "Y=X+1", false, {{-1, 0}}, {{-1.2, 0}}},
                 {Function, "X+1", true, {{}, {kPinched, kPinched}}, {{}, {kPinched, kPinched}}},
                 {Plane, "Y=X+1", true, {{}, {kPinched, kPinched}}, {{}, {kPinched, kPinched}}}};
    const QPointF middle = at::kPlotCentre;
    for (const auto& [mode, equation, pinches, during, after] : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(equation, pinches ? "pinched" : "dragged").toStdString());
        User user;
        user.switchMode(mode);
        user.enter(equation);
        user.press(user.inWindow(middle));
        const QPointF lift = pinches ? middle : middle + QPointF(100, 0);
        if (pinches) {
            user.pinch(user.inWindow(middle), {1.1, 1.1});
        } else {
            user.move(user.inWindow(lift));
        }
        user.frames(1);
        // The points that there are go along before anything is evaluated.
        EXPECT_TRUE(showsNear(user, during.place(1.5, 2.5), isInk));
        EXPECT_FALSE(showsNear(user, onPlot(1.5, 2.5), isInk));

        user.release(user.inWindow(lift));
        user.frames(User::kSettleFrames);
        expectLabels(user, after);
        EXPECT_TRUE(showsNear(user, after.place(1.5, 2.5), isInk));
    }

    User user;
    user.switchMode(Space);
    user.enter("Y=X+1");
    user.press(user.inWindow(middle));
    user.pinch(user.inWindow(middle), {1.1, 1.1});
    user.release(user.inWindow(middle));
    user.frames(User::kSettleFrames);
    EXPECT_EQ(user.shared().view, ViewState());
    expectRanges(user, {}, {4, 4, 4});
}

TEST(Gestures, ADragThatTurnsSpaceIsNoTapAndLeavesTheKeypad) {
    // A finger may tremble and still tap, which puts the keypad away. The view turns from 5 normalised pixels, 6.25
    // page units, on, and a finger that turns it has not tapped it.
    const struct {
        QPointF travel;
        bool isTap;
        bool turns;
    } cases[] = {{{0, 1}, true, false},
                 {{-4, 5}, true, false},
                 {{7, 0}, false, true},
                 {{12, 0}, false, true},
                 {{20, 0}, false, true}};
    User user;
    user.switchMode(Space);
    for (const auto& [travel, isTap, turns] : cases) {
        SCOPED_TRACE(travel.x());
        user.openKeypad();
        const double before = user.app().space.camera().theta;
        user.drag({600, 900}, travel);
        user.frames(1);
        EXPECT_EQ(user.state()["keypad"], !isTap);
        EXPECT_EQ(user.app().space.camera().theta != before, turns);
    }

    // A finger that turns the view a little and comes back to where it went down has turned it all the same.
    user.openKeypad();
    const double before = user.app().space.camera().theta;
    const QPointF pressed(500, 800);
    const auto moveTo = [&](double x) {
        user.move(user.inWindow({x, pressed.y()}));
        user.frames(1);
    };
    user.press(user.inWindow(pressed));
    for (double x = 503; x <= 515; x += 3) moveTo(x);
    for (int wobble = 0; wobble < 20; ++wobble) moveTo(514 + wobble % 2);
    for (double x = 512; x >= 500; x -= 3) moveTo(x);
    user.release(user.inWindow(pressed));
    user.frames(User::kSettleFrames);
    EXPECT_NE(user.app().space.camera().theta, before);
    EXPECT_TRUE(user.state()["keypad"].toBool());
}

}  // namespace
}  // namespace qx
