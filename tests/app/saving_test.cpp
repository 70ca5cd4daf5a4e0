/*
 * Saves graphs from simulated calculators and checks what comes back from the settings on disk,
 * the two lists and the upload server. A User presses the buttons, and a second User on the same
 * data folder, or storedSettings, reads what was kept. Uploads go either to a RunningServer, from
 * which they are fetched again over HTTPS, or to a CannedServer, which keeps the posted forms and
 * can hold back its answer. Two tests run the program itself, to have it save in parallel or be
 * killed. A new list starts with two examples, so the first graph saved is in row 2. An upload has
 * to be finished before its row is looked for.
 */
#include <httplib.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "app/scenario.h"
#include "protocol/graph_document.h"
#include "protocol/wire_limits.h"
#include "support/canned_server.h"

namespace qx {
namespace {

/// Opens a list and taps a row of it.
void pickRow(User& user, QPointF list, int row) {
    user.use(list);
    // Rows are taken as 108 high from 118 down, so row 0 is tapped at 172 and row 2 at 388. That
    // holds only in an unscrolled list whose rows above are all one equation line high.
    user.use({300, 118 + 108 * (row + 0.5)});
}

/// The equations that the rows of a list show.
QStringList listed(User& user, QPointF list) {
    user.use(list);
    QStringList equations;
    for (const ShownText& shown : user.texts()) {
        if (shown.text.contains('\n')) equations << shown.text.section('\n', 1);
    }
    // Closes the list again, so that callers can go on pressing the calculator's buttons.
    user.use(at::kListBack);
    return equations;
}

/// What a browser gets for the address that the calculator has opened last.
QString fetchOpened(const User& user, const RunningServer& server) {
    const QUrl address(user.state()["opened"].toArray().last().toString());
    httplib::SSLClient browser(address.host().toStdString(), address.port());
    // The test server's own certificate has to be named, or the client would refuse the
    // connection.
    browser.set_ca_cert_path(server.certificate().c_str());
    // QUrl has already encoded the path, and it must go out as it stands to match the name of the
    // upload.
    browser.set_url_encode(false);
    const auto reply = browser.Get(address.path(QUrl::FullyEncoded).toStdString());
    // A failed request gives an empty text, so the caller's count of points fails rather than the
    // fetch itself.
    return reply ? QString::fromStdString(reply->body) : QString();
}

/// Starts a calculator of its own that saves so many times and then ends.
void startSaving(QProcess& program, const QTemporaryDir& data, int saves) {
    program.start(QUORBITANIX_DRIVE, {"--size", "100x300", "--data-dir", data.path()});
    // The commands are written all at once, and each tap hits the save button at this small window
    // size.
    program.write("frames 160\n" + QByteArray("tap 50 231\n").repeated(saves));
    // The end of the input is what ends the program; the channel closes only after the pending
    // commands have been written.
    program.closeWriteChannel();
    program.waitForBytesWritten();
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
        // These leave a zoom and a centre with long fractions, so a view written with too few
        // digits would not compare equal below.
        for (const QPointF button : {at::kZoomIn, at::kPanRight, at::kWiden, at::kPanUp}) before.use(button);
        before.tapAt(at::kSave);

        User after({.dataDir = data.path()});
        // Each round adds one graph to the same folder, so the rows to open are 2, 3, 4 and 5.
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
    // The header is a record with this tag too. An upload cut short anywhere would give a smaller
    // count.
    EXPECT_NEAR(fetchOpened(user, server).count("<pointBlack>"), 80'001, 1);
}

TEST(Saving, AnUploadHoldsThePointsOfItsGraph) {
    RunningServer server;
    User user(servedBy(server));
    int row = 2;
    // Saves the graph on show, opens its upload and compares its points with a formula. The
    // pattern's third value is whatever follows the text given as third, either the derivative or
    // z.
    const auto expectUpload = [&](const QString& third, const QString& nameEnd,
                                  double (*expected)(double x, double y)) {
        EXPECT_EQ(saveAndReadTicks(user), std::pair(true, true));
        pickRow(user, at::kUploadedList, row++);
        EXPECT_TRUE(QUrl(user.state()["opened"].toArray().last().toString()).path().endsWith(nameEnd));
        const QString document = fetchOpened(user, server);
        const QString number = R"(([-\d.]+))";
        // Both texts go in with one call, so each %1 becomes a number of its own to capture: x, y
        // and the value compared.
        const QRegularExpression point(QString(R"(<xcoor>%1</xcoor>\s*<ycoor>%1</ycoor>\s*%2%1<)").arg(number, third));
        int count = 0;
        for (const QRegularExpressionMatch& match : point.globalMatch(document)) {
            const double x = match.captured(1).toDouble();
            const double y = match.captured(2).toDouble();
            ASSERT_NEAR(match.captured(3).toDouble(), expected(x, y), 0.21);
            ++count;
        }
        // A pattern that matched nothing would skip the loop and its checks, so a fair number of
        // points is asked for.
        EXPECT_GT(count, 500);
        EXPECT_EQ(readDocument(document.toStdString())->view, user.shared().view);
    };
    user.switchMode(GraphMode::Function);
    user.enter("X^2");
    // Moves the window off its starting place, so that the view read back from the document is not
    // simply the default.
    user.use(at::kPanUp);
    user.useTool(CalculusTool::DerivativeOfY);
    expectUpload(R"(<Calculus>y' 1</Calculus>\s*<point>)", "_Y=X^2_y'1.xml", [](double x, double) { return 2 * x; });
    user.switchMode(GraphMode::Space);
    user.enter("Z=2X-Y");
    expectUpload("<zcoor>", "_Z=2X-Y.xml", [](double x, double y) { return 2 * x - y; });
}

TEST(Saving, AGraphTooDenseForTheServerIsOnlyStored) {
    RunningServer server;
    User user(servedBy(server));
    user.setLevel(3);
    // True at every point of the plane, which makes the graph as dense as it can be.
    user.enter("X-X=0");
    user.tapAt(at::kSave);
    // Read straight after the tap: the upload must not have been started at all, rather than
    // started and refused.
    EXPECT_FALSE(user.app().services.http.busy());
    EXPECT_EQ(saveAndReadTicks(user), std::pair(false, true));
}

TEST(Saving, UploadsDoNotPileUpWithoutBound) {
    RunningServer server;
    // Nothing answers from here on, so uploads wait or fail and none is completed.
    server.stop();
    User user(servedBy(server));
    user.switchMode(GraphMode::Function);
    user.setLevel(1);
    user.enter("X/3");
    // Each is 12 MB. The strip reports those that were not sent, while the others still wait.
    user.use(at::kSave, 20);
    EXPECT_TRUE(showsSaveStrip(user));
    user.network();
    // With the waiting uploads over, a new one is taken on again: the bound is on what waits at
    // one time, not on the number of saves.
    user.tapAt(at::kSave);
    EXPECT_TRUE(user.app().services.http.busy());
}

TEST(Saving, AnUploadThatASilentServerNeverAnswersFailsAfterThirtySeconds) {
    constexpr double kLimitMs = 30'000;
    const RunningServer server;
    // Takes the posts but holds every answer back until release() is called.
    CannedServer silent(server, 200, 0, "", CannedServer::Answer::WhenReleased);
    User user(silent.options());
    user.enter("X=1");
    const QPointF face(950, 2310);
    user.tapAt(at::kSave);
    const double posted = user.clock().now();
    ASSERT_TRUE(silent.awaitPosts(1));
    // The tap that saved has let go before the save began; a second press waits with the first save.
    const QRgb lit = user.colourAt(face);
    user.frames(30);
    user.tapAt(at::kSave);
    const double postedAgain = user.clock().now();
    ASSERT_TRUE(silent.awaitPosts(2));
    const QRgb dimmed = user.colourAt(face);
    EXPECT_NE(dimmed, lit);

    // Goes to one frame before the first upload's limit. The second save, 30 frames later, must
    // not put that limit off.
    user.frames(static_cast<int>(std::lround((posted + kLimitMs - user.clock().now()) / Clock::kFrameMs)) - 1);
    EXPECT_EQ(user.colourAt(face), dimmed);
    EXPECT_FALSE(showsSaveStrip(user));
    user.frames(1);
    // The button lights up as the first upload fails, although the second is still waiting.
    EXPECT_EQ(user.colourAt(face), lit);
    // A tenth of a second, and three frames of the fade.
    user.frames(6 + 3);
    EXPECT_TRUE(showsSaveStrip(user));
    // The place at 390 belongs to the upload and the one at 690 to the storing, so the strip
    // reports a graph that was kept but not sent.
    EXPECT_FALSE(showsSaveTick(user, 390));
    EXPECT_TRUE(showsSaveTick(user, 690));

    // The driver, too, waits for the second upload no longer than its time limit.
    user.network();
    // Counted from the second save, within one frame, because each upload has its own limit.
    EXPECT_NEAR(user.clock().now(), postedAgain + kLimitMs, Clock::kFrameMs);
    EXPECT_EQ(listed(user, at::kDeviceList).mid(2), (QStringList{"X=1", "X=1"}));
    EXPECT_EQ(listed(user, at::kUploadedList).size(), 2);
    silent.release();
    // Once the server answers, the next save must go through as usual; the failed ones must not
    // block it.
    EXPECT_EQ(saveAndReadTicks(user), std::pair(true, true));
    EXPECT_EQ(listed(user, at::kUploadedList).last(), "X=1");
}

TEST(Saving, AnUploadCarriesTheGraphOnShowUnderTheNameThatItsRowShows) {
    const struct {
        GraphMode mode;
        int level;
        const char* typed;
        bool derivative;
        const char* selector;
        const char* suffix;
    } cases[] = {{GraphMode::Plane, 3, "X/2+Y=1", false, "2D", ""},
                 {GraphMode::Function, 5, "X^2", true, "y=", "_y'1"},
                 {GraphMode::Space, 5, "Z=XY", false, "Cube", ""}};
    const RunningServer server;
    const CannedServer files(server, 200, 0, "");
    User user(files.options());
    for (const auto& [mode, level, typed, derivative, selector, suffix] : cases) {
        SCOPED_TRACE(typed);
        user.switchMode(mode);
        user.setLevel(level);
        user.enter(typed);
        user.use(at::kZoomIn);
        if (derivative) user.useTool(CalculusTool::DerivativeOfY);
        const QString field = user.state()["field"].toString();
        const qsizetype records = user.points().size() + 1;  // and the header
        const QLocale english(QLocale::English);
        // The name carries the minute of the save. The time is taken before and after, and either
        // may match, as the minute can turn in between.
        const QString before = english.toString(QDateTime::currentDateTime(), "MMMM_d_yyyy_H:m");
        EXPECT_EQ(saveAndReadTicks(user), std::pair(true, true));
        const QString after = english.toString(QDateTime::currentDateTime(), "MMMM_d_yyyy_H:m");

        const CannedServer::Post post = files.posts().back();
        EXPECT_EQ(post.path, "/testFolder/testAndroid/file_placer.php");
        ASSERT_EQ(post.form.size(), 2);
        const QString name = QString::fromStdString(post.form.at("exportedTitle"));
        const QString ending = "_" + QString(field).replace('/', 'D') + suffix + ".xml";
        EXPECT_TRUE(name == "XML-" + before + ending || name == "XML-" + after + ending) << name.toStdString();
        // The row of the new upload: its stamp over its equation.
        user.use(at::kUploadedList);
        const QStringList rows = textsIn(user, {0, 100, 1000, 1900}).filter("\n");
        user.use(at::kListBack);
        ASSERT_FALSE(rows.isEmpty());
        // Without "XML-" in front and ".xml" at the end, the name must be the row's text with its
        // line break as an underscore and its slashes as D.
        EXPECT_EQ(QString(rows.last()).replace('/', 'D').replace('\n', '_'), name.mid(4).chopped(4));

        const QString document = QString::fromStdString(post.form.at("exportedData"));
        // Zoomed in once: 50√2, to the last digit that tells it apart.
        EXPECT_TRUE(document.startsWith(
            QString("<Quorbitanix>\n  <selector>%1</selector>\n  <scale2>70.71067811865476</scale2>\n").arg(selector)))
            << document.left(200).toStdString();
        QXmlStreamReader xml(document);
        QStringList names;
        std::map<QString, QString> texts;
        int points = 0;
        int depths = 0;
        xml.readNextStartElement();
        // Walks the children of the root. Plain elements are kept by name with their text, while
        // each point record is only counted, along with whether it has a z.
        while (xml.readNextStartElement()) {
            names << xml.name().toString();
            if (xml.name() != u"pointBlack") {
                texts[names.last()] = xml.readElementText();
                continue;
            }
            ++points;
            QStringList coordinates;
            while (xml.readNextStartElement()) {
                coordinates << xml.name().toString();
                xml.skipCurrentElement();
            }
            depths += coordinates.contains("zcoor") ? 1 : 0;
        }
        EXPECT_FALSE(xml.hasError());
        // With the records taken out, the remaining names must come in exactly this order.
        names.removeAll("pointBlack");
        EXPECT_EQ(names, (QStringList{"selector", "scale2", "width2", "height2", "depth2", "right2", "up2", "back2",
                                      "accuracy", "BlackRevs", "equationBlack", "sortedBlack", "errorXBlack",
                                      "errorYBlack", "errorZBlack", "positionBlack"}));
        EXPECT_EQ(texts["accuracy"], QString::number(level));
        EXPECT_EQ(texts["BlackRevs"], "0");
        EXPECT_EQ(texts["positionBlack"], "100");
        EXPECT_EQ(texts["equationBlack"], field);
        EXPECT_EQ(points, records);
        // On a surface every record has a z, the header included; on the flat graphs none has.
        EXPECT_EQ(depths, mode == GraphMode::Space ? records : 0);
    }
}

TEST(Saving, ARowNamesWhatItReopens) {
    // The row names what was last entered, not what is in the field: "+1" typed after the line
    // break is left out, a sum is named by its result, and input never entered gives an empty
    // name. An equation that cannot be read is still named.
    const struct {
        const char* typed;
        const char* named;
    } cases[] = {{"Y=X^2\n+1", "Y=X^2"}, {"Y=(X\n", "Y=(X"}, {"2+3\n", "5"}, {"1/0\n", "1/0"}, {"X+1", ""}};
    User user;
    int row = 2;
    for (const auto& [typed, named] : cases) {
        user.use(at::kClear);
        user.type(typed);
        user.tapAt(at::kSave);
        // Empties the field, so that what it holds afterwards can only come from the reopened row.
        user.use(at::kClear);
        EXPECT_EQ(listed(user, at::kDeviceList).last(), named);
        pickRow(user, at::kDeviceList, row++);
        EXPECT_EQ(user.state()["field"], named);
    }
}

TEST(Saving, TwoCalculatorsShareTheirGraphs) {
    const QTemporaryDir data;
    User first({.dataDir = data.path()});
    User second({.dataDir = data.path()});
    const auto save = [](User& user, const char* equation) {
        user.enter(equation);
        user.use(at::kSave);
    };
    save(first, "X=1");
    save(second, "X=2");
    save(first, "X=3");
    // Makes the second calculator write its settings after the first has saved X=3, which must not
    // put back its own older list.
    second.pickLanguage("French");
    second.use(at::kLanguageTick);
    EXPECT_EQ(listed(second, at::kDeviceList).mid(2), (QStringList{"X=1", "X=2", "X=3"}));

    // Emptying a list takes the rows that it showed, and no others.
    second.use(at::kDeviceList);
    second.tapAt(at::kListDelete);
    // Saved while the other calculator's list is open and already marked for emptying, so this row
    // was not among those it showed.
    save(first, "X=4");
    second.use(at::kListBack);
    EXPECT_EQ(listed(first, at::kDeviceList), QStringList{"X=4"});
    // The first calculator has saved since the language was chosen, and must not have written its
    // own over it.
    EXPECT_EQ(storedSettings(data)["Language"], "French");
}

TEST(Saving, TwoProgramsThatSaveAtOnceLoseNothing) {
    constexpr int kSaves = 20;
    const QTemporaryDir data;
    QProcess programs[2];
    for (QProcess& program : programs) startSaving(program, data, kSaves);
    for (QProcess& program : programs) ASSERT_TRUE(program.waitForFinished(-1));
    // The two examples and every save of both programs. A program that wrote back a list it had
    // read too early would drop some of the other's.
    EXPECT_EQ(storedSettings(data)["xmlArray"].toArray().size(), 2 + 2 * kSaves);
}

TEST(Saving, ThePrecisionAlongZIsZeroBeforeAnySurface) {
    const QTemporaryDir data;
    User user({.dataDir = data.path()});
    user.enter("X=1");
    user.switchMode(GraphMode::Space);
    user.tapAt(at::kSave);
    // Entry 2 is the graph just saved, after the two examples.
    EXPECT_TRUE(storedSettings(data)["xmlArray"][2]["data"].toString().contains("<errorZBlack>0<"));
}

TEST(Saving, TheStripShowsWhatFailed) {
    const QTemporaryDir data;
    User user({.dataDir = data.path()});
    EXPECT_EQ(saveAndReadTicks(user), std::pair(false, true));
    // The failed upload adds nothing to the uploaded list, which keeps its two examples.
    EXPECT_EQ(storedSettings(data)["xmlArray2"].toArray().size(), 2);

    QFile::remove(settingsFile(data));
    // A folder in the place of the settings file cannot be written as a file, so now the storing
    // fails as well.
    QDir().mkdir(settingsFile(data));
    EXPECT_EQ(saveAndReadTicks(user), std::pair(false, false));
}

TEST(Saving, AGraphThatCouldNotBeStoredIsNotListed) {
    const RunningServer server;
    const QTemporaryDir data;
    // A file where the data folder should be.
    QFile plain(data.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    User user(servedBy(server, {.dataDir = plain.fileName()}));
    user.enter("X^2+Y^2=4");
    // The upload succeeds by itself, but its row is kept in the same settings, so neither list may
    // gain one.
    EXPECT_EQ(saveAndReadTicks(user), std::pair(true, false));
    const QStringList examples{"X^2+Y^2+3X-2Y=0", "(X/2)^3=Y^2+Z^2+X/1.5"};
    EXPECT_EQ(listed(user, at::kDeviceList), examples);
    EXPECT_EQ(listed(user, at::kUploadedList), examples);

    // Nor is an emptying that could not be stored taken for done.
    user.use(at::kDeviceList);
    user.tapAt(at::kListDelete);
    user.use(at::kListBack);
    EXPECT_EQ(listed(user, at::kDeviceList), examples);
}

TEST(Saving, ATapOnTheTopOfTheFirstRowOpensItAndTheArrowAnswersAboveAndBesideIt) {
    const RunningServer server;
    User user(servedBy(server));
    user.enter("X=1");
    // Just below the bar and under the arrow: on the border of the first row, and on its stamp.
    std::vector<QPointF> firstRowTop;
    for (const QPointF list : {at::kDeviceList, at::kUploadedList}) {
        // Below the arrow and beside it, in the bar.
        for (const QPointF nearTheArrow : {QPointF(100, 110), QPointF(190, 60)}) {
            // Opened anew each time, because a tap that the arrow answers closes the list.
            user.use(list);
            user.use(nearTheArrow);
            EXPECT_EQ(user.state()["panel"], 0);
        }
        user.use(list);
        std::vector<ShownText> rows = user.texts();
        std::erase_if(rows, [](const ShownText& text) { return !text.text.contains('\n'); });
        const auto first = std::ranges::min_element(rows, {}, [](const ShownText& row) { return row.box.top(); });
        ASSERT_NE(first, rows.end());
        EXPECT_EQ(first->text.section('\n', 1), "X^2+Y^2+3X-2Y=0");
        // Measured from the row itself, 2 and 17 below its top. The places are used again further
        // down for the list of languages.
        firstRowTop = {{100, first->box.top() + 2}, {100, first->box.top() + 17}};
        user.use(at::kListBack);
        for (const QPointF place : firstRowTop) {
            SCOPED_TRACE(place.y());
            // Empties the field, so that the second tap on the same row has to fill it again.
            user.use(at::kClear);
            const QJsonArray openedBefore = user.state()["opened"].toArray();
            user.use(list);
            user.tap(place);
            user.frames(User::kSettleFrames);
            EXPECT_EQ(user.state()["panel"], 0);
            // A graph of the device is drawn again; an upload is shown at its address.
            const QJsonArray opened = user.state()["opened"].toArray();
            if (list == at::kDeviceList) {
                EXPECT_EQ(user.state()["field"], "X^2+Y^2+3X-2Y=0");
                EXPECT_EQ(opened, openedBefore);
            } else {
                ASSERT_EQ(opened.size(), openedBefore.size() + 1);
                EXPECT_TRUE(QUrl(opened.last().toString()).fileName().endsWith("_X^2+Y^2+3X-2Y=0.xml"));
            }
        }
    }
    // One for each of the two places tapped in the uploaded list; the device's list adds none.
    EXPECT_EQ(user.state()["opened"].toArray().size(), 2);
    // The list of languages has the same bar over its first cell, English, which asks to be confirmed; the cross
    // takes the question back.
    user.use(at::kLanguages);
    for (const QPointF place : firstRowTop) {
        SCOPED_TRACE(place.y());
        user.tap(place);
        user.frames(User::kSettleFrames);
        EXPECT_EQ(user.state()["panel"], 1);
        EXPECT_TRUE(user.sees("You Have Chosen English As A Default Language"));
        user.use(at::kLanguageCross);
        ASSERT_FALSE(user.sees("You Have Chosen English As A Default Language"));
    }
}

TEST(Saving, TooLongAReplyFailsTheUpload) {
    const RunningServer server;
    // A reply of exactly the largest size still counts as a success, and one character more makes
    // the upload fail.
    for (const std::string excess : {"", "!"}) {
        const CannedServer talkative(server, 200, kMaxUploadReplySize, excess);
        User user(talkative.options());
        EXPECT_EQ(saveAndReadTicks(user), std::pair(excess.empty(), true));
    }
}

TEST(Saving, AListIsEmptiedWhenItClosesUnlessThatIsUndone) {
    const QTemporaryDir data;
    // The undone emptying has to come first: after the other one, the next round would find no row
    // to pick.
    for (const int taps : {2, 1}) {
        User user({.dataDir = data.path()});
        pickRow(user, at::kDeviceList, 1);
        EXPECT_EQ(user.state()["field"], "(X/2)^3=Y^2+Z^2+X/1.5");
        EXPECT_EQ(user.shared().view.zoom, 141.42135623730945);
        user.use(at::kDeviceList);
        for (int tap = 0; tap < taps; ++tap) user.tapAt(at::kListDelete);
        user.use(at::kListBack);
    }
    User user({.dataDir = data.path()});
    EXPECT_EQ(listed(user, at::kDeviceList).size(), 0);
    // Emptying the device's list leaves the uploaded one as it was.
    EXPECT_EQ(listed(user, at::kUploadedList).size(), 2);
}

TEST(Saving, SwipingOrScrollingAListPicksNoRowAndADragThatMovesNothingPicksTheRowThatItStaysOn) {
    User user;
    const QStringList rows = listed(user, at::kDeviceList);
    user.enter("X+Y=1");
    // The window shows the first row and a part of the second, so the list can scroll.
    user.resize({1000, 300});
    user.use(at::kDeviceList);
    const auto firstRowTop = [&user] {
        const std::vector<ShownText> shown = user.texts();
        return std::ranges::find_if(shown, [](const ShownText& each) { return each.text.contains('\n'); })->box.top();
    };
    const double top = firstRowTop();
    user.drag({300, 240}, {0, -80});
    user.frames(User::kSettleFrames);
    EXPECT_LT(firstRowTop(), top);
    // A sideways swipe that starts on a row closes the list without opening that row, so the field
    // keeps its equation.
    user.drag({650, 200}, {-250, 0});
    user.frames(User::kSettleFrames);
    EXPECT_EQ(user.state()["panel"], 0);
    EXPECT_EQ(user.state()["field"], "X+Y=1");

    // At its top the list cannot follow a finger down, which taps the first row.
    user.use(at::kDeviceList);
    // The finger goes from 130 to 210, which is all within the first row, from 118 to 226.
    user.drag({300, 130}, {0, 80});
    user.frames(User::kSettleFrames);
    EXPECT_EQ(user.state()["panel"], 0);
    EXPECT_EQ(user.state()["field"], QString(rows.first()).remove(QChar(0x20)));
}

TEST(Saving, AGraphThatTheServerStillOwesIsSavedWithItsEquation) {
    User user;
    user.use(at::kRemoteToggle);
    user.type("Y=X^2\n");
    // Saved without waiting for the network, so no points have come from the server yet and the
    // document must take the equation from what was entered.
    user.tapAt(at::kSave);
    EXPECT_EQ(readDocument(user.app().services.savedGraphs.deviceGraphs.readEntries().back().data)->equation, "Y=X^2");
}

TEST(Saving, AKillWhileSavingLosesNoEarlierGraph) {
    const QTemporaryDir data;
    qsizetype saved = 2;
    // Each round goes on with the same folder and is killed one save later than the round before.
    for (int round = 0; round < 5; ++round) {
        QProcess program;
        // Far more saves than are waited for, so that the program is still busy saving when it is
        // killed.
        startSaving(program, data, 3000);
        for (int answers = 0; answers < 4 + round; ++answers) {
            while (!program.canReadLine()) ASSERT_TRUE(program.waitForReadyRead());
            program.readLine();
        }
        program.kill();
        program.waitForFinished();
        const qsizetype stored = storedSettings(data)["xmlArray"].toArray().size();
        // The first answer belongs to the frames command, so 4 + round answers stand for 3 + round
        // finished saves. More may be stored, as the program runs on until the kill.
        EXPECT_GE(stored, saved + 3 + round);
        saved = stored;
    }
}

}  // namespace
}  // namespace qx
