// Every slide, fade and glide, frame by frame: where it starts, the curve that it follows and where it ends.

#include <functional>

#include "app/scenario.h"

namespace qx {
namespace {

/// What a probe reads from the window: places in window pixels, colours in levels of 0 to 255, or opacities.
using Reading = std::vector<double>;
using Probe = std::function<std::optional<Reading>(User&)>;
/// The share of its way that an animation has gone by a frame counted from the input that started it.
using Share = std::function<double(int frame)>;

double quadratic(Ease ease, double t) {
    switch (ease) {
        case Ease::In: return t * t;
        case Ease::Out: return 1 - (1 - t) * (1 - t);
        case Ease::InOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

/// A tween of `frames` frames whose start value is set `delay` frames after the input.
Share eased(Ease ease, int delay, int frames) {
    return [=](int frame) {
        const double t = static_cast<double>(frame - delay) / frames;
        return quadratic(ease, std::clamp(t, 0.0, 1.0));
    };
}

Share inOut(int delay, int frames) {
    return eased(Ease::InOut, delay, frames);
}

Reading operator+(Reading a, const Reading& b) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] += b[i];
    return a;
}

Reading operator*(double factor, Reading a) {
    for (double& each : a) each *= factor;
    return a;
}

Reading operator-(const Reading& a, const Reading& b) {
    return a + -1 * b;
}

/// Several readings one after the other, as a joined probe gives them.
Reading concat(std::initializer_list<Reading> parts) {
    Reading all;
    for (const Reading& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Reading levelsOf(QRgb colour) {
    return {static_cast<double>(qRed(colour)), static_cast<double>(qGreen(colour)), static_cast<double>(qBlue(colour))};
}

/// What a probe reads at rest; nothing while the thing is hidden.
using Rest = std::optional<Reading>;
/// The readings at the start of an animation and at its end.
using Way = std::pair<Reading, Reading>;
/// The way from the readings at rest before the input and after it; nothing if these lack what it needs.
using Ends = std::function<std::optional<Way>(const Rest& before, const Rest& after)>;

/// Goes that far. A thing that is hidden before its input starts where it ends, less that.
Ends by(Reading travel) {
    return [travel](const Rest& before, const Rest& after) -> std::optional<Way> {
        if (!before && !after) return std::nullopt;
        const Reading from = before ? *before : *after - travel;
        return Way{from, from + travel};
    };
}

/// The colour of a place that a thing of `colour` comes to cover at `opacity`.
Ends covering(QRgb colour, double opacity) {
    return [=](const Rest& before, const Rest&) -> std::optional<Way> {
        if (!before) return std::nullopt;
        return Way{*before, *before + opacity * (levelsOf(colour) - *before)};
    };
}

/// The colour of a place that a thing of `colour` at `opacity` stops covering.
Ends uncovering(QRgb colour, double opacity) {
    return [=](const Rest&, const Rest& after) -> std::optional<Way> {
        if (!after) return std::nullopt;
        return Way{*after + opacity * (levelsOf(colour) - *after), *after};
    };
}

Probe joined(std::vector<Probe> probes) {
    return [probes](User& user) -> std::optional<Reading> {
        Reading all;
        for (const Probe& probe : probes) {
            const std::optional<Reading> one = probe(user);
            if (!one) return std::nullopt;
            all.insert(all.end(), one->begin(), one->end());
        }
        return all;
    };
}

/// The box of a text on show; absent while it is hidden.
Probe boxOf(const QString& text) {
    return [text](User& user) -> std::optional<Reading> {
        for (const ShownText& shown : user.texts()) {
            if (shown.text == text && !shown.field->editable())
                return Reading{shown.box.x(), shown.box.y(), shown.box.width(), shown.box.height()};
        }
        return std::nullopt;
    };
}

/// The colour at a place of the page, which may be scrolled.
Probe colourAt(QPointF onPage) {
    return [onPage](User& user) -> std::optional<Reading> {
        const QColor colour(user.colourAt(onPage));
        return Reading{static_cast<double>(colour.red()), static_cast<double>(colour.green()),
                       static_cast<double>(colour.blue())};
    };
}

/// How many pixels of a rectangle of the page, which may be scrolled, are like that.
Probe countOf(QRectF onPage, std::function<bool(const QColor&)> like) {
    return [=](User& user) -> std::optional<Reading> {
        const int count = countIn(user, onPage, like);
        return Reading{static_cast<double>(count)};
    };
}

/// The rightmost pixel of a row of the window that is like that, or -1.
Probe rightmost(int windowY, std::function<bool(const QColor&)> like) {
    return [=](User& user) -> std::optional<Reading> {
        const QImage& window = user.shot();
        for (int x = window.width() - 1; x >= 0; --x) {
            if (like(window.pixelColor(x, windowY))) return Reading{static_cast<double>(x)};
        }
        return Reading{-1};
    };
}

/// The leftmost pixel of a row of the page between two places that is like that, or -1.
Probe leftmost(QPointF from, double to, std::function<bool(const QColor&)> like) {
    return [=](User& user) -> std::optional<Reading> {
        for (double x = from.x(); x < to; ++x) {
            if (like(QColor(user.colourAt({x, from.y()})))) return Reading{x};
        }
        return Reading{-1};
    };
}

/// The opacity of a node while it is shown.
Probe opacityOf(std::function<const Node&(User&)> node) {
    return [node](User& user) -> std::optional<Reading> {
        const Node& shown = node(user);
        if (!shown.visible()) return std::nullopt;
        return Reading{shown.opacity()};
    };
}

/// What a probe reads while the error box shows; nothing while it is hidden.
Probe whileTheErrorShows(Probe probe) {
    return [probe](User& user) { return user.app().notices.error() ? probe(user) : std::nullopt; };
}

struct Animation {
    const char* name;
    Options options;
    std::function<void(User&)> prepare;
    /// The input that starts it; no frame passes.
    std::function<void(User&)> start;
    Probe probe;
    Share share;
    Ends ends;
    /// How far a reading may lie from its place at any frame, in its units.
    double tolerance = 1.5;
    int frames = 14;
};

/// Compares the readings at rest and at every frame with the places that the ends and the share of the way give them.
/// A thing may be hidden only at an end at which it is hidden at rest: one that shows at once shows from the input on.
void expectFrames(const Animation& animation) {
    SCOPED_TRACE(animation.name);
    User user(animation.options);
    if (animation.prepare) animation.prepare(user);
    const Rest before = animation.probe(user);
    animation.start(user);
    std::vector<Rest> seen{animation.probe(user)};
    for (int frame = 1; frame <= animation.frames; ++frame) {
        user.frames(1);
        seen.push_back(animation.probe(user));
    }
    user.frames(User::kSettleFrames);
    const Rest after = animation.probe(user);

    const auto ends = animation.ends(before, after);
    ASSERT_TRUE(ends) << "nothing to see at rest";
    const Reading from = ends->first;
    const Reading to = ends->second;
    const auto expectNear = [&](const Reading& reading, const Reading& expected, const std::string& when) {
        ASSERT_EQ(reading.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const double slack = animation.tolerance + 0.02 * std::abs(to[i] - from[i]);
            EXPECT_NEAR(reading[i], expected[i], slack) << "reading " << i << " " << when;
        }
    };
    if (before) expectNear(*before, from, "before");
    if (after) expectNear(*after, to, "after");
    for (int frame = 0; frame <= animation.frames; ++frame) {
        const double share = animation.share(frame);
        if (!seen[frame]) {
            EXPECT_TRUE((share == 0 && !before) || (share == 1 && !after)) << "hidden at frame " << frame;
            continue;
        }
        expectNear(*seen[frame], from + share * (to - from), "at frame " + std::to_string(frame));
    }
}

/// The left middle of the face of a key, clear of its caption; the keypad must be open.
QPointF keyFace(double x, int row) {
    return {2 * x + 6, 240 + 2 * (30 + 40.0 * row)};
}

bool isKeypad(const QColor& colour) {
    return alike(colour, QColor(0x3377FF), 8);
}

/// On the panel of the keypad, between its keys.
constexpr QPointF kBetweenKeys(396, 585);
/// Midway between lines of the grid, clear of the lists and the table when they are open.
constexpr QPointF kBesideTheLists(846, 396);
constexpr QPointF kBesideTheTable(198, 396);
/// The blue of the language list's bar, which nothing on the page beside it has.
bool isListBar(const QColor& colour) {
    return alike(colour, QColor(0x006699), 6);
}

Probe tablePlace() {
    return [](User& user) -> std::optional<Reading> {
        const Node& table = *user.app().dataPanel.parts().sheet;
        if (!table.visible()) return std::nullopt;
        return Reading{table.x(), table.y(), table.scale().x(), table.scale().y()};
    };
}

/// Taps a place of the page, or a text.
std::function<void(User&)> tapping(QPointF place) {
    return [place](User& user) { user.tapAt(place); };
}

std::function<void(User&)> tapping(const char* text) {
    return [text](User& user) { user.tapText(text); };
}

std::function<void(User&)> opening(QPointF button) {
    return [button](User& user) { user.use(button); };
}

/// The keypad's Enter moved by that much, the field and what lies above it unchanged.
Reading keypadMoved(double x, double y) {
    return {x, y, 0, 0, 0, 0, 0, 0};
}

/// How solid the status strip is while its opacity goes from 0 to 2, or back, in 10 frames from the sixth.
double stripShowing(int frame) {
    return std::min(1.0, 2 * eased(Ease::Out, 5, 10)(frame));
}

double stripLeaving(int frame) {
    return 1 - std::min(1.0, 2 * (1 - eased(Ease::Out, 5, 10)(frame)));
}

TEST(Animations, MoveFromTheirStartAlongTheirCurveToTheirEnd) {
    const Options wholePage{.size = QSize(1000, 3000)};
    const Options square{.size = QSize(1000, 1000)};
    // Above its place the keypad hides behind the field, and above the field nothing shows of it.
    const Probe keypad = joined({boxOf("Enter"), colourAt({500, 225}), countOf({0, 0, 1000, 162}, isKeypad)});
    const auto swipe = [](QPointF travel) { return [travel](User& user) { user.drag(kBetweenKeys, travel); }; };
    const auto openKeypad = [](User& user) { user.openKeypad(); };
    // Z, ">=", "=" and X.
    const Probe modeKeys = joined(
        {colourAt(keyFace(240, 3)), colourAt(keyFace(200, 2)), colourAt(keyFace(240, 2)), colourAt(keyFace(285, 2))});
    const Probe zBox = colourAt({830, 1150});
    // What a key's face of 0xAABBFF adds to the keypad's 0x3377FF at full opacity; the keys of another mode stand at
    // 0.2.
    const Reading keyFaceLit = levelsOf(0xAABBFF) - levelsOf(0x3377FF);
    const Reading unchanged{0, 0, 0};
    const Probe list = joined({boxOf("English"), rightmost(20, isListBar)});
    const Probe layer2D = opacityOf([](User& user) -> const Node& { return user.app().plot.layer2D(); });
    const Probe layer3D = opacityOf([](User& user) -> const Node& { return user.app().space.layer3D(); });
    // The knob lies at 30 plus 2.5 times its stop in the track, in page units: its stop is 140 at level 5, 35 at
    // level 2 and 2 at level 1.
    const Probe knob = leftmost({30, 1545}, 500, [](const QColor& c) { return c.blue() > 240 && c.red() < 60; });
    const auto widen = [](User& user) { user.drag({700, 900}, {-500, 0}); };
    const auto keyIn = [](User& user) { user.keyIn("X+"); };
    const auto enter = [](User& user) { user.pressEnter(); };
    const auto saved = [](User& user) {
        user.tapAt(at::kSave);
        user.frames(300);
    };
    const auto wait = [](User&) {};
    const auto dragPage = [](QPointF from) { return [from](User& user) { user.drag(from, {0, -100}); }; };
    const auto pickGerman = [](User& user) {
        user.pickLanguage("German");
        user.frames(User::kSettleFrames);
    };
    const auto swipeShut = [](User& user) { user.drag({800, 1900}, {-150, 0}); };
    const auto atLevel2 = [](User& user) { user.setLevel(2); };
    const auto pressing = [](QPointF place) { return [place](User& user) { user.press(user.inWindow(place)); }; };
    const auto keypadOfFunctions = [](User& user) {
        user.switchMode(GraphMode::Function);
        user.openKeypad();
    };
    const Share atOnce = [](int) { return 1.0; };
    const auto scrolledDown = [](User& user) {
        user.drag({1, 1500}, {0, -200});
        user.frames(User::kSettleFrames);
    };
    const Probe picked = joined({boxOf("English"), boxOf(readLanguageFile(*findLanguage("German"))["backText1L"])});
    const auto threeFramesInto3D = [](User& user) {
        user.openKeypad();
        user.tapAt(at::tab(GraphMode::Space));
        user.frames(3);
    };
    // Level 1's part of the track, and level 5's, which is clear of the knob once it has left.
    const auto sixFramesToLevel1 = [](User& user) {
        user.tapAt({80, 1505});
        user.frames(6);
    };
    const QPointF level5(430, 1505);

    // clang-format off
    const Animation animations[] = {
        // The field scrolls 159 up while the keypad comes down 470 from behind it.
        {"keypad in", {}, {}, tapping(at::kField), keypad, inOut(0, 6), by(keypadMoved(0, 311))},
        {"keypad closed", {}, openKeypad, tapping("Close"), keypad, inOut(0, 6), by(keypadMoved(0, -470))},
        {"keypad swiped up", {}, openKeypad, swipe({0, -150}), keypad, inOut(0, 6), by(keypadMoved(0, -470))},
        {"keypad swiped left", {}, openKeypad, swipe({-150, 0}), keypad, inOut(0, 6), by(keypadMoved(-1000, 0))},
        {"keypad swiped right", {}, openKeypad, swipe({150, 0}), keypad, inOut(0, 6), by(keypadMoved(1000, 0))},
        // Z lights up from 0.2 and ">=" fades to 0.2; "=" and X stay as they are.
        {"keys of 3D", {}, openKeypad, tapping(at::tab(GraphMode::Space)), modeKeys, inOut(0, 7),
         by(concat({0.8 * keyFaceLit, -0.8 * keyFaceLit, unchanged, unchanged})), 2},
        // The box of z, of 0xEEEEEE at 0.3, fades out.
        {"box of z out", {}, {}, tapping(at::tab(GraphMode::Space)), zBox, inOut(0, 7), uncovering(0xEEEEEE, 0.3), 2},
        // "=" and ">=" fade to 0.2; Z, which is dim already, X and the box of z stay as they are.
        {"keys of y=", {}, openKeypad, tapping(at::tab(GraphMode::Function)), joined({modeKeys, zBox}), inOut(0, 7),
         by(concat({unchanged, -0.8 * keyFaceLit, -0.8 * keyFaceLit, unchanged, unchanged})), 2},
        // Back in 2D three frames after the tab of 3D, Z dims again from where its fade stands.
        {"keys of 3D turned back", {}, threeFramesInto3D, tapping(at::tab(GraphMode::Plane)), colourAt(keyFace(240, 3)),
         inOut(0, 7), by(-0.8 * inOut(0, 7)(3) * keyFaceLit), 2},
        // A pressed key dims to 0.3 at once; Y, dim in y=, stays.
        {"key pressed", {}, openKeypad, pressing(keyFace(370, 2)), colourAt(keyFace(370, 2)), atOnce,
         by(-0.7 * keyFaceLit), 2, 4},
        {"Y pressed in y=", {}, keypadOfFunctions, pressing(keyFace(285, 3)), colourAt(keyFace(285, 3)), atOnce,
         by(unchanged), 2, 4},
        {"2D layer out", {}, {}, tapping(at::tab(GraphMode::Space)), layer2D, inOut(0, 10), by({-0.6}), 0.01, 22},
        {"3D layer in", {}, {}, tapping(at::tab(GraphMode::Space)), layer3D, inOut(10, 10), by({0.6}), 0.01, 22},
        // Every panel lies at the top of the page, which is brought there first from the 400 pixels that a drag of 200
        // has scrolled it.
        {"page to its top", {}, scrolledDown, tapping(at::kLanguages), boxOf("About"), inOut(0, 5), by({0, 400, 0, 0})},
        // The page is at its top already; 5 frames pass before anything moves. The veils are white.
        {"list and bar in", wholePage, {}, tapping(at::kLanguages), list, inOut(5, 6), by({600, 0, 0, 0, 600})},
        {"veil of the list in", wholePage, {}, tapping(at::kLanguages), colourAt(kBesideTheLists), inOut(5, 7),
         covering(0xFFFFFF, 0.4), 2},
        {"list and bar out", wholePage, opening(at::kLanguages), tapping(at::kListBack), list, inOut(5, 6),
         by({-600, 0, 0, 0, -600})},
        {"veil of the list out", wholePage, opening(at::kLanguages), tapping(at::kListBack), colourAt(kBesideTheLists),
         inOut(11, 7), uncovering(0xFFFFFF, 0.4), 2, 20},
        // The question about a picked language slides out with the list.
        {"list and question out", {}, pickGerman, swipeShut, picked, inOut(5, 6),
         by({-600, 0, 0, 0, -600, 0, 0, 0})},
        // A help page enters from its own width left of the page.
        {"about in", {}, {}, tapping(at::kAbout), boxOf("Your Equation"), inOut(5, 6), by({1003, 0, 0, 0})},
        {"about out", {}, opening(at::kAbout), tapping(at::kHelpClose), boxOf("Your Equation"), inOut(5, 6),
         by({-1003, 0, 0, 0})},
        {"table in", {}, {}, tapping(at::kData), tablePlace(), inOut(5, 6), by({-560, 0, 0, 0}), 0.01},
        {"veil of the table in", {}, {}, tapping(at::kData), colourAt(kBesideTheTable), inOut(5, 7),
         covering(0xFFFFFF, 0.4), 2},
        // From x 390 to the left edge, and from a scale of 3.05 to 5 across and 4 down.
        {"table widened", {}, opening(at::kData), widen, tablePlace(), inOut(0, 6), by({-390, 0, 1.95, 0.95}), 0.01},
        {"table out", {}, opening(at::kData), tapping(at::kDataClose), tablePlace(), inOut(5, 6),
         by({610, 0, 0, 0}), 0.01},
        // A drag of the page runs ahead of the finger by twice its way, faster in a window that is not tall.
        {"page scrolled", {}, {}, dragPage({1, 1500}), boxOf("About"), eased(Ease::Out, 0, 7), by({0, -200, 0, 0})},
        {"square page scrolled", square, {}, dragPage({1, 700}), boxOf("About"), eased(Ease::Out, 0, 3),
         by({0, -200, 0, 0})},
        {"knob of the accuracy", {}, {}, tapping({167.5, 1505}), knob, eased(Ease::In, 0, 12), by({2.5 * (35 - 140)}),
         1.5, 16},
        // Tapped back to level 5 halfway through its glide to level 1, the knob glides back from where it stands.
        {"knob turned back", {}, sixFramesToLevel1, tapping(level5), knob, eased(Ease::In, 0, 12),
         by({2.5 * (140 - 2) * eased(Ease::In, 0, 12)(6)}), 1.5, 16},
        // A mode switch puts the knob back at level 5 at once.
        {"knob put back", {}, atLevel2, tapping(at::tab(GraphMode::Function)), knob, atOnce, by({2.5 * (140 - 35)}),
         1.5, 4},
        {"error box at once", {}, keyIn, enter, whileTheErrorShows(colourAt({75, 400})), atOnce, by(unchanged), 2, 4},
        // The strip comes 100 ms after the answer of the upload, which fails at once without a server. Its opacity
        // goes to 2, so that it is solid from the third frame on.
        {"status strip in", wholePage, {}, tapping(at::kSave), colourAt(kSaveStripPlace), stripShowing,
         covering(kSaveStripColour, 1), 2, 20},
        // 5 s after it began to show it fades out from 2, solid for two frames still.
        {"status strip out", wholePage, saved, wait, colourAt(kSaveStripPlace), stripLeaving,
         uncovering(kSaveStripColour, 1), 2, 20},
    };
    // clang-format on
    for (const Animation& animation : animations) expectFrames(animation);
}

/// How far a colour lies from the blue of the splash.
int inkOf(QRgb colour) {
    return std::abs(qRed(colour)) + std::abs(qGreen(colour) - 0x66) + std::abs(qBlue(colour) - 0xFF);
}

struct Logo {
    double ink = 0;
    /// Of its yellow parts about the middle of the logo, in degrees.
    double angle = 0;
    int yellow = 0;
};

/// Reads every other pixel both ways, which is enough for shares and angles.
Logo logoIn(const QImage& window, QPointF middle) {
    Logo logo;
    QPointF sum;
    for (int y = 0; y < window.height(); y += 2) {
        const auto* line = reinterpret_cast<const QRgb*>(window.constScanLine(y));
        for (int x = 0; x < window.width(); x += 2) {
            logo.ink += inkOf(line[x]);
            if (qRed(line[x]) > 200 && qBlue(line[x]) < 120) {
                sum += QPointF(x, y) - middle;
                ++logo.yellow;
            }
        }
    }
    logo.angle = qRadiansToDegrees(std::atan2(sum.y(), sum.x()));
    return logo;
}

TEST(Splash, TheLogoFadesInAndThenSpinsTowardsTheViewerAndAway) {
    Driver driver;
    const QPointF middle(490, 1000);
    std::vector<Logo> logos{{}};
    for (int frame = 1; frame < Driver::kSplashFrames; ++frame) {
        driver.frames(1);
        logos.push_back(logoIn(driver.shot(), middle));
    }
    // A quarter of its opacity stands for the loaded program, the rest grows by a hundredth each frame.
    for (int frame = 1; frame <= 96; ++frame)
        EXPECT_NEAR(logos[frame].ink / logos[75].ink, std::min(1.0, 0.25 + frame / 100.0), 0.01) << frame;
    // It grows for 16 frames and shrinks for 47, turning by 40 degrees a frame, one way.
    for (int frame = 97; frame < Driver::kSplashFrames; ++frame) {
        if (frame <= 112) {
            EXPECT_GT(logos[frame].ink, logos[frame - 1].ink) << frame;
        } else if (frame > 113) {
            EXPECT_LT(logos[frame].ink, logos[frame - 1].ink) << frame;
        }
        if (logos[frame].yellow < 100) continue;
        const double turn = std::remainder(logos[frame].angle - logos[frame - 1].angle, 360);
        EXPECT_NEAR(std::abs(turn), 40, 3) << frame;
        EXPECT_EQ(turn > 0, std::remainder(logos[98].angle - logos[97].angle, 360) > 0) << frame;
    }
    EXPECT_EQ(logos.back().ink, 0) << "the logo is gone at the last frame";
    EXPECT_EQ(driver.state()["started"], false);
}

TEST(RemoteToggle, TurnsItsGearOnceASecondWhileItIsOn) {
    User user;
    const QRectF gear(536, 1492, 62, 62);
    const auto differs = [](const QImage& a, const QImage& b) {
        int count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) count += alike(a.pixelColor(x, y), b.pixelColor(x, y), 40) ? 0 : 1;
        }
        return count > 10;
    };
    const QImage still = user.picture(gear);
    user.tapAt(at::kRemoteToggle);
    int frame = 0;
    const auto at = [&](double seconds) {
        user.frames(qRound(60 * seconds) - frame);
        frame = qRound(60 * seconds);
        return user.picture(gear);
    };
    const QImage on = at(0);
    ASSERT_TRUE(differs(still, on)) << "the cloud lights up";
    EXPECT_FALSE(differs(at(0.99), on)) << "before the first second";
    const QImage first = at(1);
    EXPECT_TRUE(differs(first, on));
    EXPECT_FALSE(differs(at(1.99), first)) << "between two seconds";
    EXPECT_TRUE(differs(at(4), on)) << "at 24 degrees";
    // Its eight teeth look alike after 90 degrees.
    EXPECT_FALSE(differs(at(15), on)) << "at 90 degrees";

    const QImage before = at(19);
    user.tapAt(at::kRemoteToggle);
    const QImage off = at(19);
    EXPECT_FALSE(differs(at(25), off)) << "it keeps its angle when it is switched off";
    EXPECT_TRUE(differs(off, still));
    user.tapAt(at::kRemoteToggle);
    EXPECT_FALSE(differs(at(25), before)) << "and turns on from there";
}

}  // namespace
}  // namespace qx
