#include "app/scenario.h"
#include "support/running_server.h"
#include "support/served.h"

namespace qx {
namespace {

/// The error box and the two notices share one frame: 260 × 140 units at scale 3.4 with its top left corner at
/// (60, 250), and a sheet inset by 10 units that holds everything else.
constexpr double kBoxScale = 3.4;
constexpr QRectF kFrame(60, 250, 260 * kBoxScale, 140 * kBoxScale);

constexpr QRectF inSheet(double x, double y, double width, double height) {
    return {kFrame.x() + (10 + x) * kBoxScale, kFrame.y() + (10 + y) * kBoxScale, width * kBoxScale,
            height * kBoxScale};
}

constexpr QRectF kMessage = inSheet(20, 12, 200, 57);
constexpr QRectF kCalculusMessage = inSheet(10, 12, 220, 57);
constexpr QRectF kTickBox = inSheet(20, 97, 15, 15);
constexpr QRectF kTickLabel = inSheet(35, 97, 205, 15);
/// The face of Close, 190 × 62 units at scale 0.4, and its caption 5 units down from its top.
constexpr QRectF kCloseButton = inSheet(84, 70, 190 * 0.4, 62 * 0.4);
constexpr QRectF kCloseCaption = inSheet(84 + 10 * 0.4, 70 + 5 * 0.4, 170 * 0.4, 55 * 0.4);
/// Between the frame's outline and the sheet; and on the sheet, left of Close.
constexpr QPointF kOnFrame(77, 480);
constexpr QPointF kOnSheet(130, 560);

constexpr QRgb kFrameBlue = 0x005B9F;
constexpr QRgb kSheetColour = 0xE9FFFF;

enum class Ink { Black, Blue };

bool isBlackInk(const QColor& colour) {
    return std::max({colour.red(), colour.green(), colour.blue()}) < 100;
}

/// Blue letters on the pale sheet keep their blue at every shade; black ones lose it.
bool isBlueInk(const QColor& colour) {
    return colour.blue() > 200 && colour.red() < 100 && colour.green() < 100;
}

/// The letters that a rectangle of the page shows: how many pixels of each ink, and where those of `ink` lie.
struct Letters {
    int black = 0;
    int blue = 0;
    QRectF bounds;
};

Letters lettersIn(User& user, QRectF area, Ink ink) {
    const QImage picture = user.picture(area);
    const double scale = area.width() / picture.width();
    Letters letters;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            const bool black = isBlackInk(colour);
            const bool blue = isBlueInk(colour);
            letters.black += black ? 1 : 0;
            letters.blue += blue ? 1 : 0;
            if (ink == Ink::Black ? black : blue) {
                letters.bounds |= QRectF(area.topLeft() + QPointF(x, y) * scale, QSizeF(scale, scale));
            }
        }
    }
    return letters;
}

/// Where a text on show lies on the page.
QRectF placeOf(const User& user, const QString& text) {
    return user.app().ui.page.toWindow().inverted().mapRect(user.shownText(text).box);
}

/// The texts in a rectangle of the topmost box, from the top down.
QStringList textsOnBox(User& user, QRectF area) {
    const Node* sheet = user.stage().root().nodeAt(user.inWindow(kOnSheet));
    const auto onSheet = [sheet](const Node* node) {
        while (node && node != sheet) node = node->parent();
        return node != nullptr;
    };
    const QRectF inWindow(user.inWindow(area.topLeft()), user.inWindow(area.bottomRight()));
    QStringList texts;
    for (const ShownText& shown : user.texts()) {
        if (inWindow.contains(shown.box.center()) && onSheet(shown.field)) texts << shown.text;
    }
    return texts;
}

bool showsBox(User& user) {
    return alike(user.colourAt(kOnFrame), kFrameBlue, 7) && alike(user.colourAt(kOnSheet), kSheetColour, 7);
}

LanguageFile fileOf(const char* folder) {
    const auto row =
        std::ranges::find_if(languageTable(), [&](const Language& each) { return QString(each.folder) == folder; });
    return readLanguageFile(*row);
}

