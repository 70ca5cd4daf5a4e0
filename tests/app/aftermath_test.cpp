#include "app/scenario.h"
#include "support/canned_server.h"

// What an action leaves behind, once the next action has come: a request, its failure picture, a hold, a dialog and the
// tint of a table all end with it, or are handed over.

namespace qx {
namespace {

constexpr const char* kNoConnection = "Error - Check Your Connection";
constexpr QPointF kEnterKey(871, 630);
/// The six seconds of a failure picture.
constexpr int kNoticeFrames = 360;

TEST(Aftermath, TheNextEvaluationEndsTheRequestBeforeItAndItsFailurePicture) {
    // The keypad does not open while the page is held still, but the keyboard types, and the plot can be dragged.
    const auto typed = [](const char* text) {
        return [text](User& user) { user.type(QString("\b\b\b%1\n").arg(text)); };
    };
    // A tap on the plot puts away the keypad, which waits for the server, and under which a drag evaluates nothing.
    const auto dragged = [](User& user) {
        user.tapAt(at::kPlotCentre);
        user.drag({500, 900}, {100, 0});
    };
    const struct {
        const char* what;
        bool failed;    ///< The server could not be reached, and the picture says so; else it is still at work.
        bool onDevice;  ///< The cloud is switched off first.
        std::function<void(User&)> next;
        const char* field;
        std::optional<QPointF> drawnAt;  ///< A point of the graph that the device draws.
    } cases[] = {
        {"a refused Enter while the server works", false, false, typed("x+"), "Y=X+", {}},
        {"Enter on the device while the server works", false, true, typed("y=x"), "Y=X", onPlot(1, 1)},
        // Its release snaps the view by 60 view units.
        {"a drag on the device while the server works", false, true, dragged, "X=Y", Shown{{-1.2, 0}}.place(1, 1)},
        {"a refused Enter while the failure shows", true, false, typed("x+"), "Y=X+", {}},
        {"Enter on the device while the failure shows", true, true, typed("y=x"), "Y=X", onPlot(1, 1)},
    };
    const RunningServer server;
    for (const auto& [what, failed, onDevice, next, field, drawnAt] : cases) {
        SCOPED_TRACE(what);
        // It would answer with the one point (1, 1).
        CannedServer silent(server, 200, 0, "1#1#1#1#3#0#0#0.16#0.16", CannedServer::Answer::WhenReleased);
        User user(failed ? Options() : silent.options());
        user.use(at::kRemoteToggle);
        user.openKeypad();
        const QRgb litEnter = user.colourAt(kEnterKey);
        user.enter("X=Y");
        if (failed) {
            user.network();
            ASSERT_TRUE(user.sees(kNoConnection));
        } else {
            ASSERT_TRUE(silent.awaitPosts(1));
        }
        ASSERT_EQ(user.state()["moving"], true);

        if (onDevice) user.use(at::kRemoteToggle);
        next(user);
        user.frames(User::kSettleFrames);
        const auto expectOnlyTheNext = [&, field = field, drawnAt = drawnAt] {
            EXPECT_EQ(user.state()["moving"], false);
            EXPECT_FALSE(user.sees(kNoConnection));
            EXPECT_EQ(user.state()["field"], field);
            if (drawnAt) {
                EXPECT_TRUE(user.state()["errorBox"].isNull());
                EXPECT_GT(user.points().size(), 1);
                EXPECT_TRUE(showsNear(user, *drawnAt, isInk));
            } else {
                EXPECT_EQ(user.state()["errorBox"], "Operands cannot be followed by nothing or '='");
                EXPECT_TRUE(user.points().isEmpty());
            }
        };
        expectOnlyTheNext();
        // The request before has its time: the server answers, or the six seconds of its picture pass.
        silent.release();
        user.network();
        user.frames(kNoticeFrames + 1);
        expectOnlyTheNext();
        if (!onDevice) user.use(at::kNoticeClose);
        user.openKeypad();
        EXPECT_EQ(user.colourAt(kEnterKey), litEnter);
        // The refusal still stands, so the next key starts afresh.
        if (!onDevice) {
            user.keyIn("1");
            EXPECT_EQ(user.state()["field"], "1");
        }
    }
}

TEST(Aftermath, ASecondLongHoldStepsAsSlowlyAtFirstAsTheFirstHold) {
    // Three seconds of a hold: a step at once, eleven 200 ms apart and then sixteen 50 ms apart.
    constexpr int kHoldFrames = 180;
    const struct {
        const char* what;
        std::function<void(User&)> setUp;
        QPointF button;
        std::array<const char*, 2> afterEachHold;
    } holds[] = {
        {"the shift button of x, by a tenth",
         [](User& user) {
             user.switchMode(GraphMode::Space);
             user.enter("X=Z");
             user.use({230, 330});
         },
         {845, 395},
         {"-6.8000", "-9.6000"}},
        {"the spinner of the calculus factor, by a tenth",
         [](User& user) {
             user.enter("X/2");
             user.useTool(CalculusTool::DerivativeOfY);
             user.use(at::kScaleButton);
             user.use(at::kVerticalFactor);
         },
         at::kSpinUp,
         {"3.8", "6.6"}},
    };
    for (const auto& [what, setUp, button, afterEachHold] : holds) {
        SCOPED_TRACE(what);
        User user;
        setUp(user);
        for (const char* shown : afterEachHold) {
            user.press(user.inWindow(button));
            user.frames(kHoldFrames);
            EXPECT_TRUE(user.sees(shown)) << shown;
            user.release(user.inWindow(button));
            user.frames(User::kSettleFrames);
            EXPECT_TRUE(user.sees(shown)) << shown;
        }
    }
}

TEST(Aftermath, TheNextEvaluationPutsTheInfinityDialogAway) {
    // Return on the keyboard reaches the field while the dialog shows; into 3D it also switches the mode.
    const std::pair<const char*, const char*> typed[] = {{"\n", "2D"}, {"\b\b\b\b\bx*y\n", "3D"}};
    for (const auto& [keys, mode] : typed) {
        SCOPED_TRACE(mode);
        User user;
        user.enter("Y=1/X");
        const QRgb unveiled = user.colourAt(at::kClear);
        user.use(at::kInfinityButton);
        ASSERT_TRUE(user.sees("Y = 1/X"));
        ASSERT_NE(user.colourAt(at::kClear), unveiled);

        user.type(keys);
        user.frames(User::kSettleFrames);
        EXPECT_EQ(user.state()["mode"], mode);
        EXPECT_FALSE(user.sees("Y = 1/X"));
        EXPECT_EQ(user.colourAt(at::kClear), unveiled);
        EXPECT_FALSE(user.points().isEmpty());
    }
}

TEST(Aftermath, EveryNewTableOfSpaceTintsOnlyItsSelectedRow) {
    const auto cellAt = [](int row) { return QPointF(426, 3.05 * (78 + 15 * row)); };
    const std::pair<const char*, std::function<void(User&)>> writes[] = {
        {"a pan along z", [](User& user) { user.use(at::kPanZ); }},
        {"Enter", [](User& user) { user.enter("Z=2"); }},
        {"Clear", [](User& user) { user.use(at::kClear); }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        User user;
        user.switchMode(GraphMode::Space);
        user.enter("Z=1");
        user.use(at::kData);
        // The first tap on a row tints the whole page by depth: z = 1 in the middle of the box gives green 70, blue 17.
        user.tapAt(cellAt(5));
        ASSERT_EQ(user.colourAt(cellAt(9)), 0xFF4611U);
        user.use(at::kDataClose);

        write(user);
        user.use(at::kData);
        EXPECT_EQ(user.colourAt(cellAt(5)), 0xFF4010U);
        EXPECT_EQ(user.colourAt(cellAt(9)), 0xEEEEEEU);
    }
}

TEST(Aftermath, ASecondSaveTakesTheStripOverFromTheFirstAndHoldsItFiveSecondsMore) {
    // Without a file server an upload fails at once. A tenth of a second after its outcome the strip fades in over ten
    // frames, and five seconds after that it fades out over ten frames. Solid, it hides the caption.
    constexpr int kHeldFrames = 306;
    User user;
    user.tapAt(at::kSave);
    user.frames(6 + 10);
    ASSERT_TRUE(showsSaveStrip(user));
    user.frames(120);
    user.tapAt(at::kSave);
    for (int frame = 1; frame < kHeldFrames; ++frame) {
        user.frames(1);
        ASSERT_TRUE(showsSaveStrip(user)) << frame;
    }
    user.frames(12);
    EXPECT_FALSE(showsSaveStrip(user));
}

TEST(Aftermath, APointerThatMovesOnAfterTheReleaseMovesNothing) {
    // A mouse goes on moving over the page once its button is up.
    const struct {
        const char* what;
        GraphMode mode;
        QPointF from;
        QPointF travel;
    } gestures[] = {{"a pan of the plot", GraphMode::Plane, {500, 900}, {100, 0}},
                    {"a turn of space", GraphMode::Space, {500, 800}, {100, 0}},
                    {"a scroll of the page", GraphMode::Plane, {2, 1200}, {0, -60}}};
    for (const auto& [what, mode, from, travel] : gestures) {
        SCOPED_TRACE(what);
        User user;
        user.switchMode(mode);
        user.drag(from, travel);
        user.frames(User::kSettleFrames);
        const QJsonObject before = user.state();
        for (int step = 1; step <= 10; ++step) user.move(user.inWindow(from + travel - QPointF(0, 30 * step)));
        user.frames(User::kSettleFrames);
        for (const char* key : {"view", "camera", "scroll", "panel", "moving"})
            EXPECT_EQ(user.state()[key], before[key]) << key;
    }
}

TEST(Aftermath, EverySwitchIntoSpaceStartsWithNoRangeSelectedNotEvenOneTappedJustBefore) {
    // The panel of shift buttons opens a tenth of a second after the tap on a range.
    const std::pair<const char*, std::function<void(User&)>> switches[] = {
        {"Clear", [](User& user) { user.tapAt(at::kClear); }},
        {"the tabs of 2D and 3D",
         [](User& user) {
             user.tapAt(at::tab(GraphMode::Plane));
             user.tapAt(at::tab(GraphMode::Space));
         }},
    };
    const QRectF readout(40, 290, 900, 200);
    for (const auto& [what, switchIntoSpace] : switches) {
        for (const int frames : {User::kSettleFrames, 2}) {
            SCOPED_TRACE(QString("%1 %2 frames after the tap").arg(what).arg(frames).toStdString());
            User user;
            user.switchMode(GraphMode::Space);
            const QImage plain = user.picture(readout);
            user.tapAt({230, 400});
            user.frames(frames);
            switchIntoSpace(user);
            user.frames(User::kSettleFrames);
            EXPECT_TRUE(user.picture(readout) == plain);
        }
    }
}

TEST(Aftermath, ASecondDragTakesOverTheScrollOfTheFirstAndTheButtonsWaitForItsEnd) {
    User user;
    user.drag({2, 1200}, {0, -30});
    user.frames(4);
    user.drag({2, 1200}, {0, -30});
    // The first scroll would have ended by now; the second runs for seven frames.
    user.frames(4);
    user.tapAt(at::kAbout);
    user.frames(User::kSettleFrames);
    EXPECT_EQ(user.state()["panel"], 0);
    user.use(at::kAbout);
    EXPECT_EQ(user.state()["panel"], 2);
}

TEST(Aftermath, AFieldTappedWhileAPanelComesInLeavesThePanelWholeAtTheTop) {
    // The panel's veil covers the field only once the page has scrolled to its top.
    for (const QPointF panel : {at::kData, at::kAbout}) {
        SCOPED_TRACE(panel.y());
        User user;
        user.tapAt(panel);
        user.frames(1);
        user.tapAt(at::kField);
        user.frames(User::kSettleFrames);
        EXPECT_NE(user.state()["panel"], 0);
        EXPECT_EQ(user.state()["scroll"], 0);
    }
}

TEST(Aftermath, ATableSwipedInWhileThePageStillScrollsOpensWholeAtTheTop) {
    // A finger that scrolls the page and then turns left at the right edge, and a second finger that swipes in before
    // the scroll of the first has ended.
    const std::pair<const char*, std::function<void(User&)>> gestures[] = {
        {"one finger",
         [](User& user) {
             user.press({950, 1500});
             user.move({950, 1400});
             user.move({700, 1400});
             user.release({700, 1400});
         }},
        {"two fingers",
         [](User& user) {
             user.drag({950, 1500}, {0, -100});
             user.frames(1);
             user.drag({950, 1300}, {-250, 0});
         }},
    };
    for (const auto& [what, gesture] : gestures) {
        SCOPED_TRACE(what);
        User user;
        gesture(user);
        user.frames(User::kSettleFrames);
        EXPECT_EQ(user.state()["panel"], 6);
        EXPECT_EQ(user.state()["scroll"], 0);
        EXPECT_EQ(user.state()["moving"], false);
    }
}

TEST(Aftermath, APanelThatAResizeCatchesOnItsWayOutOpensAgainOverItsVeil) {
    User user;
    user.use(at::kData);
    const QRgb veiled = user.colourAt(at::kClear);
    user.tapAt(at::kDataClose);
    // Five frames of scrolling to the top, and three of the slide out.
    user.frames(8);
    user.resize({999, 2000});
    user.frames(User::kSettleFrames);
    EXPECT_EQ(user.state()["panel"], 6);
    EXPECT_EQ(user.app().dataPanel.parts().sheet->x(), 390);
    EXPECT_TRUE(alike(user.colourAt(at::kClear), veiled, 3));
}

}  // namespace
}  // namespace qx
