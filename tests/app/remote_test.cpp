/*
 * Tests graph evaluation by a server, from the tap that sends a request to the reply, the failure
 * notice or the time limit. A test builds a User on options that lead to the fixture's running
 * server or to a CannedServer with a fixed reply, switches evaluation over with the remote toggle,
 * then enters an equation or taps a button. The request stays pending until user.network() brings
 * in its outcome, so checks before that call see the waiting state and checks after it the result.
 * Time passes in frames of the user's own clock, which lets the limits be checked to the frame.
 */
#include <numbers>

#include "app/scenario.h"
#include "protocol/wire_limits.h"
#include "support/canned_server.h"

namespace qx {
namespace {

constexpr const char* kNoConnection = "Error - Check Your Connection";
constexpr QPointF kEnterKey(871, 630);
constexpr QPointF kCloud(520, 1560);
// The same span as kNoticeMs, counted in frames: 6000 ms over 360 frames is 16⅔ ms a frame. The
// two must change together.
constexpr int kNoticeFrames = 360;
constexpr double kNoticeMs = 6000;
constexpr double kLimitMs = 30'000;

/// Lets frames pass until `ms` after `since` on the calculator's clock.
void passUntil(User& user, double since, double ms) {
    // Counts from `since` and not from now, so frames already spent on taps or settling are not
    // waited for twice. Rounding to the nearest frame absorbs the residue of adding up fractional
    // frame times. The target has to lie ahead, as a time already past gives a negative count.
    user.frames(static_cast<int>(std::lround((since + ms - user.clock().now()) / Clock::kFrameMs)));
}

/// The scales of the axes, or the ranges of the 3D view: the numbers with a point written on the plot, where the keypad
/// has none.
QStringList scalesShown(const User& user) {
    QStringList numbers = textsIn(user, {0, 250, 1000, 900});
    // A text goes if it is no number or has no point: "4.0000" stays, while a key such as "7" is
    // dropped even though it parses.
    numbers.removeIf([](const QString& text) {
        bool isNumber = false;
        text.toDouble(&isNumber);
        return !isNumber || !text.contains('.');
    });
    return numbers;
}

/// Opens the list of graphs on the device and taps a row of it.
void pickSaved(User& user, int row) {
    user.use(at::kDeviceList);
    // Rows are 108 high and start at 118; the half aims at the middle of a row, so row 0 is tapped
    // at y = 172 and row 1 at y = 280.
    user.use({300, 118 + 108 * (row + 0.5)});
}

/// An evaluation request as the server reads it. Its token counts are only counted.
struct Asked {
    // Both sides are in postfix order with a space between tokens, so X+Y=1 has "X Y +" here and
    // "1" on the right.
    QString left;
    QString right;
    int level = 0;
    std::array<double, 7> view{};  ///< zoom, the stretches of x, y and z, the pans of x, y and z
    int mode = 0;
    int extraRounds = 0;
};

/// Nothing unless the post is a well-formed evaluation request, item by item.
std::optional<Asked> readAsked(const CannedServer::Post& post) {
    if (post.path != "/nodejs/node1.php" || post.form.size() != 1 || !post.form.contains("lastName")) return {};
    const QStringList items = QString::fromStdString(post.form.at("lastName")).split(' ');
    qsizetype next = 0;
    // n/d for d = 3, 5, 7 and 9, to eight significant digits.
    for (int d = 3; d <= 9; d += 2) {
        // Gives 2 + 4 + 6 + 8 = 20 items, the first being "0.33333333". They are compared as text,
        // so a different number of digits fails too.
        for (int n = 1; n < d; ++n) {
            if (next >= items.size() || items[next++] != QString::asprintf("%.8f", double(n) / d)) return {};
        }
    }
    // Reads tokens up to the marker `end` and steps over it. If the marker is missing, `next` ends
    // one past the size, and the length check below then refuses the request.
    const auto side = [&](const char* end) {
        QStringList tokens;
        while (next < items.size() && items[next] != end) tokens << items[next++];
        ++next;
        return tokens.join(' ');
    };
    // The order matters, as both calls move `next`. Initialisers in braces are evaluated from left
    // to right, so the left side is read first.
    Asked asked{.left = side("outEnd"), .right = side("out2End")};
    constexpr int kCounts = 2 * 13;
    // After the 26 counts come exactly ten items: the level, seven numbers of the view, the mode
    // and the extra rounds. Checking the length once here keeps the reads below within the list.
    if (items.size() != next + kCounts + 10) return {};
    for (int count = 0; count < kCounts; ++count) {
        bool isInteger = false;
        items[next++].toInt(&isInteger);
        if (!isInteger) return {};
    }
    asked.level = items[next++].toInt();
    for (double& number : asked.view) number = items[next++].toDouble();
    asked.mode = items[next++].toInt();
    asked.extraRounds = items[next].toInt();
    return asked;
}

/// The ends of the window along each axis, as the scales of the plot or the ranges of the 3D view write them.
std::vector<double> windowShown(const User& user, GraphMode mode) {
    // Filled from low to high, x before y before z, which is the order windowAsked uses; the two
    // lists are compared index by index.
    std::vector<double> ends;
    if (mode == GraphMode::Space) {
        for (const QString& text : textsIn(user, {0, 280, 560, 240})) {
            bool isNumber = false;
            if (const double number = text.toDouble(&isNumber); isNumber) ends.push_back(number);
        }
        return ends;
    }
    // The scale of x runs along the top of the plot, that of y down its left side.
    const QStringList alongX = textsIn(user, {150, 250, 800, 110});
    const QStringList alongY = textsIn(user, {0, 350, 140, 780});
    // The labels down the left side run from the top, so the last is the low end of y and the
    // first the high end. Both scales must be on the screen, as first() and last() need a list
    // that is not empty.
    return {alongX.first().toDouble(), alongX.last().toDouble(), alongY.last().toDouble(), alongY.first().toDouble()};
}

/// The same ends from the numbers of a request: 200 view units to either side of the middle.
std::vector<double> windowAsked(const Asked& asked) {
    const auto& [zoom, stretchX, stretchY, stretchZ, panX, panY, panZ] = asked.view;
    // At zoom 50 with no stretch the reach is 200 / 50 = 4, so the window runs from -4 to 4.
    const double reachX = 200 / (zoom * stretchX), reachY = 200 / (zoom * stretchY), reachZ = 200 / (zoom * stretchZ);
    // The pans of x and z move the window against their sign, that of y along with it. At reach 4,
    // a panX of 2 gives x from -6 to 2, and a panY of -2 gives y from -6 to 2.
    std::vector<double> ends{-reachX - panX, reachX - panX, panY - reachY, panY + reachY};
    // Mode 9 is the 3D request. A 2D window keeps four ends, to match the four that the plot
    // shows.
    if (asked.mode == 9) ends.insert(ends.end(), {-reachZ - panZ, reachZ - panZ});
    return ends;
}

/// The red or orange frame of either failure picture.
bool showsFailurePicture(User& user) {
    // Full red with little blue takes in both frame colours, as red and orange differ mainly in
    // green. It cannot tell which of the two pictures is shown; the callers look for the
    // connection text to do that.
    return showsNear(user, {154, 736}, [](const QColor& colour) { return colour.red() == 255 && colour.blue() < 80; });
}

struct Remote : testing::Test {
    /// The failure shows for six seconds, ends in the error box, and leaves a calculator that works.
    static void expectFailure(User& user, bool noConnection) {
        user.enter("X=Y");
        user.network();
        // Stops one frame short of the notice's end, so that the single frame further down must be
        // the one that ends it.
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

        // Back on the device, the zoom evaluates the equation still in the field, with no need to
        // key it in again.
        user.use(at::kRemoteToggle);
        user.use(at::kZoomIn);
        EXPECT_FALSE(user.points().isEmpty());
    }