/// What a person reads in a box: its message alone in its field, whole, in one ink and centred, and Close below it.
void expectMessage(User& user, const QString& message, Ink ink, const LanguageFile& file, QRectF field = kMessage) {
    ASSERT_FALSE(message.isEmpty());
    EXPECT_TRUE(showsBox(user));
    EXPECT_EQ(textsOnBox(user, field), QStringList{message});
    const QRectF place = placeOf(user, message);
    EXPECT_NEAR(place.x(), field.x(), 0.5);
    EXPECT_NEAR(place.y(), field.y(), 0.5);
    EXPECT_NEAR(place.width(), field.width(), 0.5);
    EXPECT_NEAR(place.height(), field.height(), 0.5);

    const Letters letters = lettersIn(user, field, ink);
    EXPECT_GT(ink == Ink::Black ? letters.black : letters.blue, 300);
    EXPECT_EQ(ink == Ink::Black ? letters.blue : letters.black, 0);
    EXPECT_NEAR(letters.bounds.center().x(), field.center().x(), 12);
    EXPECT_LT(letters.bounds.top(), field.top() + 40);

    EXPECT_EQ(textsOnBox(user, kCloseButton), QStringList{file["closee"]});
    EXPECT_TRUE(placeOf(user, file["closee"]).contains(kCloseCaption.center()));
}

/// Fixed in every language.
const QString kEmptyBase = "Logarithms require base number:  eg.  log[2]4  ";

struct Refused {
    GraphMode mode;
    /// Keyed in through the keypad; in mode y= what follows "Y=".
    const char* keys;
    /// The key of the message in the language files.
    const char* message;
    Ink ink;
};

/// One equation for each refusal of the notation and of a plain calculation. The empty base of a logarithm, which
/// the keypad alone cannot write, follows them.
const Refused kRefusals[] = {
    {GraphMode::Plane, "X=Y=1", "errorText4", Ink::Black},
    // Reading stops at an operator without its operand, but a second "=" read before it still wins.
    {GraphMode::Plane, "X=Y=2+", "errorText4", Ink::Black},
    {GraphMode::Plane, "X+=Y=2", "errorText17", Ink::Black},
    {GraphMode::Plane, "Y=(X", "errorText6", Ink::Black},
    {GraphMode::Plane, "Y=X)+(1", "errorText", Ink::Black},
    {GraphMode::Plane, "Y=|X", "errorText7", Ink::Black},
    {GraphMode::Plane, "Y=cos-X", "errorText8", Ink::Black},
    {GraphMode::Plane, "Y=|csc|", "errorText8", Ink::Blue},
    {GraphMode::Function, "-sinX", "errorText8", Ink::Black},
    {GraphMode::Function, "log[10]sinX", "errorText14", Ink::Black},
    {GraphMode::Function, "Ine", "errorText15", Ink::Black},
    {GraphMode::Function, "sine", "errorText16", Ink::Black},
    {GraphMode::Plane, "Y=X+", "errorText17", Ink::Black},
    {GraphMode::Plane, "Y=*X", "errorText17", Ink::Blue},
    {GraphMode::Plane, "Y=X^-2", "errorText18", Ink::Black},
    {GraphMode::Plane, "=5", "errorText", Ink::Blue},
    {GraphMode::Plane, "=X", "errorText3", Ink::Blue},
    {GraphMode::Space, "XYZ=", "errorText3", Ink::Blue},
    {GraphMode::Space, "1/0", "errorText", Ink::Black},
};

/// Keys in "Y=log[]X": the keypad writes a base of 10, which the keyboard then deletes.
void keyInEmptyBase(User& user) {
    user.switchMode(GraphMode::Function);
    user.keyIn("log");
    user.key(Qt::Key_Left);
    user.type("\b\b");
    user.key(Qt::Key_End);
    user.keyIn("X");
    ASSERT_EQ(user.state()["field"], "Y=log[]X");
    user.pressEnter();
    user.frames(User::kSettleFrames);
}

struct Refusals : testing::TestWithParam<const char*> {};

TEST_P(Refusals, EachSaysItsOwnMessageInItsOwnInk) {
    const LanguageFile file = fileOf(GetParam());
    User user({}, GetParam());
    for (const auto& [mode, keys, message, ink] : kRefusals) {
        SCOPED_TRACE(keys);
        user.switchMode(mode);
        user.enter(keys);
        expectMessage(user, file[message], ink, file);
        EXPECT_EQ(user.state()["field"], mode == GraphMode::Function ? QString("Y=") + keys : QString(keys));
    }
    SCOPED_TRACE("log[]");
    keyInEmptyBase(user);
    expectMessage(user, kEmptyBase, Ink::Black, file);
}

