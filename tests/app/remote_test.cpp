#include "app/scenario.h"
#include "protocol/wire_limits.h"
#include "support/canned_server.h"

namespace qx {
namespace {

constexpr const char* kNoConnection = "Error - Check Your Connection";
constexpr QPointF kEnterKey(871, 630);
constexpr QPointF kCloud(520, 1560);
constexpr int kNoticeFrames = 360;
constexpr double kNoticeMs = 6000;
constexpr double kLimitMs = 30'000;

/// Lets frames pass until `ms` after `since` on the calculator's clock.
void passUntil(User& user, double since, double ms) {
    user.frames(static_cast<int>(std::lround((since + ms - user.clock().now()) / Clock::kFrameMs)));
}

/// The scales of the axes, or the ranges of the 3D view: the numbers with a point written on the plot, where the keypad
/// has none.
QStringList scalesShown(const User& user) {
    QStringList numbers = textsIn(user, {0, 250, 1000, 900});
    numbers.removeIf([](const QString& text) {
        bool isNumber = false;
        text.toDouble(&isNumber);
        return !isNumber || !text.contains('.');
    });
    return numbers;
}

/// The red frame of either failure picture.
bool showsFailurePicture(User& user) {
    return showsNear(user, {154, 736}, [](const QColor& colour) { return colour.red() == 255 && colour.green() < 80; });
}

struct Remote : testing::Test {
    /// The failure shows for six seconds, ends in the error box, and leaves a calculator that works.
    static void expectFailure(User& user, bool noConnection) {
        user.enter("X=Y");
        user.network();
        user.frames(kNoticeFrames - 1);
        EXPECT_EQ(user.sees(kNoConnection), noConnection);
        EXPECT_TRUE(showsFailurePicture(user));
        EXPECT_EQ(user.state()["moving"], true);
        user.frames(1);
        EXPECT_FALSE(user.sees(kNoConnection));
        // The equation is not to blame, and stays as it was keyed in.
        EXPECT_TRUE(user.state()["errorBox"].isNull());
        EXPECT_EQ(user.state()["field"], "X=Y");
        EXPECT_EQ(user.state()["moving"], false);
        EXPECT_TRUE(user.points().isEmpty());

        user.use(at::kRemoteToggle);
        user.use(at::kZoomIn);
        EXPECT_FALSE(user.points().isEmpty());
    }