    // The test framework builds a new fixture for each test, so a test may stop this server
    // without harm to the others.
    RunningServer server;
};

TEST_F(Remote, GivesTheSamePointsAsTheDevice) {
    const std::pair<GraphMode, const char*> cases[] = {{GraphMode::Plane, "Y=In(X)+πsinX"},
                                                       {GraphMode::Space, "X^2+Y^2+Z^2=8"}};
    User user(servedBy(server));
    for (const auto& [mode, text] : cases) {
        user.switchMode(mode);
        user.enter(text);
        // Evaluated on the device before the toggle, as the reference for the server's points.
        const auto local = finitePoints(user);
        const QJsonValue choice = user.state()["evaluator"];

        user.use(at::kRemoteToggle);
        user.enter(text);
        // The request is pending here: the keypad stays open and the picture counts as moving
        // until network() brings the reply.
        EXPECT_EQ(user.state()["moving"], true);
        EXPECT_EQ(user.state()["keypad"], true);
        user.network();
        EXPECT_EQ(user.state()["moving"], false);
        EXPECT_EQ(user.state()["keypad"], false);
        // The points must be equal exactly, with no tolerance, so both evaluators have to compute
        // alike down to the last bit.
        EXPECT_TRUE(finitePoints(user) == local) << text;
        // Switching back also readies the next case, whose reference must come from the device
        // again.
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
    // The zoom multiplies by √2 and onPlot measures in the window before it, so the line X=1 now
    // stands at √2.
    EXPECT_TRUE(showsNear(user, onPlot(std::sqrt(2), 1), isInk));
}

TEST_F(Remote, OnlyTheLastRequestCountsAndAnEmptyReplyDrawsNothing) {
    User user(servedBy(server));
    user.use(at::kRemoteToggle);
    user.enter("X=1");
    // X=99 lies outside the window from -4 to 4, so its reply has no points. Any point on the
    // screen would have come from the dropped request for X=1.
    user.enter("X=99");
    user.network();
    EXPECT_TRUE(user.points().isEmpty());
    EXPECT_TRUE(user.state()["errorBox"].isNull());

    user.enter("X=1");
    // A calculation asks the server nothing, yet it ends the pending request: the waiting is over
    // at once and the late reply for X=1 must not be drawn.
    user.enter("1+1");
    EXPECT_EQ(user.state()["moving"], false);
    user.network();
    EXPECT_TRUE(user.points().isEmpty());
}

TEST_F(Remote, CalculusWaitsForTheReply) {
    User user(servedBy(server));
    // Drawn on the device before the toggle, so the request that follows comes from the tool
    // alone.
    user.enter("Y=2X");
    user.use(at::kRemoteToggle);
    user.useTool(CalculusTool::DerivativeOfY);
    EXPECT_TRUE(user.result().values.empty());
    user.network();
    user.frames(6);
    // The fourth item of a point carries the tool's value, here the slope of Y=2X, which is 2 at
    // any point of the line.
    EXPECT_NEAR(user.points()[1000][3].toDouble(), 2, 0.05);
}

TEST_F(Remote, AnUntrustedABrokenAStoppedAndAMissingServerGiveTheNotice) {
    Options untrusting = servedBy(server);
    // The host is still that of the running server; what goes is the certificates by which the
    // client would accept it.
    untrusting.certificates.clear();
    // It breaks off in the middle of a reply that would be good.
    const CannedServer broken(server, 200, 0, "1#1#1#1#1#1#2#0#0#0.8#0.4#0.2", CannedServer::Answer::BreakingOff);
    for (const Options& options : {untrusting, broken.options(), servedBy(server), Options()}) {
        User user(options);
        user.switchMode(GraphMode::Space);
        user.use(at::kRemoteToggle);
        expectFailure(user, true);
        // The untrusting options name this same host, so the server stops after the first case.
        // The third case has its options from the list made beforehand and therefore meets a
        // stopped server.
        if (options.evalHost == servedBy(server).evalHost) server.stop();
    }
}

TEST_F(Remote, AnErrorStatusOrTooLongABodyIsABadReplyWhateverItSays) {
    // The body is the same good one in both cases. The first is spoilt by its status alone, the
    // second by blanks that already fill the size limit before the body is added.
    const std::pair<int, std::size_t> cases[] = {{500, 0}, {200, kMaxEvaluationReplySize}};
    for (const auto& [status, blanks] : cases) {
        const CannedServer broken(server, status, blanks, "1#1#1#1#3#0#0#0.16#0.16");
        User user(broken.options());
        user.use(at::kRemoteToggle);
        // A server did answer, so the failure must show without the text about the connection.
        expectFailure(user, false);
    }
}

TEST_F(Remote, AFailureOfTheServersEngineBlamesTheEquation) {
    const CannedServer failing(server, 200, 0, "3#0#1#0.16#0.16");
    User user(failing.options());
    user.use(at::kRemoteToggle);
    user.enter("X=Y");
    user.network();
    // One frame is enough: a failure that the reply itself reports goes straight to the error box,
    // without the six-second notice.
    user.frames(1);
    EXPECT_TRUE(user.state()["errorBox"].toString().startsWith("Equation must be of form:  f() = f()"));
}

TEST_F(Remote, AServerThatStopsAtItsLimitFailsTheRequestAndBlamesNoEquation) {
    const RunningServer withoutTime({"--time-limit", "0"});
    const struct {
        const RunningServer& serving;
        GraphMode mode;
        int level;
        const char* equation;
    } cases[] = {{server, GraphMode::Space, 1, "Z-Z=0"}, {withoutTime, GraphMode::Plane, 5, "X=Y"}};
    for (const auto& [serving, mode, level, equation] : cases) {
        SCOPED_TRACE(equation);
        User user(servedBy(serving));
        user.switchMode(mode);
        user.setLevel(level);
        user.use(at::kRemoteToggle);
        // Nothing to ask the server yet.
        user.use(at::kZoomIn);
        // Taken after the zoom, so a failure that put the view back would be noticed.
        const QJsonValue view = user.state()["view"];

        user.enter(equation);
        user.network();
        user.frames(kNoticeFrames - 1);
        EXPECT_TRUE(showsFailurePicture(user));
        user.frames(1);
        EXPECT_FALSE(showsFailurePicture(user));
        EXPECT_TRUE(user.state()["errorBox"].isNull());
        EXPECT_EQ(user.state()["field"], equation);
        EXPECT_EQ(user.state()["view"], view);
        EXPECT_EQ(user.state()["moving"], false);
        EXPECT_TRUE(user.points().isEmpty());
    }
}

TEST_F(Remote, EnterDropsAPendingRequestAndSwitchesTheModeAsEver) {
    User user(servedBy(server));
    user.use(at::kRemoteToggle);
    user.openKeypad();
    const QRgb litEnter = user.colourAt(kEnterKey);
    user.enter("Y=X^2");
    // An expression in both X and Y without an equals sign is taken as Z=XY and moves the
    // calculator to 3D, while the request for the parabola is still pending.
    user.enter("XY");
    EXPECT_EQ(user.state()["mode"], "3D");
    EXPECT_EQ(user.state()["field"], "Z=XY");
    EXPECT_NE(user.colourAt(kEnterKey), litEnter);
    user.network();
    // A saddle, not the axes where x·y = 0 in the plane.
    const auto points = finitePoints(user);
    // A point with z above 2 cannot come from a flat graph, and the tolerance of 0.5 leaves room
    // for points that lie on a grid beside the surface.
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

    // Enter on an empty field, which must not leave the key dimmed as if a reply were due.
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
    // The keypad has to be out of the way before the view buttons are dragged.
    user.app().keypad.close();
    user.frames(User::kSettleFrames);

    const QPointF travels[] = {{0, 108}, {0, -40}};  // onto the button below; a scroll of the page
    for (const QPointF travel : travels) {
        user.drag(at::kZoomIn, travel);
        user.frames(User::kSettleFrames);
        EXPECT_EQ(user.colourAt(button), litButton) << travel.y();
        // The zoom is still the initial 50, so neither drag was taken for a tap.
        EXPECT_EQ(user.state()["view"].toObject()["zoom"], 50);
    }
    // A proper tap still works after the drags: it dims the button, and the reply lights it again.
    // Without this, a button that never dims would pass the checks above.
    user.use(at::kZoomIn);
    EXPECT_NE(user.colourAt(button), litButton);
    user.network();
    user.frames(1);
    EXPECT_EQ(user.colourAt(button), litButton);
}

TEST_F(Remote, EnterHidesTheKeypadUnlessItAsksTheServer) {
    // The flag tells whether the keypad stays open. A function, an inequality and an unfinished
    // expression are dealt with on the device, so the last case alone has a reply to wait for.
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
        // A zoom needs an equation to evaluate, so the button case enters its own on the device
        // first. The Enter case keys it in after the toggle and leaves Enter to be pressed below.
        if (byButton) user.enter(equation);
        const QRgb idleCloud = user.colourAt(kCloud);
        user.use(at::kRemoteToggle);
        const QPointF control = byButton ? at::kZoomIn - QPointF(55, 0) : kEnterKey;
        if (!byButton) user.keyIn(equation);
        const QRgb lit = user.colourAt(control);
        // The key beside Enter, which asked nothing.
        const QPointF clearKey = kEnterKey - QPointF(247, 0);
        const QRgb litClear = user.colourAt(clearKey);

        user.tapAt(byButton ? at::kZoomIn : kEnterKey);
        // The thirty seconds run from the tap, so the clock is read before any further frame
        // passes.
        const double posted = user.clock().now();
        const QJsonValue view = user.state()["view"];
        const QStringList scales = scalesShown(user);
        // After a zoom by √2 the window reaches 4/√2.
        EXPECT_TRUE(scales.contains(byButton ? "2.8284" : "4.0000")) << scales.join(' ').toStdString();
        ASSERT_TRUE(silent.awaitPosts(1));
        // Checks what must hold from the tap to the end of the notice. `failing` tells the silent
        // wait from the six seconds in which the failure is shown; the field and the view may not
        // change in either.
        const auto expectWaiting = [&, byButton = byButton, equation = equation](bool failing) {
            EXPECT_GT(qRed(user.colourAt(kCloud)), qRed(idleCloud) + 20);
            EXPECT_EQ(user.sees(kNoConnection), failing);
            EXPECT_EQ(showsFailurePicture(user), failing);
            EXPECT_EQ(user.state()["moving"], true);
            EXPECT_EQ(user.state()["keypad"], !byButton && !failing);
            // The notice closes the keypad, so Enter is then not on the screen and its colour
            // cannot be checked.
            if (byButton || !failing) {
                EXPECT_NE(user.colourAt(control), lit);
            }
            if (!byButton && !failing) {
                EXPECT_EQ(user.colourAt(clearKey), litClear);
            }
            EXPECT_EQ(user.state()["field"], equation);
            EXPECT_EQ(user.state()["view"], view);
        };
        // One frame before the limit the calculator must still be waiting, and the next frame must
        // bring the notice. The same pair of steps brackets the notice's end at 36 seconds.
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
        // The reply holds a single point at (1, 1), with z = 1 in 3D and 0 in the plane. The null
        // stands where a calculus tool would put its value.
        EXPECT_EQ(user.points(),
                  (QJsonArray{QJsonValue(QJsonArray{1, 1, mode == GraphMode::Space ? 1 : 0, QJsonValue()})}));
        // The request that was given up and the one from this Enter: nothing was sent again in
        // between.
        EXPECT_EQ(silent.posts().size(), 2);
    }
}

TEST_F(Remote, EachControlThatEvaluatesAsksTheServerForWhatTheScreenShows) {
    // A zoom or stretch step multiplies by √2. A pan moves by half the reach, so it is 2 at zoom
    // 50 and 2/√2 after one zoom in, which is why panX goes from 2 to 2 - 2/√2.
    constexpr double r = std::numbers::sqrt2;
    const auto key = [](QPointF place) { return [place](User& user) { user.use(place); }; };
    // The rows run in order and build on one another: a row expects the view, level and equation
    // that earlier rows left in its calculator. Moving, adding or removing one changes what the
    // later rows must ask.
    const struct {
        const char* what;
        std::function<void(User&)> act;
        std::optional<Asked> asked;  ///< Nothing: it asks the server nothing.
    } cases[] = {
        {"Enter", [](User& user) { user.enter("X+Y=1"); }, Asked{"X Y +", "1", 5, {50, 1, 1, 1, 0, 0, 0}, 6, 0}},
        {"right", key(at::kPanRight), Asked{"X Y +", "1", 5, {50, 1, 1, 1, 2, 0, 0}, 6, 0}},
        {"up", key(at::kPanUp), Asked{"X Y +", "1", 5, {50, 1, 1, 1, 2, -2, 0}, 6, 0}},
        {"zoom in", key(at::kZoomIn), Asked{"X Y +", "1", 5, {50 * r, 1, 1, 1, 2, -2, 0}, 6, 0}},
        {"left", key(at::kPanLeft), Asked{"X Y +", "1", 5, {50 * r, 1, 1, 1, 2 - 2 / r, -2, 0}, 6, 0}},
        {"down", key(at::kPanDown), Asked{"X Y +", "1", 5, {50 * r, 1, 1, 1, 2 - 2 / r, -2 + 2 / r, 0}, 6, 0}},
        {"zoom out", key(at::kZoomOut), Asked{"X Y +", "1", 5, {50, 1, 1, 1, 2 - 2 / r, -2 + 2 / r, 0}, 6, 0}},
        {"widen", key(at::kWiden), Asked{"X Y +", "1", 5, {50, r, 1, 1, 2 - 2 / r, -2 + 2 / r, 0}, 6, 0}},
        {"heighten", key(at::kHeighten), Asked{"X Y +", "1", 5, {50, r, r, 1, 2 - 2 / r, -2 + 2 / r, 0}, 6, 0}},
        {"narrow", key(at::kNarrow), Asked{"X Y +", "1", 5, {50, 1, r, 1, 2 - 2 / r, -2 + 2 / r, 0}, 6, 0}},
        {"flatten", key(at::kFlatten), Asked{"X Y +", "1", 5, {50, 1, 1, 1, 2 - 2 / r, -2 + 2 / r, 0}, 6, 0}},
        // The z buttons have nothing to move in 2D.
        {"z back", key(at::kPanZ), std::nullopt},
        {"level 2 and Enter",
         [](User& user) {
             // The row allows one post in all, and Enter has to send it, so changing the level
             // must send none.
             user.setLevel(2);
             user.enter("2X=Y");
         },
         Asked{"2 X *", "Y", 2, {50, 1, 1, 1, 2 - 2 / r, -2 + 2 / r, 0}, 6, 0}},
        // A derivative refines the curve by three more rounds; an integral over y does not.
        {"y'", [](User& user) { user.useTool(CalculusTool::DerivativeOfY); },
         Asked{"2 X *", "Y", 2, {50, 1, 1, 1, 2 - 2 / r, -2 + 2 / r, 0}, 6, 3}},
        {"∫x dy", [](User& user) { user.useTool(CalculusTool::IntegralOfX); },
         Asked{"2 X *", "Y", 2, {50, 1, 1, 1, 2 - 2 / r, -2 + 2 / r, 0}, 6, 0}},
        {"infinity option",
         [](User& user) {
             user.use(at::kInfinityButton);
             user.use(at::kInfinityConfirm);
         },
         Asked{"2 X *", "Y", 2, {50, 1, 1, 1, 2 - 2 / r, -2 + 2 / r, 0}, 6, 0}},
        {"a calculation", [](User& user) { user.enter("1+1"); }, std::nullopt},
        {"an inequality", [](User& user) { user.enter("Y>=X"); }, std::nullopt},
        {"y=",
         [](User& user) {
             user.switchMode(GraphMode::Function);
             // Leaves a lone X in the field, which the backspace at the start of the next row
             // deletes.
             user.enter("X");
         },
         std::nullopt},
        // The keypad has no Y in y=.
        {"Enter from y= into 2D", [](User& user) { user.type("\by^2\n"); },
         Asked{"Y", "Y 2 ^", 5, {50, 1, 1, 1, 0, 0, 0}, 6, 0}},
        {"a saved 2D graph", [](User& user) { pickSaved(user, 0); },
         Asked{"X 2 ^ Y 2 ^ + 3 X * + 2 Y * -", "0", 5, {50, 1, 1, 1, 0, 0, 0}, 6, 0}},
        {"Enter into 3D", [](User& user) { user.enter("XY"); }, Asked{"Z", "X Y *", 5, {50, 1, 1, 1, 0, 0, 0}, 9, 0}},
        {"z back in 3D", key(at::kPanZ), Asked{"Z", "X Y *", 5, {50, 1, 1, 1, 0, 0, 2}, 9, 0}},
        {"z forth in 3D", key(at::kPanZBack), Asked{"Z", "X Y *", 5, {50, 1, 1, 1, 0, 0, 0}, 9, 0}},
        {"a saved 3D graph", [](User& user) { pickSaved(user, 1); },
         Asked{"X 2 / 3 ^", "Y 2 ^ Z 2 ^ + X 1.5 / +", 5, {141.42135623730945, 1, 1, 1, 0.99999999999993, 0, 0}, 9, 0}},
    };
    // A 2D and a 3D calculator, each with a server that answers with no points in its mode.
    const CannedServer answering2D(server, 200, 0, "3#0#0#1#1");
    const CannedServer answering3D(server, 200, 0, "2#0#0#1#1#1");
    User user2D(answering2D.options());
    User user3D(answering3D.options());
    for (User* user : {&user2D, &user3D}) user->use(at::kRemoteToggle);
    for (const auto& [what, act, expected] : cases) {
        SCOPED_TRACE(what);
        // Rows that ask nothing have no mode to go by and run on the 2D calculator.
        const bool spatial = expected && expected->mode == 9;
        User& user = spatial ? user3D : user2D;
        const CannedServer& answering = spatial ? answering3D : answering2D;
        // Posts pile up over the whole table, so a row is judged by the growth in their number.
        const std::size_t before = answering.posts().size();
        act(user);
        if (expected) {
            ASSERT_TRUE(answering.awaitPosts(before + 1));
        }
        user.network();
        user.frames(User::kSettleFrames);
        // Counted again after the reply and the settling frames, to catch a second request that
        // awaitPosts would not notice.
        ASSERT_EQ(answering.posts().size(), before + (expected ? 1 : 0));
        EXPECT_TRUE(user.state()["errorBox"].isNull());
        if (!expected) continue;

        const std::optional<Asked> asked = readAsked(answering.posts().back());
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->left, expected->left);
        EXPECT_EQ(asked->right, expected->right);
        EXPECT_EQ(asked->level, expected->level);
        EXPECT_EQ(asked->mode, expected->mode);
        EXPECT_EQ(asked->extraRounds, expected->extraRounds);
        for (std::size_t i = 0; i < asked->view.size(); ++i) EXPECT_NEAR(asked->view[i], expected->view[i], 1e-12) << i;
        // The window that the screen shows, to its five digits.
        const std::vector<double> shown = windowShown(user, asked->mode == 9 ? GraphMode::Space : GraphMode::Plane);
        const std::vector<double> window = windowAsked(*asked);
        // Four ends in 2D and six in 3D; the sizes must agree before the loop indexes both.
        ASSERT_EQ(shown.size(), window.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_NEAR(shown[i], window[i], 1e-4 * std::abs(window[i]) + 1e-9);
        EXPECT_EQ(user.state()["mode"], spatial ? "3D" : "2D");
    }
}

TEST_F(Remote, ASlowServerKeepsOnlyTheButtonThatAskedItDimmedAndTheOthersStill) {
    constexpr QPointF kButtons[] = {at::kZoomIn, at::kZoomOut, at::kPanLeft,  at::kPanRight, at::kPanUp, at::kPanDown,
                                    at::kWiden,  at::kNarrow,  at::kHeighten, at::kFlatten,  at::kPanZ,  at::kPanZBack};
    // The index of at::kPanRight, which is why panX is expected to be 2 below.
    constexpr int kAsking = 3;
    CannedServer slow(server, 200, 0, "1#1#1#1#3#0#0#0.16#0.16", CannedServer::Answer::WhenReleased);
    User user(slow.options());
    user.enter("X+Y=1");
    user.use(at::kRemoteToggle);
    // Beside each glyph.
    const auto faces = [&user, &kButtons] {
        std::vector<QRgb> colours;
        for (const QPointF button : kButtons) colours.push_back(user.colourAt(button - QPointF(55, 0)));
        return colours;
    };
    const std::vector<QRgb> lit = faces();

    user.tapAt(kButtons[kAsking]);
    const double posted = user.clock().now();
    ASSERT_TRUE(slow.awaitPosts(1));
    // The waiting button and two others are tapped again; the posts, pan and zoom below show that
    // none of these taps took effect.
    for (const QPointF again : {kButtons[kAsking], at::kZoomIn, at::kPanUp}) user.use(again);
    user.setLevel(2);
    // Well into the wait but still inside the thirty-second limit, so no notice is due yet.
    passUntil(user, posted, 25'000);
    const std::vector<QRgb> waiting = faces();
    // A button must keep its colour exactly when it is not the one that asked.
    for (std::size_t i = 0; i < lit.size(); ++i) EXPECT_EQ(waiting[i] == lit[i], i != kAsking) << i;
    EXPECT_EQ(slow.posts().size(), 1);
    EXPECT_EQ(user.state()["view"].toObject()["panX"], 2);
    EXPECT_EQ(user.state()["view"].toObject()["zoom"], 50);
    EXPECT_EQ(user.state()["level"], 5);
    EXPECT_FALSE(user.sees(kNoConnection));
    EXPECT_FALSE(showsFailurePicture(user));
    EXPECT_TRUE(user.points().isEmpty());

    slow.release();
    user.network();
    user.frames(1);
    const auto expectAnswered = [&] {
        EXPECT_EQ(faces(), lit);
        EXPECT_EQ(user.state()["moving"], false);
        EXPECT_TRUE(user.state()["errorBox"].isNull());
        EXPECT_FALSE(showsFailurePicture(user));
        EXPECT_EQ(user.points(), (QJsonArray{QJsonValue(QJsonArray{1, 1, 0, QJsonValue()})}));
        // A panX of 2 puts the middle of the window at x = -2, so the point has to be looked for
        // in the moved window.
        EXPECT_TRUE(showsNear(user, Shown{.centre = {-2, 0}}.place(1, 1), isInk));
    };
    expectAnswered();
    // The time limit of an answered request is over.
    passUntil(user, posted, 31'000);
    expectAnswered();
}

TEST_F(Remote, EnterPressedAgainWhileTheServerWorksStartsAFreshTimeLimit) {
    CannedServer silent(server, 200, 0, "", CannedServer::Answer::WhenReleased);
    User user(silent.options());
    user.use(at::kRemoteToggle);
    user.enter("X+Y=1");
    // enter() ends with the settling frames, so they are taken off again to get the moment of the
    // key press.
    const double first = user.clock().now() - User::kSettleFrames * Clock::kFrameMs;
    ASSERT_TRUE(silent.awaitPosts(1));
    passUntil(user, first, 10'000);
    user.pressEnter();
    const double second = user.clock().now();
    ASSERT_TRUE(silent.awaitPosts(2));

    // One frame past the first request's limit. Nothing may show, as the second Enter replaced
    // that request about ten seconds in and its own limit ends near the fortieth second.
    passUntil(user, first, kLimitMs + Clock::kFrameMs);
    EXPECT_FALSE(user.sees(kNoConnection));
    EXPECT_EQ(user.state()["moving"], true);
    passUntil(user, second, kLimitMs - Clock::kFrameMs);
    EXPECT_FALSE(user.sees(kNoConnection));
    user.frames(1);
    EXPECT_TRUE(user.sees(kNoConnection));
    // Runs through the whole notice, after which the calculator is at rest and the equation is
    // still in the field.
    user.frames(kNoticeFrames);
    EXPECT_EQ(user.state()["moving"], false);
    EXPECT_EQ(user.state()["field"], "X+Y=1");
}

}  // namespace
}  // namespace qx