// Arabic runs from right to left, and German has texts of other lengths.
INSTANTIATE_TEST_SUITE_P(Languages, Refusals, testing::Values("en", "de", "ar"));

/// The failures of the engines, which switch the device to its fallback engines for good.
TEST(Refusals, AFailedEvaluationShowsTheFormOfItsMode) {
    const LanguageFile file = fileOf("fr");
    User user({}, "fr");
    const Refused failures[] = {
        {GraphMode::Function, "XDeg", "errorText2", Ink::Black},
        {GraphMode::Plane, "XDeg=Y", "errorText3", Ink::Black},
        {GraphMode::Space, "Z=XDeg", "errorText3", Ink::Black},
        // Once the fallback engines serve, an empty side is told in black.
        {GraphMode::Plane, "=X", "errorText3", Ink::Black},
    };
    for (const auto& [mode, keys, message, ink] : failures) {
        SCOPED_TRACE(keys);
        user.switchMode(mode);
        user.enter(keys);
        expectMessage(user, file[message], ink, file);
    }
    // With the server chosen it is blue again, and black once the fallback engines are back.
    for (const Ink ink : {Ink::Blue, Ink::Black}) {
        user.tapAt(at::kNoticeClose);
        user.use(at::kRemoteToggle);
        user.enter("=X");
        expectMessage(user, file["errorText3"], ink, file);
    }
}

TEST(Refusals, TheServersEngineFailsAsTheDevicesDoes) {
    const RunningServer server;
    const LanguageFile file = fileOf("es");
    User user(servedBy(server), "es");
    user.use(at::kRemoteToggle);
    for (const auto& [mode, keys] : {std::pair{GraphMode::Plane, "XDeg=Y"}, {GraphMode::Space, "Z=XDeg"}}) {
        SCOPED_TRACE(keys);
        user.switchMode(mode);
        user.enter(keys);
        user.network();
        user.frames(1);
        expectMessage(user, file["errorText3"], Ink::Black, file);
    }
}

/// A tick in a notice's box: letters inside its border.
bool isTicked(User& user) {
    return lettersIn(user, kTickBox.adjusted(8, 8, -8, -8), Ink::Black).black > 20;
}

/// A notice as a person reads it: its message and Close as in the error box, and its tick box with the label.
void expectNotice(User& user, const QString& message, QRectF field, bool ticked, const LanguageFile& file) {
    expectMessage(user, message, Ink::Black, file, field);
    EXPECT_EQ(textsOnBox(user, kTickLabel), QStringList{file["crossText2a"]});
    EXPECT_NEAR(placeOf(user, file["crossText2a"]).left(), kTickLabel.left(), 0.5);
    EXPECT_GT(lettersIn(user, kTickLabel, Ink::Black).black, 50);
    // The border of the tick box.
    EXPECT_GT(lettersIn(user, kTickBox, Ink::Black).black, 100);
    EXPECT_EQ(isTicked(user), ticked);
}

TEST(Notices, TheImaginaryNoticeComesBackUntilItIsClosedWithItsBoxTicked) {
    const LanguageFile file = fileOf("it");
    const QString notice = file["imagTextz"];
    const QTemporaryDir data;
    {
        User user({.dataDir = data.path()}, "it");
        user.enter("Y=X^.5");
        expectNotice(user, notice, kMessage, false, file);
        user.tapAt(at::kNoticeClose);
        EXPECT_FALSE(showsBox(user));

        // Every evaluation that meets an imaginary number brings it back. Its label takes no tap.
        user.use(at::kZoomIn);
        expectNotice(user, notice, kMessage, false, file);
        user.tapAt(at::kNoticeTick);
        user.tapAt(kTickLabel.center());
        EXPECT_TRUE(isTicked(user));
        user.tapAt(at::kNoticeTick);
        EXPECT_FALSE(isTicked(user));
        user.tapAt(at::kNoticeClose);
        EXPECT_EQ(storedSettings(data)["imagShow"], 0);

        // A tick outlasts Clear, which hides the notice, and counts at the next Close.
        user.use(at::kZoomIn);
        user.tapAt(at::kNoticeTick);
        user.use(at::kClear);
        EXPECT_FALSE(showsBox(user));
        EXPECT_EQ(storedSettings(data)["imagShow"], 0);
        user.enter("Y=X^.5");
        expectNotice(user, notice, kMessage, true, file);
        user.tapAt(at::kNoticeClose);
        EXPECT_EQ(storedSettings(data)["imagShow"], 1);
        user.use(at::kZoomIn);
        EXPECT_FALSE(showsBox(user));
    }
    User user({.dataDir = data.path()}, "it");
    user.enter("Y=X^.5");
    EXPECT_FALSE(finitePoints(user).empty());
    EXPECT_FALSE(showsBox(user));
}

