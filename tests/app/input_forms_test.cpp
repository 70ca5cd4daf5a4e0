// The other forms in which users give the same input: the keys of the number block, device languages with a region,
// options written with an equals sign or a trailing slash, and a start without a size.

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include "app/scenario.h"
#include "platform/window.h"

namespace qx {
namespace {

/// What a calculator of its own answered: its status, its output, the answer to each command and its error output.
struct Drive {
    // Stays -1 when the program doesn't finish in time, so a check for status 0 or 2 fails then as
    // well.
    int status = -1;
    QString output;
    // One entry for each line of output that isn't empty, in order. A line that isn't a JSON
    // object still adds an entry, an empty one.
    std::vector<QJsonObject> answers;
    QString errors;
};

// Runs the driver as a process of its own with all the commands on its standard input, one a line,
// and collects what it wrote once it has ended. After two minutes without an end the result keeps
// its defaults.
Drive drive(const QStringList& options, const QStringList& commands) {
    QProcess program;
    program.start(QUORBITANIX_DRIVE, options);
    program.write(commands.join('\n').toUtf8() + '\n');
    // The program sees the end of its input only once this channel is closed; one that reads to
    // the end would otherwise wait until the time runs out.
    program.closeWriteChannel();
    Drive drive;
    if (!program.waitForFinished(120'000)) return drive;
    drive.status = program.exitCode();
    drive.output = QString::fromUtf8(program.readAllStandardOutput());
    for (const QString& line : drive.output.split('\n', Qt::SkipEmptyParts))
        drive.answers.push_back(QJsonDocument::fromJson(line.toUtf8()).object());
    drive.errors = QString::fromUtf8(program.readAllStandardError());
    return drive;
}

// Writes a place as a command of the driver: (500, 2700) becomes "tap 500 2700".
QString tapping(QPointF place) {
    return QString("tap %1 %2").arg(place.x()).arg(place.y());
}

TEST(InputForms, TheEnterOfTheNumberBlockEvaluatesAsReturnDoes) {
    // The number block's digit and operator give their characters, with the modifier that marks them.
    const auto enterWith = [](User& user, Qt::Key enter, Qt::KeyboardModifiers modifiers) {
        user.type("X^2");
        user.key(Qt::Key_Plus, Qt::KeypadModifier, "+");
        user.type("Y^2=");
        user.key(Qt::Key_8, Qt::KeypadModifier, "8");
        user.key(enter, modifiers, "\r");
        user.frames(User::kSettleFrames);
    };
    User byReturn;
    enterWith(byReturn, Qt::Key_Return, {});
    // Without points here, the comparison below would hold for two empty graphs too.
    ASSERT_GT(finitePoints(byReturn).size(), 100);
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::KeypadModifier), Qt::KeyboardModifiers()}) {
        User user;
        enterWith(user, Qt::Key_Enter, modifiers);
        // The field ends at the 8, so the "\r" that comes with the key must not be entered as a
        // character.
        EXPECT_EQ(user.state()["field"], "X^2+Y^2=8");
        EXPECT_TRUE(finitePoints(user) == finitePoints(byReturn));
    }
}

TEST(InputForms, ADeviceLanguageWithARegionSpeaksItsLanguage) {
    // The tags hold more than a language and a country: "es-419" has a number for its region, and
    // "sr-Latn-RS" a script before it. The names must match the program's own spelling, since they
    // are compared with its state and looked up by findLanguage, whose result is dereferenced.
    const struct {
        const char* device;
        const char* language;
    } devices[] = {{"en-US", "English"},     {"en-GB", "English"}, {"en-IN", "English"},  {"pt-BR", "Portugeuse"},
                   {"zh-TW", "ChineseSimp"}, {"fr-CA", "French"},  {"es-419", "Spanish"}, {"sr-Latn-RS", "Serbian"}};
    for (const auto& [device, language] : devices) {
        SCOPED_TRACE(device);
        User user({}, device);
        EXPECT_EQ(user.state()["language"], language);
        EXPECT_TRUE(user.sees(readLanguageFile(*findLanguage(language))["gra552"]));
        // Only an English device types on its keyboard, whatever its region.
        user.type("X=1");
        // The std::string makes this a comparison of the text; two plain pointers would be
        // compared by address.
        EXPECT_EQ(user.state()["field"], language == std::string("English") ? "X=1" : "");
    }
}

TEST(InputForms, AnAddressWithATrailingSlashOpensThePagesAsOneWithout) {
    const QSize wholePage(1000, 3000);
    QPointF article;
    {
        // The window has the size that the driver gets below, so the link lies at the same place
        // there. At 1000 pixels wide, a unit of the page is a pixel.
        User user({.size = wholePage});
        user.use(at::kCalculusHelp);
        article = user.shownText("Read more").box.center();
    }
    // The frames after a tap let the page change before the next tap. "state" comes last, so its
    // answer is the last one.
    const QStringList links = {"frames 160", tapping(at::kPrivacyPolicy), "frames 30", tapping({500, 2700}),
                               "frames 30",  tapping(at::kCalculusHelp),  "frames 30", tapping(article),
                               "state"};
    // A port and a path stay part of the address, and only the slash at the end goes: the third
    // case must open ".../quorbitanix/PolicyFile.html", with a single slash before the file.
    const std::pair<QStringList, QString> cases[] = {
        {{"--site", "https://example.org/", "--encyclopedia", "https://en.wikipedia.org/"}, "https://example.org"},
        {{"--site=https://example.org", "--encyclopedia=https://en.wikipedia.org/"}, "https://example.org"},
        {{"--site=https://example.org:8443/quorbitanix/"}, "https://example.org:8443/quorbitanix"},
    };
    for (const auto& [options, site] : cases) {
        const Drive run = drive(QStringList{"--size", "1000x3000"} + options, links);
        ASSERT_EQ(run.status, 0) << run.errors.toStdString();
        EXPECT_EQ(run.answers.back()["opened"], QJsonArray({site + "/PolicyFile.html", site + "/PolicyUse.html",
                                                            "https://en.wikipedia.org/wiki/Set_(mathematics)"}))
            << options.join(' ').toStdString();
    }
}

TEST(InputForms, ADataFolderWithATrailingSlashIsTheSameFolder) {
    const QTemporaryDir data;
    const Drive saving =
        drive({"--size=1000x3000", "--data-dir=" + data.path() + "/"},
              {"frames 160", "type X=1", "key Num+Enter", "frames 30", tapping(at::kSave), "frames 30"});
    ASSERT_EQ(saving.status, 0) << saving.errors.toStdString();

    // The driver has ended by now, so this user can find the equation only through what was left
    // in the folder, named here without the slash.
    User later({.dataDir = data.path()});
    later.use(at::kDeviceList);
    // The line break before the equation makes it the whole last line of its row: "2X=1" would not
    // match.
    EXPECT_TRUE(std::ranges::any_of(later.texts(), [](const ShownText& row) { return row.text.endsWith("\nX=1"); }));
}

TEST(InputForms, AnOptionWithoutAUsableValueIsRefusedInOneLine) {
    // Each list is one command line. A slash at the end, which the addresses of pages may have, is
    // refused after a host.
    const QStringList refused[] = {{"--eval-host", "127.0.0.1:8443/"},
                                   {"--file-host=example.org/"},
                                   {"--site", "example.org"},
                                   {"--encyclopedia=ftp://example.org"},
                                   {"--size", "1000X2000"},
                                   {"--size=0x100"},
                                   {"--data-dir="},
                                   {"--ca-cert", "no-such-file.pem"},
                                   {"stray"},
                                   {"--colour", "blue"}};
    for (const QStringList& options : refused) {
        const Drive run = drive(options, {"state"});
        EXPECT_EQ(run.status, 2) << options.join(' ').toStdString();
        // A command was sent, so an empty list shows that the program stopped before it answered
        // any.
        EXPECT_TRUE(run.answers.empty());
        EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
    }
    const Drive help = drive({"-h"}, {"state"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.output.contains("--eval-host")) << help.output.toStdString();
}

TEST(InputForms, AStartWithoutASizeShowsAPortraitWindowWithAllTheControls) {
    const QSize size = Window::defaultSize();
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    EXPECT_LE(size.width(), screen.width());
    EXPECT_LE(size.height(), screen.height());
    EXPECT_GT(size.height(), 0.8 * screen.height());
    // The page is 1000 units wide. Its controls end above 1720, where the first button of the menu begins.
    EXPECT_GT(1000.0 * size.height() / size.width(), 1720);

    // The driver has no screen, and takes 1000 x 2000.
    const QTemporaryDir folder;
    const QString shot = folder.filePath("shot.png");
    const Drive run = drive({}, {"frames 160", "shot " + shot});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    // A picture that was never written loads as a null image, whose size is 0 x 0, and fails here.
    EXPECT_EQ(QImage(shot).size(), QSize(1000, 2000));
}

}  // namespace
}  // namespace qx