    RunningServer server;
};

TEST_F(Remote, GivesTheSamePointsAsTheDevice) {
    const std::pair<GraphMode, const char*> cases[] = {{GraphMode::Plane, "Y=In(X)+πsinX"},
                                                       {GraphMode::Space, "X^2+Y^2+Z^2=8"}};
    User user(servedBy(server));
    for (const auto& [mode, text] : cases) {
        user.switchMode(mode);
        user.enter(text);
        const auto local = finitePoints(user);
        const QJsonValue choice = user.state()["evaluator"];

        user.use(at::kRemoteToggle);
        user.enter(text);
        EXPECT_EQ(user.state()["moving"], true);
        EXPECT_EQ(user.state()["keypad"], true);
        user.network();
        EXPECT_EQ(user.state()["moving"], false);
        EXPECT_EQ(user.state()["keypad"], false);
        EXPECT_TRUE(finitePoints(user) == local) << text;
        user.use(at::kRemoteToggle);
        EXPECT_EQ(user.state()["evaluator"], choice);
    }
}

TEST_F(Remote, TheCloudLightsUpAndAButtonStaysDimmedUntilTheReply) {
    User user(servedBy(server));
    user.enter("X=1");
    const QPointF button = at::kZoomIn - QPointF(55, 0);
    const QRgb lit = user.colourAt(button);
    const QRgb idleCloud = user.colourAt({520, 1560});
    user.use(at::kRemoteToggle);
    EXPECT_GT(qRed(user.colourAt({520, 1560})), qRed(idleCloud) + 20);
    user.use(at::kZoomIn);
    EXPECT_NE(user.colourAt(button), lit);
    user.network();
    user.frames(1);
    EXPECT_EQ(user.colourAt(button), lit);
    EXPECT_TRUE(showsNear(user, onPlot(std::sqrt(2), 1), isInk));
}

TEST_F(Remote, OnlyTheLastRequestCountsAndAnEmptyReplyDrawsNothing) {
    User user(servedBy(server));
    user.use(at::kRemoteToggle);
    user.enter("X=1");
    user.enter("X=99");
    user.network();
    EXPECT_TRUE(user.points().isEmpty());
    EXPECT_TRUE(user.state()["errorBox"].isNull());

    user.enter("X=1");
    user.enter("1+1");
    EXPECT_EQ(user.state()["moving"], false);
    user.network();
    EXPECT_TRUE(user.points().isEmpty());
}

TEST_F(Remote, CalculusWaitsForTheReply) {
    User user(servedBy(server));
    user.enter("Y=2X");
    user.use(at::kRemoteToggle);
    user.useTool(CalculusTool::DerivativeOfY);
    EXPECT_TRUE(user.result().values.empty());
    user.network();
    user.frames(6);
    EXPECT_NEAR(user.points()[1000][3].toDouble(), 2, 0.05);
}

TEST_F(Remote, AnUntrustedAStoppedAndAMissingServerGiveTheNotice) {
    Options untrusting = servedBy(server);
    untrusting.certificates.clear();
    for (const Options& options : {untrusting, servedBy(server), Options()}) {
        User user(options);
        user.switchMode(GraphMode::Space);
        user.use(at::kRemoteToggle);
        expectFailure(user, true);
        server.stop();
    }
}

TEST_F(Remote, AnErrorStatusOrTooLongABodyIsABadReplyWhateverItSays) {
    const std::pair<int, std::size_t> cases[] = {{500, 0}, {200, kMaxEvaluationReplySize}};
    for (const auto& [status, blanks] : cases) {
        const CannedServer broken(server, status, blanks, "1#1#1#1#3#0#0#0.16#0.16");
        User user(broken.options());
        user.use(at::kRemoteToggle);
        expectFailure(user, false);
    }
}

TEST_F(Remote, AFailureOfTheServersEngineBlamesTheEquation) {
    const CannedServer failing(server, 200, 0, "3#0#1#0.16#0.16");
    User user(failing.options());
    user.use(at::kRemoteToggle);
    user.enter("X=Y");
    user.network();
    user.frames(1);
    EXPECT_TRUE(user.state()["errorBox"].toString().startsWith("Equation must be of form:  f() = f()"));
}

TEST_F(Remote, EnterDropsAPendingRequestAndSwitchesTheModeAsEver) {
    User user(servedBy(server));
    user.use(at::kRemoteToggle);
    user.openKeypad();
    const QRgb litEnter = user.colourAt(kEnterKey);
    user.enter("Y=X^2");
    user.enter("XY");
    EXPECT_EQ(user.state()["mode"], "3D");
    EXPECT_EQ(user.state()["field"], "Z=XY");
    EXPECT_NE(user.colourAt(kEnterKey), litEnter);
    user.network();
    // A saddle, not the axes where x·y = 0 in the plane.
    const auto points = finitePoints(user);
    EXPECT_TRUE(
        std::ranges::any_of(points, [](const PointRecord& p) { return p.z > 2 && std::abs(p.z - p.x * p.y) < 0.5; }));
}

TEST_F(Remote, WhatAsksTheServerNothingLeavesEnterAndTheViewButtonsLit) {
    const QPointF button = at::kZoomIn - QPointF(55, 0);
    User user(servedBy(server));
    user.use(at::kRemoteToggle);
    user.openKeypad();
    const QRgb litEnter = user.colourAt(kEnterKey);
    const QRgb litButton = user.colourAt(button);

    user.pressEnter();
    user.openKeypad();
    EXPECT_EQ(user.colourAt(kEnterKey), litEnter);
    for (const char* refused : {"", "X+"}) {
        user.enter(refused);
        user.use(at::kZoomIn);
        EXPECT_EQ(user.colourAt(button), litButton) << refused;
    }
    // Neither evaluates, so neither may leave a run open for a later press to find.
    for (const QPointF wide : {at::kClear, at::kData}) {
        user.use(wide);
        EXPECT_FALSE(user.shared().awaitingServer);
    }
}

TEST_F(Remote, APressThatEndsWithoutItsTapLeavesTheControlLit) {
    const QPointF button = at::kZoomIn - QPointF(55, 0);
    User user(servedBy(server));
    user.enter("X=1");
    user.use(at::kRemoteToggle);
    const QRgb litButton = user.colourAt(button);
    user.openKeypad();
    const QRgb litEnter = user.colourAt(kEnterKey);

    // Slid onto the key below and let go there.
    user.drag(kEnterKey, {0, -100});
    user.frames(1);
    EXPECT_EQ(user.colourAt(kEnterKey), litEnter);
    user.app().keypad.close();
    user.frames(User::kSettleFrames);

    const QPointF travels[] = {{0, 108}, {0, -40}};  // onto the button below; a scroll of the page
    for (const QPointF travel : travels) {
        user.drag(at::kZoomIn, travel);
        user.frames(User::kSettleFrames);
        EXPECT_EQ(user.colourAt(button), litButton) << travel.y();
        EXPECT_EQ(user.state()["view"].toObject()["zoom"], 50);
    }
    user.use(at::kZoomIn);
    EXPECT_NE(user.colourAt(button), litButton);
    user.network();
    user.frames(1);
    EXPECT_EQ(user.colourAt(button), litButton);
}

TEST_F(Remote, EnterHidesTheKeypadUnlessItAsksTheServer) {
    const std::tuple<GraphMode, const char*, bool> cases[] = {{GraphMode::Function, "X^2", false},
                                                              {GraphMode::Plane, "Y>=X^2-2", false},
                                                              {GraphMode::Plane, "X+", false},
                                                              {GraphMode::Plane, "X=Y", true}};
    User user(servedBy(server));
    user.use(at::kRemoteToggle);
    for (const auto& [mode, text, stays] : cases) {
        user.switchMode(mode);
        user.enter(text);
        EXPECT_EQ(user.state()["keypad"], stays) << text;
        user.network();
    }
}

TEST_F(Remote, AnInequalityKeepsItsRegion) {
    User user(servedBy(server));
    user.use(at::kRemoteToggle);
    user.enter("Y>=X^2-2");
    user.network();
    user.frames(1);
    // The area above the parabola in the window is 8√6, in cells of 0.16 by 0.16.
    EXPECT_NEAR(user.state()["region"].toInt(), 8 * std::sqrt(6) / (0.16 * 0.16), 25);
    EXPECT_TRUE(showsNear(user, onPlot(0, 1), isInk));
    EXPECT_FALSE(showsNear(user, onPlot(3, 1), isInk));
    // The boundary.
    EXPECT_TRUE(showsNear(user, onPlot(2, 2), isInk));
}

TEST_F(Remote, ASilentServerIsGivenUpAfterThirtySecondsAndTheCalculatorGoesOn) {
    const struct {
        GraphMode mode;
        const char* equation;
        bool byButton;
        const char* reply;
    } cases[] = {{GraphMode::Plane, "X+Y=1", false, "1#1#1#1#3#0#0#0.16#0.16"},
                 {GraphMode::Space, "Z=XY", true, "1#1#1#1#1#1#2#0#0#0.8#0.4#0.2"}};
    for (const auto& [mode, equation, byButton, reply] : cases) {
        SCOPED_TRACE(equation);
        CannedServer silent(server, 200, 0, reply, CannedServer::Answer::WhenReleased);
        User user(silent.options());
        user.switchMode(mode);
        if (byButton) user.enter(equation);
        const QRgb idleCloud = user.colourAt(kCloud);
        user.use(at::kRemoteToggle);
        const QPointF control = byButton ? at::kZoomIn - QPointF(55, 0) : kEnterKey;
        if (!byButton) user.keyIn(equation);
        const QRgb lit = user.colourAt(control);

        user.tapAt(byButton ? at::kZoomIn : kEnterKey);
        const double posted = user.clock().now();
        const QJsonValue view = user.state()["view"];
        const QStringList scales = scalesShown(user);
        // After a zoom by √2 the window reaches 4/√2.
        EXPECT_TRUE(scales.contains(byButton ? "2.8284" : "4.0000")) << scales.join(' ').toStdString();
        ASSERT_TRUE(silent.awaitPosts(1));
        const auto expectWaiting = [&](bool failing) {
            EXPECT_GT(qRed(user.colourAt(kCloud)), qRed(idleCloud) + 20);
            EXPECT_EQ(user.sees(kNoConnection), failing);
            EXPECT_EQ(showsFailurePicture(user), failing);
            EXPECT_EQ(user.state()["moving"], true);
            EXPECT_EQ(user.state()["keypad"], !byButton && !failing);
            if (byButton || !failing) {
                EXPECT_NE(user.colourAt(control), lit);
            }
            EXPECT_EQ(user.state()["field"], equation);
            EXPECT_EQ(user.state()["view"], view);
        };
        passUntil(user, posted, kLimitMs - Clock::kFrameMs);
        expectWaiting(false);
        user.frames(1);
        expectWaiting(true);
        passUntil(user, posted, kLimitMs + kNoticeMs - Clock::kFrameMs);
        expectWaiting(true);

        user.frames(1);
        EXPECT_FALSE(user.sees(kNoConnection));
        EXPECT_FALSE(showsFailurePicture(user));
        EXPECT_EQ(user.state()["moving"], false);
        EXPECT_TRUE(user.state()["errorBox"].isNull());
        EXPECT_EQ(user.state()["field"], equation);
        EXPECT_EQ(user.state()["view"], view);
        EXPECT_EQ(scalesShown(user), scales);
        EXPECT_TRUE(user.points().isEmpty());
        user.openKeypad();
        EXPECT_EQ(user.colourAt(control), lit);

        // The same server, awake again, is heard at once.
        silent.release();
        user.pressEnter();
        user.network();
        user.frames(1);
        EXPECT_EQ(user.points(), (QJsonArray{QJsonArray{1, 1, mode == GraphMode::Space ? 1 : 0, QJsonValue()}}));
        EXPECT_EQ(silent.posts().size(), 2);
    }
}

}  // namespace
}  // namespace qx