TEST(Notices, AnEvaluationWithoutImaginaryNumbersPutsTheNoticeAway) {
    User user;
    user.enter("Y=X^.5");
    ASSERT_TRUE(showsBox(user));
    // The notice covers the keypad, but not the keyboard.
    user.type("\b\b\b\n");
    user.frames(User::kSettleFrames);
    EXPECT_EQ(user.state()["field"], "Y=X");
    EXPECT_FALSE(showsBox(user));
}

TEST(Notices, AnImaginaryNumberInAFailedRunCoversTheErrorUntilItIsClosed) {
    const LanguageFile file = fileOf("en");
    User user;
    user.enter("(-4)^.5+1");
    expectNotice(user, file["imagTextz"], kMessage, false, file);
    user.tapAt(at::kNoticeClose);
    expectMessage(user, file["errorText"], Ink::Black, file);
    EXPECT_EQ(lettersIn(user, kTickBox, Ink::Black).black, 0);
}

/// Presses a calculus tool of y = f(x), opening their bar first.
void pressTool(User& user, CalculusTool tool) {
    const QPointF first(189, 1053);
    if (user.sees("∫y'")) user.tapAt(first);
    user.use(first + QPointF(90 * static_cast<int>(tool), 0));
}

TEST(Notices, TheCalculusNoticeComesWithTheFirstToolOfEachRunUntilItIsSwitchedOff) {
    // The notice covers the keypad, and only an English device types.
    const LanguageFile file = fileOf("en");
    const QString notice = file["imagText2"];
    const QTemporaryDir data;
    const auto startWithAParabola = [&] {
        auto user = std::make_unique<User>(Options{.dataDir = data.path()});
        user->switchMode(GraphMode::Function);
        user->enter("X^2");
        return user;
    };
    {
        const auto user = startWithAParabola();
        pressTool(*user, CalculusTool::DerivativeOfY);
        expectNotice(*user, notice, kCalculusMessage, false, file);
        // Nothing but its Close puts it away. It covers the keypad, so the keyboard types.
        user->key(Qt::Key_A, Qt::ControlModifier);
        user->type("X^3\n");
        user->frames(User::kSettleFrames);
        ASSERT_EQ(user->state()["field"], "Y=X^3");
        user->use(at::kClear);
        user->switchMode(GraphMode::Plane);
        expectNotice(*user, notice, kCalculusMessage, false, file);

        // A refusal lies in front of it until it is closed.
        user->type("=5\n");
        user->frames(User::kSettleFrames);
        expectMessage(*user, file["errorText"], Ink::Blue, file);
        user->tapAt(at::kNoticeClose);
        expectNotice(*user, notice, kCalculusMessage, false, file);
        user->tapAt(at::kNoticeClose);
        EXPECT_FALSE(showsBox(*user));

        user->switchMode(GraphMode::Function);
        user->enter("X^2");
        pressTool(*user, CalculusTool::IntegralOfY);
        EXPECT_FALSE(showsBox(*user));
    }
    {
        const auto user = startWithAParabola();
        pressTool(*user, CalculusTool::IntegralOfX);
        expectNotice(*user, notice, kCalculusMessage, false, file);
        user->tapAt(at::kNoticeTick);
        expectNotice(*user, notice, kCalculusMessage, true, file);
        user->tapAt(at::kNoticeClose);
        EXPECT_EQ(storedSettings(data)["calcShow"], 1);
    }
    const auto user = startWithAParabola();
    pressTool(*user, CalculusTool::DerivativeOfY);
    EXPECT_FALSE(showsBox(*user));
}

