#include "app/scenario.h"

namespace qx {
namespace {

TEST(Panels, EachOpensOverItsVeilAndIsSwipedShut) {
    const struct {
        QPointF button;
        int code;
        const char* shows;
        double swipe;
    } panels[] = {{at::kLanguages, 1, "Deutsch", -101},
                  {at::kAbout, 2, "Your Equation", -101},
                  {at::kExamples, 3, "Parabola", -101},
                  {at::kCalculusHelp, 5, "Read more", -101},
                  {at::kData, 6, "1 / 1", 101},
                  {at::kDeviceList, 7, "January_19_2016_7:40\nX^2+Y^2+3X-2Y=0", -101},
                  {at::kUploadedList, 8, "January_25_2016_11:29\n(X/2)^3=Y^2+Z^2+X/1.5", -101}};
    User user;
    for (const auto& panel : panels) {
        user.tapAt(panel.button);
        user.frames(4);
        EXPECT_FALSE(user.sees(panel.shows));
        user.frames(1);
        EXPECT_TRUE(user.sees(panel.shows));
        EXPECT_EQ(user.state()["scroll"], 0);
        user.frames(7);

        user.tapAt({panel.code == 6 ? 100.0 : 900.0, 1660});
        EXPECT_EQ(user.state()["mode"], "2D");
        user.drag({800, 1900}, {panel.swipe, 99});
        user.frames(17);
        EXPECT_EQ(user.state()["panel"], panel.code * 11);
        user.frames(1);
        EXPECT_EQ(user.state()["panel"], 0);
        EXPECT_FALSE(user.sees(panel.shows));
    }
}

TEST(Panels, OneThatClosesUnseenLeavesTheNextOneOpen) {
    User user({.size = QSize(500, 1500)});
    user.tapAt(at::kAbout);
    user.drag({800, 60}, {-150, 0});
    user.frames(6);
    user.use(at::kExamples);
    EXPECT_EQ(user.state()["panel"], 3);
}

TEST(Panels, TheTableComesFromTheRightEdgeAndWidens) {
    User user;
    const Node& table = *user.app().dataPanel.parts().sheet;
    user.drag({900, 60}, {-150, 0});
    EXPECT_EQ(user.state()["panel"], 0);
    for (const double x : {390, 0}) {
        user.drag({901, 60}, {-150, 0});
        user.frames(20);
        EXPECT_EQ(table.x(), x);
    }
    EXPECT_EQ(table.scale(), QPointF(5, 4));
}

TEST(Panels, ADragScrollsAheadOfTheFingerWithinBounds) {
    User user;
    user.drag({500, 60}, {0, -10});
    EXPECT_EQ(user.state()["moving"], false);
    user.drag({500, 60}, {0, -30});
    user.frames(6);
    EXPECT_EQ(user.state()["moving"], true);
    user.frames(1);
    EXPECT_EQ(user.state()["scroll"], -60);
    EXPECT_EQ(user.state()["moving"], false);

    user.drag({2, 1900}, {0, -900});
    user.frames(7);
    EXPECT_EQ(user.state()["scroll"], 2000 - 2904);
}

TEST(Panels, NoControlFiresWhileThePageScrolls) {
    const QTemporaryDir data;
    User user({.size = QSize(500, 1400), .dataDir = data.path(), .site = "https://example.org"});
    user.type("Y=X\n");
    // The page goes back to its top first, so that every drag moves it: one at its end would scroll nothing.
    const auto scrollAndTap = [&](std::optional<QPointF> control) {
        user.drag({2, 60}, {0, 200});
        user.frames(User::kSettleFrames);
        user.drag({2, 60}, {0, -60});
        if (control) user.tapAt(*control);
        user.frames(User::kSettleFrames);
        return std::pair(user.state(), storedSettings(data));
    };
    const auto untouched = scrollAndTap(std::nullopt);
    for (const QPointF control : {at::kZoomIn, at::kPanZ, at::kClear, at::kData, at::kField, at::kAbout, at::kSave,
                                  at::kDeviceList, at::kPrivacyPolicy, QPointF(813, 1661), QPointF(80, 1505)}) {
        EXPECT_TRUE(scrollAndTap(control) == untouched) << control.x() << ' ' << control.y();
    }
}

TEST(Panels, APressThatStraysBeyondTheSlackIsNoTap) {
    // The page lies scrolled by 159 units, as the keypad leaves it. A finger that goes on moving sends a move each
    // frame, and each aims twice its whole travel beyond where the page is, until the page's top stops it. The presses
    // fall near the lower edges of the buttons, so that the finger stays on them while the page comes down.
    const QPointF clear(166, 1700);
    const QPointF about(500, 1840);
    const struct {
        QPointF control;
        double travel;
        bool untilTheTop;
        bool fires;
    } drags[] = {{clear, 30, false, false}, {clear, 30, true, false}, {about, 30, false, false},
                 {about, 30, true, false},  {clear, 10, false, true}, {about, 10, true, true}};
    for (const auto& [control, travel, untilTheTop, fires] : drags) {
        User user;
        user.type("Y=X\n");
        user.use(at::kField);
        user.tapText("Close");
        user.frames(User::kSettleFrames);
        ASSERT_EQ(user.state()["scroll"], -159);

        const QPointF finger = user.inWindow(control);
        user.press(finger);
        for (int moves = 0; moves < 30; ++moves) {
            user.move(finger + QPointF(0, travel));
            if (!untilTheTop || !user.shared().moving) break;
            user.frames(1);
        }
        ASSERT_TRUE(!untilTheTop || !user.shared().moving);
        // The scroll that the last move started has ended: the page is still.
        if (!untilTheTop) user.frames(User::kSettleFrames);
        user.release(finger + QPointF(0, travel));
        user.frames(User::kSettleFrames);

        const bool cleared = control == clear && fires;
        EXPECT_EQ(user.state()["field"], cleared ? "" : "Y=X") << control.y() << ' ' << travel << ' ' << untilTheTop;
        // The keypad that a full clear opens covers the plot.
        EXPECT_EQ(finitePoints(user).empty(), cleared);
        EXPECT_TRUE(cleared || showsNear(user, onPlot(1, 1), isInk));
        EXPECT_EQ(user.state()["panel"], control == about && fires ? 2 : 0);
    }
}

TEST(Panels, ADragThatCannotScrollThePageTapsHoweverLongTheFingerRests) {
    // A finger goes 100 units up from the button of the saved graphs and back, a frame to each step of 20. At the end
    // of the page nothing follows it, so it taps, at once or after a rest; above the end the page follows it.
    const struct {
        bool atTheEnd;
        int restingFrames;
        bool opens;
    } drags[] = {{true, 0, true}, {true, 10, true}, {false, 0, false}, {false, 10, false}};
    for (const auto& [atTheEnd, restingFrames, opens] : drags) {
        SCOPED_TRACE(testing::Message() << atTheEnd << ' ' << restingFrames);
        User user;
        user.type("X^2+Y^2=8\n");
        user.frames(User::kSettleFrames);
        if (atTheEnd) scrollToTheEnd(user);
        const QPointF button = user.inWindow(at::kDeviceList);
        const auto moveTo = [&](double y) {
            user.move({button.x(), y});
            user.frames(1);
        };
        user.press(button);
        for (int step = 1; step <= 5; ++step) moveTo(button.y() - 20 * step);
        for (int step = 4; step >= 0; --step) moveTo(button.y() - 20 * step);
        user.frames(restingFrames);
        user.release(button);
        user.frames(User::kSettleFrames);
        EXPECT_EQ(user.state()["panel"], opens ? 7 : 0);
    }
}

TEST(Panels, LinksOpenTheirPages) {
    User user({.site = "https://example.org"});
    user.use(at::kPrivacyPolicy);
    user.tapText("Terms of Use");
    user.use(at::kCalculusHelp);
    user.tapText("Read more");
    EXPECT_EQ(user.state()["opened"],
              QJsonArray({"https://example.org/PolicyFile.html", "https://example.org/PolicyUse.html",
                          "https://en.wikipedia.org/wiki/Set_(mathematics)"}));
}

TEST(Panels, TheExamplePicturesWrapAround) {
    User user;
    user.use(at::kExamples);
    const QRectF picture(300, 700, 400, 300);
    const QImage first = user.picture(picture);
    user.tapAt({137, 858});
    EXPECT_TRUE(user.sees("6  /  6"));
    EXPECT_FALSE(user.picture(picture) == first);
    user.tapAt({845, 858});
    EXPECT_TRUE(user.picture(picture) == first);

    // An arrow dims under a finger, and looks as it did once the finger has left, by a tap or by sliding off.
    for (const QPointF arrow : {QPointF(137, 858), QPointF(845, 858)}) {
        const QRectF face(arrow - QPointF(30, 30), QSizeF(60, 60));
        const QImage resting = user.picture(face);
        user.press(user.inWindow(arrow));
        user.frames(1);
        EXPECT_FALSE(user.picture(face) == resting);
        user.move(user.inWindow(arrow + QPointF(0, 80)));
        user.release(user.inWindow(arrow + QPointF(0, 80)));
        user.frames(User::kSettleFrames);
        EXPECT_TRUE(user.picture(face) == resting);
        user.tapAt(arrow);
        user.frames(User::kSettleFrames);
        EXPECT_TRUE(user.picture(face) == resting);
    }
}

}  // namespace
}  // namespace qx
