#include <httplib.h>

#include <QDir>
#include <QProcess>

#include "app/scenario.h"
#include "protocol/graph_document.h"
#include "protocol/wire_limits.h"
#include "support/canned_server.h"

namespace qx {
namespace {

/// Opens a list and taps a row of it.
void pickRow(User& user, QPointF list, int row) {
    user.use(list);
    user.use({300, 118 + 108 * (row + 0.5)});
}

/// The marks of the status strip after a save: for the upload and for the device.
std::pair<bool, bool> saveAndReadTicks(User& user) {
    user.tapAt(at::kSave);
    user.network();
    user.frames(20);
    const auto isTick = [&](double x) {
        const QColor colour(user.colourAt({x, 2315 - 22}));
        return colour.green() > colour.red();
    };
    return {isTick(390), isTick(690)};
}

TEST(Saving, AGraphComesBackAfterARestartToTheLastBit) {
    const std::pair<GraphMode, const char*> cases[] = {{GraphMode::Function, "cscX+|X|/π"},
                                                       {GraphMode::Plane, "e^X>=Y^2"},
                                                       {GraphMode::Plane, "X=99"},
                                                       {GraphMode::Space, "Z=sinXY"}};
    const QTemporaryDir data;
    int row = 2;
    for (const auto& [mode, text] : cases) {
        User before({.dataDir = data.path()});
        before.switchMode(mode);
        before.setLevel(4);
        before.enter(text);
        for (const QPointF button : {at::kZoomIn, at::kPanRight, at::kWiden, at::kPanUp}) before.use(button);
        before.tapAt(at::kSave);

        User after({.dataDir = data.path()});
        pickRow(after, at::kDeviceList, row++);
        EXPECT_EQ(after.shared().mode, mode);
        EXPECT_EQ(after.shared().view, before.shared().view);
        EXPECT_EQ(after.shared().accuracy, 4);
        EXPECT_NE(after.state()["field"], "");
        EXPECT_EQ(after.state()["region"], before.state()["region"]) << text;
        EXPECT_TRUE(finitePoints(after) == finitePoints(before)) << text;
    }
}

TEST(Saving, TheFinestCurveIsUploadedWholeAndShownUnderItsName) {
    RunningServer server;
    User user(servedBy(server));
    user.switchMode(GraphMode::Function);
    user.setLevel(1);
    user.enter("π+|X/2|");
    EXPECT_EQ(saveAndReadTicks(user), std::pair(true, true));
    pickRow(user, at::kUploadedList, 2);

    const QUrl address(user.state()["opened"][0].toString());
    EXPECT_TRUE(address.path().endsWith("_Y=π+|XD2|.xml")) << address.path().toStdString();
    httplib::SSLClient browser(address.host().toStdString(), address.port());
    browser.set_ca_cert_path(server.certificate().c_str());
    browser.set_url_encode(false);
    const auto reply = browser.Get(address.path(QUrl::FullyEncoded).toStdString());
    ASSERT_TRUE(reply);
    EXPECT_NEAR(QByteArray::fromStdString(reply->body).count("<pointBlack>"), 80'001, 1);
}

TEST(Saving, TheStripShowsWhatFailed) {
    const QTemporaryDir data;
    User user({.dataDir = data.path()});
    EXPECT_EQ(saveAndReadTicks(user), std::pair(false, true));
    EXPECT_EQ(storedSettings(data)["xmlArray2"].toArray().size(), 2);

    QFile::remove(settingsFile(data));
    QDir().mkdir(settingsFile(data));
    EXPECT_EQ(saveAndReadTicks(user), std::pair(false, false));
}

TEST(Saving, TooLongAReplyFailsTheUpload) {
    const RunningServer server;
    for (const std::string excess : {"", "!"}) {
        const CannedServer talkative(server, 200, kMaxUploadReplySize, excess);
        User user(talkative.options());
        EXPECT_EQ(saveAndReadTicks(user), std::pair(excess.empty(), true));
    }
}

TEST(Saving, AListIsEmptiedWhenItClosesUnlessThatIsUndone) {
    const QTemporaryDir data;
    for (const int taps : {2, 1}) {
        User user({.dataDir = data.path()});
        pickRow(user, at::kDeviceList, 1);
        EXPECT_EQ(user.state()["field"], "(X/2)^3=Y^2+Z^2+X/1.5");
        EXPECT_EQ(user.shared().view.zoom, 141.42135623730945);
        user.use(at::kDeviceList);
        for (int tap = 0; tap < taps; ++tap) user.tapAt(at::kListDelete);
        user.use(at::kListBack);
    }
    const User user({.dataDir = data.path()});
    EXPECT_TRUE(user.app().services.savedGraphs.deviceGraphs.entries().empty());
    EXPECT_EQ(user.app().services.savedGraphs.uploadedGraphs.entries().size(), 2U);
}

TEST(Saving, SwipingOrScrollingAListPicksNoRow) {
    User user;
    user.enter("X+Y=1");
    user.use(at::kDeviceList);
    user.drag({300, 240}, {0, 80});
    user.drag({650, 280}, {-250, 0});
    user.frames(User::kSettleFrames);
    EXPECT_EQ(user.state()["panel"], 0);
    EXPECT_EQ(user.state()["field"], "X+Y=1");
}

TEST(Saving, AGraphThatTheServerStillOwesIsSavedWithItsEquation) {
    User user;
    user.use(at::kRemoteToggle);
    user.type("Y=X^2\n");
    user.tapAt(at::kSave);
    EXPECT_EQ(readDocument(user.app().services.savedGraphs.deviceGraphs.entries().back().data)->equation, "Y=X^2");
}

TEST(Saving, AKillWhileSavingLosesNoEarlierGraph) {
    const QTemporaryDir data;
    qsizetype saved = 2;
    for (int round = 0; round < 5; ++round) {
        QProcess program;
        program.start(QUORBITANIX_DRIVE, {"--size", "100x300", "--data-dir", data.path()});
        program.write("frames 160\n" + QByteArray("tap 50 231\n").repeated(3000));
        for (int answers = 0; answers < 4 + round; ++answers) {
            while (!program.canReadLine()) ASSERT_TRUE(program.waitForReadyRead());
            program.readLine();
        }
        program.kill();
        program.waitForFinished();
        const qsizetype stored = storedSettings(data)["xmlArray"].toArray().size();
        EXPECT_GE(stored, saved + 3 + round);
        saved = stored;
    }
}

}  // namespace
}  // namespace qx
