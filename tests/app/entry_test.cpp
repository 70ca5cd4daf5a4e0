/*
 * Drives the app through a simulated User and checks how text gets into the field and what it does
 * there: by keypad, device keyboard, clipboard and pointer. It also covers the mode tabs, the
 * accuracy slider and the notices. A test acts in page units, lets frames pass where something
 * moves or fades, and then reads state(), shared() or the pixels drawn. Many loops keep one User
 * for all their cases, so a case can start from what the last one left, and the order of a table
 * can matter.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "app/scenario.h"

namespace qx {
namespace {

// Goes through the real clipboard and overwrites it, so a test that wants to see what a cut or
// copy left there must read it before the next paste.
void paste(User& user, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    user.key(Qt::Key_V, Qt::ControlModifier);
}

void pressKey(User& user, Qt::Key key, int times, Qt::KeyboardModifiers modifiers = {}) {
    for (int done = 0; done < times; ++done) user.key(key, modifiers);
}

/// The controls that show the mode. A dimmed one lets the blue beneath it through.
const struct ModeControl {
    // Serves only to name the control in a failure message.
    const char* name;
    QPointF place;
    // Must leave out at least one mode: the colour test takes the brightest of the three modes as
    // the lit state, and a control dimmed in all of them would have nothing to be compared with.
    std::vector<GraphMode> dimmedIn;
} kModeControls[] = {
    {"tab Y=", {680, 1451}, {GraphMode::Function}},
    {"tab 2D", {680, 1556}, {GraphMode::Plane}},
    {"tab 3D", {680, 1661}, {GraphMode::Space}},
    {"z button", {845, 1234}, {GraphMode::Function, GraphMode::Plane}},
    {"z box", {900, 1160}, {GraphMode::Space}},
    {"key =", {490, 485}, {GraphMode::Function}},
    {"key Y", {580, 565}, {GraphMode::Function}},
    {"key Z", {490, 565}, {GraphMode::Function, GraphMode::Plane}},
    {"key <=", {410, 565}, {GraphMode::Function, GraphMode::Space}},
};

/// The tap at x on the track of the accuracy slider, in its units.
QPointF onTrack(double x) {
    // One unit of the track is 2.5 page units, so onTrack(160) is at x 430. In the difference of
    // two such points the offset of 30 drops out, which leaves a travel that drag() can take.
    return {30 + 2.5 * x, 1505};
}

TEST(Entry, EveryKeyTypesWhatItShows) {
    const QStringList rows[] = {{"log", "csc", "sin", "(", ")", "^", "+", "1", "2", "3"},
                                {"In", "sec", "cos", "|", "ι", "Deg", "-", "4", "5", "6"},
                                {"π", "cot", "tan", ">=", "=", "X", "*", "7", "8", "9"},
                                {"e", "a", "<=", "Z", "Y", "/", ".", "0", "(-1)"}};
    User user;
    user.openKeypad();
    for (const QStringList& row : rows) {
        for (const QString& key : row) {
            // Empties the field before each key, so that the state shows this key's text alone and
            // not a growing row of them.
            user.tapAt({624, 630});
            user.tapText(key);
            // Z means nothing in 2D.
            EXPECT_EQ(user.state()["field"], key == "log" ? "log[10]" : (key == "Z" ? "" : key));
        }
    }
}

TEST(Entry, ArithmeticReplacesTheTextAndKeepsTheMode) {
    User user;
    // 3D is chosen for the sake of the last lines: Z can be typed there but not in 2D, so a Z in
    // the field shows that no calculation changed the mode.
    user.switchMode(GraphMode::Space);
    // The first case needs precedence, as working from left to right would give 20. The second
    // must not show the binary rounding error of 0.1 + 0.2, which is 0.30000000000000004 in
    // doubles.
    const std::pair<const char*, const char*> cases[] = {{"2+3*4", "14"}, {".1+.2", "0.3"}, {"log[10]1000", "3"}};
    for (const auto& [text, value] : cases) {
        user.enter(text);
        EXPECT_EQ(user.state()["field"], value);
    }
    // A calculation without a value leaves the typed text where it is, for the user to correct.
    user.enter("1/0");
    EXPECT_EQ(user.state()["errorBox"], "Error:  Check Input     Refer to Documentation");
    EXPECT_EQ(user.state()["field"], "1/0");
    EXPECT_EQ(user.state()["evaluator"], "local");

    user.tapAt(at::kNoticeClose);
    user.enter("=5");
    user.tapAt(at::kNoticeClose);
    // The refused "=5" is replaced by the next key and not extended to "=5Z".
    user.keyIn("Z");
    EXPECT_EQ(user.state()["mode"], "3D");
    EXPECT_EQ(user.state()["field"], "Z");
}

TEST(Entry, EnterCompletesTheTextAndPicksItsMode) {
    // The same X^2 gets "Y=" from two modes but ends in different ones: 3D gives way to 2D, while
    // y= stays. XY typed in 2D needs a third variable and moves to 3D.
    const struct {
        GraphMode from;
        const char* typed;
        const char* completed;
        const char* mode;
    } cases[] = {{GraphMode::Space, "X^2", "Y=X^2", "2D"},
                 {GraphMode::Plane, "Y^2", "X=Y^2", "2D"},
                 {GraphMode::Plane, "XY", "Z=XY", "3D"},
                 {GraphMode::Function, "X^2", "Y=X^2", "y="}};
    User user;
    for (const auto& each : cases) {
        // Set anew for each case, because Enter may have left another mode: the third case starts
        // in 2D and ends in 3D.
        user.switchMode(each.from);
        user.enter(each.typed);
        EXPECT_EQ(user.state()["field"], each.completed);
        EXPECT_EQ(user.state()["mode"], each.mode);
        // The text alone could be completed without a graph; the points show that the completed
        // equation was evaluated too.
        EXPECT_GT(finitePoints(user).size(), 100U) << each.typed;
    }
}

TEST(Entry, ARefusalKeepsTheTextAndTheNextKeyStartsAfresh) {
    const std::pair<const char*, const char*> cases[] = {
        {"X=Y=1", "Incorrect number of  '='"},
        {"Y=(X", "Incorrect number of  '( )'"},
        {"Y=|X", "Incorrect number of  '|'"},
        {"Y=(cos-X)", "'( )' required"},
        {"Y=|cos-X|", "'( )' required"},
        {"Y=(-sinX)", "'( )' required"},
        {"Y=X+", "Operands cannot be followed by nothing or '='"},
        {"X+Y=", "Equation must be of form:  f() = f()      eg.   X+Y=2        9=X^2+Y^2"}};
    User user;
    for (const auto& [text, message] : cases) {
        user.use(at::kClear);
        // Level 2 and the zoom move accuracy and view off their defaults. Without these steps the
        // last two checks of the loop would hold even if the key after a refusal reset nothing.
        user.setLevel(2);
        user.use(at::kZoomIn);
        user.enter(text);
        EXPECT_EQ(user.state()["errorBox"], message);
        EXPECT_EQ(user.state()["field"], text);

        user.tapAt(at::kNoticeClose);
        EXPECT_TRUE(user.state()["errorBox"].isNull());
        // The 7 replaces the whole refused text, so "Y=(X" becomes "7" and not "Y=(X7", and level
        // and view return to their defaults with it.
        user.keyIn("7");
        EXPECT_EQ(user.state()["field"], "7");
        EXPECT_EQ(user.shared().accuracy, 5);
        EXPECT_EQ(user.shared().view, ViewState());
    }
}

TEST(Entry, KeysFollowTheModeAndTheWarningFollowsTheText) {
    const std::pair<GraphMode, const char*> cases[] = {
        {GraphMode::Function, "Y=X"}, {GraphMode::Plane, "XY=<=>="}, {GraphMode::Space, "XYZ="}};
    User user;
    for (const auto& [mode, typed] : cases) {
        user.switchMode(mode);
        // The same keys go in each time, and the mode drops those it has no use for: y= takes only
        // the X behind its fixed "Y=", 2D leaves out Z, and 3D leaves out the two inequality
        // signs.
        user.keyIn("XYZ=<=>=");
        EXPECT_EQ(user.state()["field"], typed);
    }
    user.switchMode(GraphMode::Function);
    user.use(at::kZoomIn);
    // The open bracket is enough for the warning while typing, before Enter is pressed; the
    // closing one takes it away.
    user.keyIn("sin(");
    EXPECT_EQ(user.state()["warning"], true);
    user.keyIn("X)");
    EXPECT_EQ(user.state()["warning"], false);
    // One press more than the six characters of "sin(X)", so that at least one of them meets the
    // fixed "Y=" and has to leave it alone.
    for (int presses = 0; presses < 7; ++presses) user.tapText("Back");
    EXPECT_EQ(user.state()["field"], "Y=");
    // A tap at the far left aims before the "Y=", yet the 3 must land behind it.
    user.tapAt({20, at::kField.y()});
    user.keyIn("3");
    EXPECT_EQ(user.state()["field"], "Y=3");
}

TEST(Entry, TabsKeysAndButtonsShowTheMode) {
    using enum GraphMode;
    User user;
    for (const auto& [name, place, dimmedIn] : kModeControls) {
        // Red tells lit from dimmed, since the blue that shows through a dimmed control lowers it.
        std::map<GraphMode, int> red;
        for (const GraphMode mode : {Function, Plane, Space}) {
            user.switchMode(mode);
            user.openKeypad();
            red[mode] = qRed(user.colourAt(place));
        }
        const int lit = std::max({red[Function], red[Plane], red[Space]});
        // A mode counts as dimmed when its red is more than 20 below the control's own brightest.
        // For "key Z" that must hold in y= and 2D, and not in 3D.
        for (const auto& [mode, value] : red) EXPECT_EQ(value<lit - 20, std::ranges::count(dimmedIn, mode)> 0) << name;
    }
}

TEST(Entry, QuickTapsOnTheTabsLeaveTheControlsAsTheLastModeSays) {
    using enum GraphMode;
    User user;
    // The reference colours of each mode, taken without any hurry and stored in the order of
    // kModeControls, so that one index serves both.
    std::map<GraphMode, std::vector<QRgb>> settled;
    for (const GraphMode mode : {Function, Plane, Space}) {
        user.switchMode(mode);
        user.openKeypad();
        for (const ModeControl& control : kModeControls) settled[mode].push_back(user.colourAt(control.place));
    }
    // The second tab is tapped while the controls still fade for the first. Each case starts where the last one ended.
    const struct {
        GraphMode first;
        int frames;
        GraphMode then;
    } taps[] = {{Plane, 1, Function}, {Space, 1, Plane}, {Function, 2, Plane}, {Space, 0, Function}};
    for (const auto& [first, frames, then] : taps) {
        user.tapAt(at::tab(first));
        // Sets how far the first fade has come when the second tap arrives; with 0 frames the two
        // taps follow each other directly.
        user.frames(frames);
        user.use(at::tab(then));
        user.openKeypad();
        for (std::size_t index = 0; index < std::size(kModeControls); ++index) {
            EXPECT_EQ(user.colourAt(kModeControls[index].place), settled[then][index])
                << kModeControls[index].name << " after the tab of " << static_cast<int>(first);
        }
    }
}

TEST(Entry, QuickTapsOnTheTabsNeverShowTheLayerOfTheFirst) {
    User user;
    // Refers to a node inside the user's app, so it may not be used after the user is gone.
    const Node& space = user.app().space.layer3D();
    user.tapAt(at::tab(GraphMode::Space));
    user.frames(1);
    user.tapAt(at::tab(GraphMode::Plane));
    // Looks at every single frame, because a layer that flashed up for one of them would be gone
    // again by the time all has settled.
    for (int frame = 0; frame < User::kSettleFrames; ++frame) {
        user.frames(1);
        EXPECT_FALSE(space.visible()) << "frame " << frame;
    }
    EXPECT_TRUE(user.app().plot.layer2D().visible());
    EXPECT_EQ(user.app().plot.layer2D().opacity(), 1);
}

/// The yellow of the warning triangle shows at the lower left corner of the field.
bool showsWarning(User& user) {
    // White is bright in red and green as well; the limit on blue is what keeps it out.
    const auto isMark = [](const QColor& colour) {
        return colour.red() > 230 && colour.green() > 230 && colour.blue() < 200;
    };
    // Asks for more than 100 hits in the corner, so a few stray pixels of that colour do not pass
    // for the triangle.
    return countIn(user, {0, 200, 56, 56}, isMark) > 100;
}

TEST(Entry, AnEmptiedFieldShowsNoWarning) {
    User user;
    // Starting in 2D, the tabs go to 3D, y= and back to 2D, so each tap on a tab is a real change
    // of mode.
    const QPointF emptiers[] = {at::kClear, at::tab(GraphMode::Space), at::tab(GraphMode::Function),
                                at::tab(GraphMode::Plane)};
    for (const QPointF& place : emptiers) {
        // A lone operator is sure to be marked, and the assertion below makes certain that there
        // is a mark to take away.
        user.type("+");
        ASSERT_TRUE(showsWarning(user));
        user.use(place);
        EXPECT_FALSE(showsWarning(user)) << place.x() << ' ' << place.y();
        EXPECT_EQ(user.state()["warning"], false);
    }
}

// The last two results are 0.909... times 10^22 and 10^(-7), written with one digit before the
// point and the power lowered by one: 10^21 and 10^(-8).
TEST(Entry, ANumberThatACalculationWroteIsNeverMarked) {
    // Each text is marked while typed, since a bar right after a function wants brackets.
    const std::pair<const char*, const char*> cases[] = {{"sin|2|", "0.909297426825682"},
                                                         {"cosι0ι", "1"},
                                                         {"(-1)*sin|2|", "-0.909297426825682"},
                                                         {"10^22*sin|2|", "9.09297426825682*10^21"},
                                                         {"1/10^7*sin|2|", "9.09297426825682*10^(-8)"}};
    User user;
    for (const auto& [typed, value] : cases) {
        user.use(at::kClear);
        user.keyIn(typed);
        ASSERT_TRUE(showsWarning(user)) << typed;
        user.pressEnter();
        // The drawn triangle is checked as well as the state, so the picture gets time to settle
        // first.
        user.frames(User::kSettleFrames);
        EXPECT_EQ(user.state()["field"], value);
        EXPECT_EQ(user.state()["warning"], false) << typed;
        EXPECT_FALSE(showsWarning(user)) << typed;
    }

    // A view button works out the typed text again, and the number is again unmarked.
    user.use(at::kPanRight);
    EXPECT_EQ(user.state()["field"], "9.09297426825682*10^(-8)");
    EXPECT_FALSE(showsWarning(user));
    // The next keys are checked as ever.
    user.keyIn("+");
    EXPECT_TRUE(showsWarning(user));
    user.keyIn("1");
    EXPECT_FALSE(showsWarning(user));

    // Without a value no number is written, and the typed text keeps its own verdict.
    user.use(at::kClear);
    user.enter("1/0*sin|2|");
    EXPECT_EQ(user.state()["errorBox"], "Error:  Check Input     Refer to Documentation");
    EXPECT_EQ(user.state()["field"], "1/0*sin|2|");
    EXPECT_TRUE(showsWarning(user));
}

TEST(Entry, TheCaretStaysInSightInALongText) {
    User user;
    // Counts the dark pixels of a strip of the field, be they letters or the caret.
    const auto inkIn = [&](double left, double width) {
        return countIn(user, {left, 170, width, 60}, [](const QColor& colour) { return colour.blue() < 110; });
    };
    user.openKeypad();
    // Nothing is typed yet, so the dark pixels at the left end are those of the caret.
    EXPECT_GT(inkIn(20, 60), 30);
    // 200 dots are more than the field can show, and they leave little ink, so the X that follows
    // stands out clearly in the count at the right end.
    user.type(QString(200, '.'));
    const int before = inkIn(940, 45);
    user.type("X");
    EXPECT_GT(inkIn(940, 45), before + 100);
}

TEST(Entry, AKeyboardTypesOnEnglishDevicesOnly) {
    User english;
    // The letters of "sin" and the space are dropped, x and y become capitals, the backspace takes
    // the 3 away again, and the line break acts as Enter.
    english.type("y=sin x^3\b2\n");
    EXPECT_EQ(english.state()["field"], "Y=X^2");
    EXPECT_FALSE(finitePoints(english).empty());

    // With a panel open the keyboard must not reach the field behind it.
    english.use(at::kAbout);
    english.type("1");
    EXPECT_EQ(english.state()["field"], "Y=X^2");

    User german({}, "de");
    german.openKeypad();
    german.type("1");
    EXPECT_EQ(german.state()["field"], "");
}

TEST(Entry, PointerKeysAndClipboardEditAtTheCaret) {
    User user;
    user.keyIn("sinX+12=Y");
    // Six steps back from the end of "sinX+12=Y" put the caret between "sin" and X. Two presses of
    // Back then remove all three letters, so a function name does not go letter by letter.
    pressKey(user, Qt::Key_Left, 6);
    for (int presses = 0; presses < 2; ++presses) user.tapText("Back");
    EXPECT_EQ(user.state()["field"], "X+12=Y");

    // From the right end of the field to its left end.
    user.drag(at::kField, {-695, 0});
    // The keyboard does not take this letter, and a refused letter must not delete the selection
    // either: the cut that follows still finds the whole text.
    user.type("a");
    user.key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(user.state()["field"], "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "X+12=Y");

    // Backspace makes this "cosX+tanX+sin" and then "cosX+tanX+", and Delete at the start takes
    // "cos" whole. Shift selects "X+", which outlasts the refused "sqrt" and is replaced by the 9,
    // leaving "9tanX+".
    paste(user, "cosX+tanX+sinX");
    user.type("\b");
    user.key(Qt::Key_Backspace);
    user.key(Qt::Key_Home);
    user.key(Qt::Key_Delete);
    pressKey(user, Qt::Key_Right, 2, Qt::ShiftModifier);
    paste(user, "sqrt");
    user.type("9");
    EXPECT_EQ(user.state()["field"], "9tanX+");
    EXPECT_EQ(user.state()["warning"], true);
}

TEST(Entry, NoEditReachesTheStartOfAFunction) {
    using Edit = void (*)(User&);
    // Every edit starts from "Y=X" with the caret at the end, and aims at or past the fixed "Y=".
    const std::pair<Edit, const char*> cases[] = {
        {[](User& user) { user.type("\b\b\b"); }, "Y="},
        {[](User& user) { user.key(Qt::Key_Home), pressKey(user, Qt::Key_Delete, 3); }, "Y="},
        {[](User& user) { pressKey(user, Qt::Key_Left, 3), user.type("2"); }, "Y=2X"},
        {[](User& user) { user.key(Qt::Key_A, Qt::ControlModifier), user.key(Qt::Key_X, Qt::ControlModifier); }, "Y="},
        {[](User& user) { user.key(Qt::Key_A, Qt::ControlModifier), user.type("2"); }, "Y=2"},
        {[](User& user) { user.key(Qt::Key_A, Qt::ControlModifier), paste(user, "Y = X^2"); }, "Y=X^2"},
        {[](User& user) {
             // Runs from x 70 to x 3, across the fixed start; the 2 still lands behind "Y=" and
             // the X is kept.
             user.drag({70, 180}, {-67, 0}), user.keyIn("2");
         },
         "Y=2X"},
    };
    User user;
    for (const auto& [edit, text] : cases) {
        // Has to bring the field back to a bare "Y=", or the X below would be added to the text of
        // the last case.
        user.switchMode(GraphMode::Function);
        user.keyIn("X");
        edit(user);
        EXPECT_EQ(user.state()["field"], text);
    }
}

TEST(Entry, EveryExampleCanBeCopiedAndPastedOnAnyDevice) {
    // Typed characters are not taken on this device, but copy, paste and Enter must work there all
    // the same.
    User user({}, "de");
    user.use(at::kExamples);
    std::vector<ShownText> examples = user.texts();
    std::erase_if(examples,
                  [](const ShownText& shown) { return !shown.field->selectable() || !shown.text.contains('='); });
    // Guards the loop below, which would pass without checking anything if the filter let no
    // example through.
    EXPECT_EQ(examples.size(), 14U);
    for (const ShownText& example : examples) {
        user.tap(example.box.center());
        user.key(Qt::Key_A, Qt::ControlModifier);
        user.key(Qt::Key_C, Qt::ControlModifier);
        user.use(at::kHelpClose);
        // The examples in the right half of the panel are the ones for 3D.
        user.switchMode(example.box.x() > 500 ? GraphMode::Space : GraphMode::Plane);
        user.key(Qt::Key_V, Qt::ControlModifier);
        user.pressEnter();
        // Compares without spaces and in capitals, since the field does not keep the spacing and
        // case of the printed example.
        EXPECT_EQ(user.state()["field"].toString().toUpper(), example.text.simplified().remove(' ').toUpper());
        EXPECT_FALSE(finitePoints(user).empty()) << example.text.toStdString();
        // The boxes were read once, before the loop, so the panel must be open again when the next
        // one is tapped.
        user.use(at::kExamples);
    }
}

TEST(Entry, RepairingARefusedTextDisarmsTheRefusal) {
    for (const bool pasted : {false, true}) {
        User user;
        // Moves the view off its default, so that the last check can tell that no key after the
        // repair reset it.
        user.use(at::kZoomIn);
        user.type("Y=(X\n");
        // The bracket arrives while the refusal still stands. It must be added to the text, and
        // the 2 after it too, where a key after an unrepaired refusal would start afresh.
        pasted ? paste(user, ")") : user.type(")");
        EXPECT_TRUE(user.state()["errorBox"].isNull());
        EXPECT_EQ(user.state()["warning"], false);
        user.keyIn("2");
        EXPECT_EQ(user.state()["field"], "Y=(X)2");
        EXPECT_NE(user.shared().view, ViewState());
    }
}

TEST(Entry, TheKeypadSlidesInAndIsSwipedAway) {
    User user;
    // A swipe has to travel more than 100 units up or to either side: 100 up leaves the keypad,
    // 101 closes it. Downwards even 150 does nothing.
    const std::pair<QPointF, bool> swipes[] = {
        {{0, -100}, true}, {{0, 150}, true}, {{0, -101}, false}, {{-101, 0}, false}, {{101, 0}, false}};
    for (const auto& [travel, stays] : swipes) {
        user.openKeypad();
        EXPECT_EQ(user.state()["scroll"], -159);
        user.drag({500, 500}, travel);
        user.frames(6);
        EXPECT_EQ(user.state()["keypad"], stays) << travel.x() << ' ' << travel.y();
    }
    user.openKeypad();
    // A tap on the page beside the keypad closes it and types nothing.
    user.tapAt({540, 900});
    EXPECT_EQ(user.state()["keypad"], false);
    EXPECT_EQ(user.state()["field"], "");
}

/// A finger that goes from place to place of the page in short steps, and is lifted at the last.
void moveFinger(User& user, const std::vector<QPointF>& path) {
    // The path needs at least one point. With exactly one there are no moves, and the finger
    // simply taps.
    user.press(user.inWindow(path.front()));
    for (std::size_t leg = 1; leg < path.size(); ++leg) {
        for (int step = 1; step <= 10; ++step) {
            // Ten moves to a leg, so 400 units aside become steps of 40, as a real finger would
            // report them, and not one jump.
            user.move(user.inWindow(path[leg - 1] + (path[leg] - path[leg - 1]) * step / 10));
        }
    }
    user.release(user.inWindow(path.back()));
}

TEST(Entry, ASwipeFromAnyRowOfKeysPutsTheKeypadAwayAndTypesNothing) {
    // With the keypad open the window's top edge shows the page at y 159, 81 units above the keypad. The digits 2, 5,
    // 8 and 0 stand one above the other.
    const double rows[] = {300, 380, 460, 540};
    const QPointF clearKey(624, 630);
    User user;
    for (const double row : rows) {
        const QPointF key(860, row);
        // The second path comes back to its key before the finger lifts. That is a swipe all the
        // same, and the release on the key may not type it.
        const std::vector<QPointF> swipes[] = {{key, {860, 159}}, {key, key - QPointF(0, 150), key}};
        for (const std::vector<QPointF>& path : swipes) {
            user.openKeypad();
            user.tapAt(clearKey);
            moveFinger(user, path);
            user.frames(User::kSettleFrames);
            EXPECT_EQ(user.state()["keypad"], false) << row << ' ' << path.size();
            EXPECT_EQ(user.state()["field"], "") << row << ' ' << path.size();
        }
    }
    const QPointF topRow(860, 300);
    for (const QPointF aside : {QPointF(-400, 0), QPointF(120, 0), QPointF(-150, -140)}) {
        user.openKeypad();
        moveFinger(user, {topRow, topRow + aside});
        user.frames(User::kSettleFrames);
        EXPECT_EQ(user.state()["keypad"], false) << aside.x() << ' ' << aside.y();
    }
    user.openKeypad();
    user.tapAt(clearKey);
    // The counter-check: a plain tap at the place where the swipes began does type, so the empty
    // fields above were not due to missing the key.
    user.tapAt(topRow);
    EXPECT_EQ(user.state()["field"], "2");
    EXPECT_EQ(user.state()["keypad"], true);
}

TEST(Entry, AFingerThatSlidesOffAKeyDownwardTakesItBackAndLeavesTheKeypad) {
    // The way from the press leads down more than aside, also where it ends further aside than a swipe. The key is 4.
    const QPointF key(780, 376);
    const QPointF clearKey(624, 630);
    User user;
    // All three end more than 100 units aside, enough for a swipe by itself, but 483 or more down.
    // The last one, for instance, ends 220 aside and 583 down.
    for (const std::vector<QPointF>& path :
         {std::vector<QPointF>{key, {780, 859}, {650, 859}}, {key, {900, 859}}, {key, {780, 859}, {1000, 959}}}) {
        user.openKeypad();
        user.tapAt(clearKey);
        moveFinger(user, path);
        user.frames(User::kSettleFrames);
        EXPECT_EQ(user.state()["keypad"], true) << path.back().x();
        EXPECT_EQ(user.state()["field"], "") << path.back().x();
    }
    // A finger that drifts on the key types it.
    moveFinger(user, {key, key + QPointF(6, 5), key + QPointF(12, 8)});
    EXPECT_EQ(user.state()["field"], "4");
}

TEST(Entry, TheSliderTakesTapsAndDragsThatEndOnItsKnob) {
    User user;
    // The pairs close in on the borders between zones, such as 36.9 for level 1 and 37.5 for level
    // 2. The tap at 181 is beyond the track and changes nothing, so its 2 is what the tap before
    // it left.
    const std::pair<double, int> taps[] = {{36.9, 1}, {37.5, 2}, {181, 2}, {141.9, 4}, {142.5, 5}};
    for (const auto& [x, level] : taps) {
        user.use(onTrack(x));
        EXPECT_EQ(user.shared().accuracy, level) << x;
        EXPECT_EQ(knobStops(user), std::vector{level}) << x;
    }
    // Let go below the track, with the knob at 20: nearer the stop of level 2 than that of level 1.
    user.drag(onTrack(160), {-300, 70});
    EXPECT_EQ(user.shared().accuracy, 2);
    // 125 page units are 50 on the track, so the finger goes from 40 to 90, starting on the knob
    // that the last drag left at level 2.
    user.drag(onTrack(40), {125, 0});
    EXPECT_EQ(user.shared().accuracy, 3);
    // Down the page, which lies at its top.
    user.drag(onTrack(90), {50, 15});
    EXPECT_EQ(user.shared().accuracy, 4);
    user.use(at::kClear);
    EXPECT_EQ(knobStops(user), std::vector{5});
}

TEST(Entry, WhereverADragEndsTheKnobStandsOnTheStopOfTheLevel) {
    // In the units of the track; the finger may end below it, in page units.
    const struct {
        // The level set before the drag; it decides where the knob stands and so whether pressedAt
        // hits it.
        int from;
        double pressedAt;
        double letGoAt;
        double below;
        int level;
    } drags[] = {
        {5, 160, -12, 0, 1},   // past the finest end, off the knob
        {1, 22, 260, 0, 5},    // past the coarsest end
        {5, 160, 75, 100, 3},  // off the knob downwards, with the knob at 55
        {1, 40, 181, 0, 5},    // on the knob, beyond the last zone of the track
    };
    User user;
    for (const auto& [from, pressedAt, letGoAt, below, level] : drags) {
        user.setLevel(from);
        // For the third case the travel is (75 - 160) * 2.5, or 212.5 page units to the left, and
        // 100 down.
        user.drag(onTrack(pressedAt), onTrack(letGoAt) - onTrack(pressedAt) + QPointF(0, below));
        user.frames(User::kSettleFrames);
        EXPECT_EQ(user.shared().accuracy, level) << letGoAt;
        EXPECT_EQ(knobStops(user), std::vector{level}) << letGoAt;
    }

    // While the server is asked, the level may not change, so the knob goes back.
    user.use(at::kRemoteToggle);
    user.enter("X=Y");
    // Unless the request is still under way here, the drag would be an ordinary one to level 1 and
    // the checks below would test something else.
    ASSERT_EQ(user.state()["moving"], true);
    user.drag(onTrack(160), onTrack(-12) - onTrack(160));
    user.frames(User::kSettleFrames);
    EXPECT_EQ(user.shared().accuracy, 5);
    EXPECT_EQ(knobStops(user), std::vector{5});
}

TEST(Entry, AControlLooksPressedUntilItIsLetGo) {
    const struct {
        QPointF place;
        // Those on the keypad come last, so it is not opened until the controls of the page are
        // done.
        bool onKeypad = false;
    } controls[] = {{at::kZoomIn},      {at::kClear},       {at::kSave},
                    {{780, 300}, true}, {{377, 630}, true}, {{871, 630}, true}};
    User user({.size = QSize(500, 1400)});
    for (const auto& [place, onKeypad] : controls) {
        if (onKeypad) user.openKeypad();
        const QRectF face(place - QPointF(30, 30), QSizeF(60, 60));
        // Taken afresh for each control just before the press, so the test needs no stored
        // pictures.
        const QImage resting = user.picture(face);
        user.press(user.inWindow(place));
        EXPECT_FALSE(user.picture(face) == resting) << place.x() << ' ' << place.y();
        // Let go outside the window, so that the control returns to rest without having been
        // tapped.
        user.release({-1, -1});
        EXPECT_TRUE(user.picture(face) == resting) << place.x() << ' ' << place.y();
    }
}

TEST(Entry, ANoticeComesBackUntilItIsClosedWithItsBoxTicked) {
    // Declared before both users because it has to outlive them; the folder is deleted when it
    // goes out of scope.
    const QTemporaryDir data;
    const QString notice = "Imaginary numbers are not supported.  eg. -1^(1/2)";
    {
        // The block ends this user before the next one starts, so the second can know of the
        // ticked box only through the data folder.
        User user({.dataDir = data.path()});
        user.enter("Y=X^.5");
        user.tapAt(at::kNoticeClose);
        EXPECT_FALSE(user.sees(notice));
        // Closing without the tick hides the notice only until the graph is worked out again, and
        // a zoom does that.
        user.use(at::kZoomIn);
        EXPECT_TRUE(user.sees(notice));
        user.key(Qt::Key_A, Qt::ControlModifier);
        user.type("Y=1\n");
        EXPECT_FALSE(user.sees(notice));
        user.enter("Y=X^.5");
        // The tick comes first, as it is the closing with the box ticked that silences the notice
        // for good.
        user.tapAt(at::kNoticeTick);
        user.tapAt(at::kNoticeClose);
    }
    User user({.dataDir = data.path()});
    user.enter("Y=X^.5");
    EXPECT_FALSE(user.sees(notice));
}

}  // namespace
}  // namespace qx
