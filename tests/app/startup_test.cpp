/*
 * Runs the whole app headless through a driver, checking what a start leaves on screen and in the
 * stored settings, and what window resizes leave intact. Starts that share a temporary directory
 * share its settings and saved graphs, so an earlier user can prepare what a later one reads.
 * Frames are counted by hand, which lets a resize land in the middle of an animation before the
 * settled state is read.
 */
#include "app/scenario.h"

namespace qx {
namespace {

TEST(Startup, FollowsTheSplashAndThenRests) {
    Driver driver;
    // Stops one frame short of the splash's end, so the next single frame has to be the one that
    // starts the app.
    driver.frames(Driver::kSplashFrames - 1);
    EXPECT_EQ(driver.state()["started"], false);
    EXPECT_EQ(driver.shot().pixel(490, 1000), 0xFF0066FF);
    driver.frames(1);

    const QJsonObject state = driver.state();
    EXPECT_EQ(state["mode"], "2D");
    EXPECT_EQ(state["level"], 5);
    EXPECT_EQ(state["field"], "");
    EXPECT_EQ(state["keypad"], false);
    // Once these frames have run, the clock must ask for no further frame and hold no deadline, or
    // an idle app would keep drawing.
    driver.frames(7);
    EXPECT_FALSE(driver.clock().wantsFrame());
    EXPECT_FALSE(driver.clock().nextDeadline());
}

TEST(Startup, FollowsTheDeviceLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"pt-BR", "Portugeuse"}, {"zh-TW", "ChineseSimp"}, {"fil", "Finnish"}, {"tl", "Filipino"},
        {"he", "English"},       {"DE", "English"},        {"d", "English"},   {"", "English"}};
    // The match minds case: "DE" falls back to English, while "de-AT" below gives German.
    for (const auto& [device, language] : cases) EXPECT_STREQ(detectDeviceLanguage(device).name, language) << device;

    const QTemporaryDir data;
    EXPECT_TRUE(User({.dataDir = data.path()}, "fr").sees("Exemples"));
    // The user of the line before is a temporary, already destroyed here. Its French start in the
    // same directory must not keep this one from following the device.
    EXPECT_TRUE(User({.dataDir = data.path()}, "de-AT").sees("Beispiele"));
    EXPECT_EQ(storedSettings(data)["Language"], "German");
    EXPECT_EQ(storedSettings(data)["newLanguage"], 0);
}

TEST(Startup, TakesStoredValuesOfTheWrongTypeForAbsent) {
    const QTemporaryDir data;
    storeSettings(data, R"({"imagShow": "1", "calcShow": 1, "newLanguage": 2, "Language": 7, "isxml": true,
                            "xmlArray2": [3, {"title": "?"}]})");

    User user({.dataDir = data.path()}, "sv");
    const QJsonObject stored = storedSettings(data);
    // The text "1" counts as absent and is stored as 0, while the number 1 of calcShow survives.
    EXPECT_EQ(stored["imagShow"], 0);
    EXPECT_EQ(stored["calcShow"], 1);
    EXPECT_EQ(user.state()["language"], "Swedish");
    // The flag isxml is true rather than a number, so it counts as unset and the first list is
    // seeded with two entries.
    EXPECT_EQ(stored["xmlArray"].toArray().size(), 2);
    // A list that has lost its flag is not seeded over.
    EXPECT_EQ(stored["xmlArray2"][1]["title"], "?");
    EXPECT_EQ(stored["isxml2"], 1);
}

TEST(Layout, ScalesThePageAndLeavesNothingBehind) {
    User user;
    user.enter("Y=X");
    // Counted before the keypad opens, so neither opening it nor the three resizes may leave an
    // extra node.
    const int nodes = user.nodeCount();
    user.openKeypad();
    for (const QSize size : {QSize(1600, 900), QSize(700, 700), QSize(500, 900)}) user.resize(size);
    EXPECT_EQ(user.nodeCount(), nodes);
    EXPECT_EQ(user.state()["scroll"], -81);
    EXPECT_EQ(user.state()["field"], "Y=X");
    user.tapText("7");
    EXPECT_EQ(user.state()["field"], "Y=X7");
}