/// Presses Close and lets it go off its face: it dims meanwhile, or not, and looks as before after.
void expectCloseFeedback(User& user, bool dims) {
    const QImage resting = user.picture(kCloseButton);
    user.press(user.inWindow(at::kNoticeClose));
    EXPECT_EQ(user.picture(kCloseButton) != resting, dims);
    user.release({-1, -1});
    EXPECT_TRUE(user.picture(kCloseButton) == resting);
    EXPECT_TRUE(showsBox(user));
}

TEST(Notices, EachCloseDimsWhilePressedUnlessTheCalculatorIsBusyAndClosesAllTheSame) {
    const RunningServer server;
    User user(servedBy(server));
    for (const char* shown : {"=5", "Y=X^.5"}) {
        SCOPED_TRACE(shown);
        user.enter(shown);
        expectCloseFeedback(user, true);
        user.tapAt(at::kNoticeClose);
        EXPECT_FALSE(showsBox(user));
    }
    user.switchMode(GraphMode::Function);
    user.enter("X^2");
    pressTool(user, CalculusTool::DerivativeOfY);
    expectCloseFeedback(user, true);

    // While the server is asked, the page holds still, but the notice still goes.
    user.switchMode(GraphMode::Plane);
    user.use(at::kRemoteToggle);
    user.type("X=Y\n");
    ASSERT_EQ(user.state()["moving"], true);
    expectCloseFeedback(user, false);
    user.tapAt(at::kNoticeClose);
    EXPECT_FALSE(showsBox(user));
    user.network();
}

/// Opens the keypad and presses a key at its edge, which the box leaves free.
void pressEdgeOf(User& user, const QString& caption, bool right) {
    user.openKeypad();
    const QRectF key = user.shownText(caption).box;
    user.tap({right ? key.right() - 6 : key.left() + 6, key.center().y()});
    user.frames(User::kSettleFrames);
}

TEST(Refusals, TheBoxGoesWithTheNextEditClearOrModeAndStaysForAllElse) {
    using Act = void (*)(User&);
    const struct {
        const char* name;
        Act act;
        bool stays;
        const char* field;
        /// The refused equation is dropped with its view and level.
        bool startsAfresh;
    } cases[] = {
        {"Close", [](User& user) { user.tapAt(at::kNoticeClose); }, false, "Y=|csc|", false},
        {"a key",
         [](User& user) {
             pressEdgeOf(user, "3", true);
             user.keyIn("4");
         },
         false, "34", true},
        {"a key on the left", [](User& user) { pressEdgeOf(user, "π", false); }, false, "π", true},
        {"a typed key", [](User& user) { user.type("2"); }, false, "Y=|csc|2", false},
        {"Clear", [](User& user) { user.use(at::kClear); }, false, "", true},
        {"a mode switch", [](User& user) { user.switchMode(GraphMode::Space); }, false, "", true},
        {"a reopened graph",
         [](User& user) {
             user.use(at::kDeviceList);
             for (const ShownText& shown : user.texts()) {
                 if (shown.text.endsWith("\nX=3")) user.tap(shown.box.center());
             }
             user.frames(User::kSettleFrames);
         },
         false, "X=3", true},
        {"a panel",
         [](User& user) {
             user.use(at::kAbout);
             user.use(at::kHelpClose);
         },
         true, "Y=|csc|", false},
        {"Enter", [](User& user) { pressEdgeOf(user, "Enter", true); }, true, "Y=|csc|", false},
    };
    const LanguageFile file = fileOf("en");
    User user;
    user.enter("X=3");
    user.use(at::kSave);
    for (const auto& [name, act, stays, field, startsAfresh] : cases) {
        SCOPED_TRACE(name);
        user.switchMode(GraphMode::Plane);
        user.setLevel(2);
        user.use(at::kZoomIn);
        user.enter("Y=|csc|");
        act(user);
        EXPECT_EQ(showsBox(user), stays);
        if (stays) expectMessage(user, file["errorText8"], Ink::Blue, file);
        EXPECT_EQ(user.state()["field"], field);
        EXPECT_EQ(user.shared().view == ViewState(), startsAfresh);
        EXPECT_EQ(user.shared().accuracy == 5, startsAfresh);
    }
}

TEST(Refusals, AnotherLanguageRetitlesCloseAtOnceAndTheMessageAtTheNextRefusal) {
    const LanguageFile english = fileOf("en");
    const LanguageFile german = fileOf("de");
    User user;
    user.enter("Y=(X");
    user.pickLanguage("German");
    user.use(at::kLanguageTick);
    // Back up the page by its margin, where nothing answers a tap.
    user.use({1, kFrame.top()});
    expectMessage(user, english["errorText6"], Ink::Black, german);
    user.tapAt(at::kNoticeClose);
    user.enter("Y=(X");
    expectMessage(user, german["errorText6"], Ink::Black, german);
}

TEST(Refusals, AKeyPutsAwayTheErrorOfAFailedCalculation) {
    User user;
    user.enter("1/0");
    ASSERT_TRUE(showsBox(user));
    pressEdgeOf(user, "9", true);
    EXPECT_FALSE(showsBox(user));
    EXPECT_TRUE(user.state()["errorBox"].isNull());
}

TEST(Refusals, EachOfSeveralInARowShowsOnlyItsOwnMessage) {
    const struct {
        const char* typed;
        const char* message;
        Ink ink;
    } refusals[] = {
        {"Y=*X", "errorText17", Ink::Blue}, {"Y=X+", "errorText17", Ink::Black}, {"=5", "errorText", Ink::Blue},
        {"1/0", "errorText", Ink::Black},   {"Y=(X", "errorText6", Ink::Black},  {"Y=|X", "errorText7", Ink::Black},
        {"Y=(X", "errorText6", Ink::Black},
    };
    const LanguageFile file = fileOf("en");
    User user;
    // The same message in the same ink looks the same each time, and unlike any other.
    std::vector<std::pair<QString, QImage>> seen;
    for (const auto& [typed, message, ink] : refusals) {
        SCOPED_TRACE(typed);
        user.key(Qt::Key_A, Qt::ControlModifier);
        user.type(QString(typed) + "\n");
        user.frames(User::kSettleFrames);
        expectMessage(user, file[message], ink, file);
        const QString look = QString(message) + (ink == Ink::Blue ? " in blue" : " in black");
        const QImage picture = user.picture(kMessage);
        for (const auto& [before, earlier] : seen) {
            EXPECT_EQ(picture == earlier, look == before) << before.toStdString();
        }
        seen.emplace_back(look, picture);
    }
    user.key(Qt::Key_A, Qt::ControlModifier);
    user.type("Y=X\n");
    user.frames(User::kSettleFrames);
    EXPECT_FALSE(showsBox(user));
    EXPECT_FALSE(finitePoints(user).empty());
}

/// Whether the triangle stands at the left end of the field, in its yellow with its orange edge.
bool showsWarning(User& user) {
    const QRectF mark(0, 200, 56, 48);
    const int yellow = countIn(user, mark, [](const QColor& colour) {
        return colour.red() > 240 && colour.green() > 240 && colour.blue() > 120 && colour.blue() < 180;
    });
    const int orange = countIn(user, mark, [](const QColor& colour) {
        return colour.red() > 240 && colour.green() > 130 && colour.green() < 175 && colour.blue() < 60;
    });
    return yellow > 300 && orange > 40;
}

TEST(Refusals, TheWarningIsAQuickCheckAndEntersRefusalCounts) {
    const struct {
        const char* keys;
        bool warns;
        bool refused;
    } cases[] = {
        {"sin(", true, true},
        {"sin(X)", false, false},
        {"Y=X+", true, true},
        {"Y=|X|+1", true, true},
        {"Y=|X|", false, false},
        // Enter draws what the quick check marks, and refuses what it misses.
        {"sin|X|", true, false},
        {"Y=X)+(1", false, true},
        {"=X", false, true},
    };
    User user;
    for (const auto& [keys, warns, refused] : cases) {
        SCOPED_TRACE(keys);
        user.switchMode(GraphMode::Plane);
        user.keyIn(keys);
        EXPECT_EQ(showsWarning(user), warns);
        EXPECT_EQ(user.state()["warning"], warns);
        user.pressEnter();
        user.frames(User::kSettleFrames);
        EXPECT_EQ(showsBox(user), refused);
        EXPECT_EQ(finitePoints(user).empty(), refused);
        EXPECT_EQ(showsWarning(user), warns);
    }
}

}  // namespace
}  // namespace qx