TEST(Layout, RepairsWhatItInterrupts) {
    User user;
    int width = 1000;
    const auto resizeAfter = [&](QPointF control, int frames) {
        user.tapAt(control);
        user.frames(frames);
        // The width shrinks by one at each call, 999 and then 998, so that every call really
        // changes the size.
        user.resize({--width, 2000});
        user.frames(40);
    };
    resizeAfter(at::kField, 3);
    // Three frames into its opening, the keypad falls back to closed; below, a panel caught while
    // closing stays open.
    EXPECT_EQ(user.state()["keypad"], false);

    user.use(at::kAbout);
    resizeAfter(at::kHelpClose, 8);
    EXPECT_EQ(user.state()["panel"], 2);
    EXPECT_TRUE(user.sees("Nimbrix"));
}

TEST(Layout, AResizeInTheFadeBetweenTwoAndThreeDimensionsKeepsTheGraph) {
    const QTemporaryDir data;
    User reference({.dataDir = data.path()});
    reference.type("x^2+y^2\n");
    reference.frames(User::kSettleFrames);
    reference.use(at::kZoomIn);
    reference.tapAt(at::kSave);
    const std::vector<PointRecord> surface = finitePoints(reference);
    // Guards the comparison at the end, which two empty surfaces would pass.
    ASSERT_GT(surface.size(), 100);

    // Return leads into 3D; caught while the plot fades out, and while the box fades in.
    for (const int frames : {3, 14}) {
        User user({.dataDir = data.path()});
        user.type("x^2+y^2\n");
        user.frames(frames);
        user.resize({999, 2000});
        user.frames(User::kSettleFrames);
        EXPECT_EQ(user.state()["field"], "Z=X^2+Y^2") << frames;
        EXPECT_TRUE(user.sees("X:  "));
        EXPECT_FALSE(user.sees("X axis"));
        EXPECT_GT(finitePoints(user).size(), 100);
    }

    // A saved graph of the other layer shows at once, and stays.
    User user({.dataDir = data.path()});
    user.use(at::kDeviceList);
    // 118 + 108 * 2.5 = 388, the middle of the third row when rows of 108 are counted from 118.
    user.tapAt({300, 118 + 108 * 2.5});
    // The graph opens once the list has slid away.
    for (int frame = 0; frame < User::kSettleFrames && user.shared().mode != GraphMode::Space; ++frame) user.frames(1);
    for (int frame = 0; frame < User::kSettleFrames; ++frame) {
        // The resize comes a few frames after the mode has changed, and the background is checked
        // on every frame around it, so even a brief flash of the other layer fails.
        if (frame == 4) user.resize({999, 2000});
        user.frames(1);
        ASSERT_EQ(user.colourAt({500, 1100}), kSceneBackground) << frame;
    }
    EXPECT_EQ(user.shared().view, reference.shared().view);
    EXPECT_EQ(user.state()["field"], "Z=X^2+Y^2");
    EXPECT_TRUE(finitePoints(user) == surface);
}

TEST(Layout, TheWholeKeypadShowsInAWideWindow) {
    // The keypad keeps its size wherever it fits below the field, and shrinks to the window's bottom elsewhere.
    const std::pair<QSize, double> cases[] = {{{1000, 2000}, 1},
                                              {{1600, 900}, 1},
                                              {{3440, 1440}, (1440 / 3.44 - 81) / 470},
                                              {{2400, 700}, (700 / 2.4 - 81) / 470}};
    // At 3440 x 1440 a page unit is 3.44 pixels, so the window is 418.6 units high; less 81 that
    // leaves 337.6 of the keypad's 470, a share of 0.718. At 1600 x 900 the remaining 481.5 units
    // hold all 470, hence 1.
    for (const auto& [size, share] : cases) {
        SCOPED_TRACE(QString("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        User user;
        user.resize(size);
        user.openKeypad();
        const QRectF window({}, size);
        for (const QString caption : {"log", "3", "e", "(-1)", "Close", "Enter"}) {
            EXPECT_TRUE(window.contains(user.shownText(caption).box)) << caption.toStdString();
        }
        const double pageScale = size.width() / 1000.0;
        // For 3440 x 1440 this expects 220 * 0.718 * 3.44, about 544 pixels.
        EXPECT_NEAR(user.shownText("Enter").box.width(), 220 * share * pageScale, 0.5);
        EXPECT_GE(user.inWindow({0, EquationField::kTop}).y(), 0);

        // Typing through the keys shows that they still react where they are drawn after
        // shrinking.
        user.keyIn("2*3");
        user.tapText("Enter");
        user.frames(User::kSettleFrames);
        EXPECT_EQ(user.state()["field"], "6");
    }
}

}  // namespace
}  // namespace qx
