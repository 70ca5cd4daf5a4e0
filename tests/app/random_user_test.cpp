// Somebody who taps, drags, pinches, types and resizes without a plan. QUORBITANIX_RANDOM_EVENTS and
// QUORBITANIX_RANDOM_SEED ask for a longer or another run.

#include <QClipboard>
#include <QGuiApplication>

#include <random>

#include "app/scenario.h"
#include "support/served.h"

namespace qx {
namespace {

// Plays a stream of random gestures, keys, resizes and server outages against the app, then checks
// that it can still be brought back to a working calculator. Each call of act() draws one number
// and carries out at most one kind of event through the shared User. Presses and releases are also
// sent singly, so a finger may stay down from one event to the next. After each round
// returnToThePage() undoes such leftovers, and the test then plots a known circle.
class RandomUser {
public:
    RandomUser(User& user, RunningServer& server, unsigned seed) : user_(user), server_(server), random_(seed) {}

    void act() {
        // The thresholds add up: 45 in 100 events are taps, 25 of them anywhere and 20 on a
        // control. From 99.1 upwards nothing happens.
        const double choice = between(0, 100);
        if (choice < 45) return user_.tap(choice < 25 ? anywhere() : onAControl());
        if (choice < 58) return user_.frames(static_cast<int>(between(1, 14)));
        if (choice < 68) return drag();
        if (choice < 72) return user_.pinch(anywhere(), {between(0, 2), between(0.5, 1.5)});
        if (choice < 75) return user_.press(anywhere());
        if (choice < 78) return user_.release(anywhere());
        if (choice < 88) return tapAText();
        if (choice < 94) return type();
        if (choice < 96) return edit();
        if (choice < 97) return user_.resize(QSizeF(between(1, 400), between(1, 800)).toSize());
        if (choice < 99) return user_.network();
        // The server starts only when stop() returns false, so one branch serves for both
        // directions.
        if (choice < 99.1 && !server_.stop()) server_.start();
    }

private:
    // A draw of 32 bits divided by 2^32 stays below 1, so `high` itself is not reached: between(1,
    // 14) cut to an int gives 1 to 13 frames.
    double between(double low, double high) { return low + (high - low) * (static_cast<double>(random_()) / 0x1p32); }

    template <class List>
    auto oneOf(const List& list) {
        // The list must not be empty, as the remainder by zero is undefined.
        return list[random_() % std::size(list)];
    }

    QPointF anywhere() {
        // Read anew for each point, because a resize may have come before; the 5 units of margin
        // also give points outside the window.
        const QSize window = user_.stage().size();
        return {between(-5, window.width() + 5), between(-5, window.height() + 5)};
    }

    QPointF onAControl() {
        using namespace at;
        constexpr QPointF kControls[] = {kZoomIn,         kZoomOut,         kPanRight,    kWiden,       kRemoteToggle,
                                         kInfinityButton, kInfinityConfirm, kScaleButton, kNoticeClose, kLanguages,
                                         kLanguageTick,   kListBack,        kListDelete,  kHelpClose,   kDataClose,
                                         kSave,           kDeviceList,      {189, 1053},  {279, 1053},  {369, 1053},
                                         {459, 1053},     kVerticalFactor,  kSpinUp,      {230, 330},   {845, 395}};
        return user_.inWindow(oneOf(kControls));
    }

    void drag() {
        QPointF position = anywhere();
        // Each of the three moves goes at most 12% of the width along either axis: in a window 300
        // wide up to 36 a move, 108 in all.
        const double reach = 0.12 * user_.stage().size().width();
        const QPointF step(between(-reach, reach), between(-reach, reach));
        user_.press(position);
        for (int moves = 0; moves < 3; ++moves) user_.move(position += step);
        user_.release(position);
    }

    void tapAText() { user_.tap(oneOf(user_.texts()).box.center()); }

    void type() {
        constexpr const char* kTexts[] = {"Y=X^2\n", "Y=1/X\n", "X^2+Y^2=8\n", "XY\n", "Y=X^.5\n", "2^9\n", "Y=(\n"};
        constexpr const char* kScraps[] = {"\b", "\n", "=", "X", "|", "-", "[2]", ".", "!", "9^9"};
        // Half the time a scrap goes into whatever the field holds; otherwise Ctrl+A comes first,
        // so that a whole equation replaces it.
        if (random_() % 2) return user_.type(oneOf(kScraps));
        user_.key(Qt::Key_A, Qt::ControlModifier);
        user_.type(oneOf(kTexts));
    }

    void edit() {
        constexpr const char* kClips[] = {"y = sin(x)", "X <= tanY", "log[", "sqrt"};
        constexpr Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_Delete, Qt::Key_X, Qt::Key_V};
        QGuiApplication::clipboard()->setText(oneOf(kClips));
        const Qt::Key key = oneOf(kKeys);
        // X and V go with Ctrl, to cut and paste instead of typing letters.
        const bool isLetter = key == Qt::Key_X || key == Qt::Key_V;
        user_.key(key, isLetter ? Qt::ControlModifier : (random_() % 2 ? Qt::ShiftModifier : Qt::NoModifier));
    }

    User& user_;
    RunningServer& server_;
    std::mt19937 random_;
};

/// What any person would do to get back to the calculator.
void returnToThePage(User& user) {
    // Lifts a finger that a lone press left down, outside the window so that it taps nothing
    // there.
    user.release({-1, -1});
    user.resize({300, 900});
    user.network();
    user.frames(400);
    if (user.app().panels.code() != PanelCode::None) {
        // The table is swiped shut to the right, the other panels to the left.
        user.drag({500, 2800}, {user.app().panels.code() == PanelCode::Data ? 150.0 : -150.0, 0});
        user.frames(User::kSettleFrames);
    }
    if (user.sees("Y = 1/X")) user.use({500, 915});
    user.type("\n");
    user.network();
    user.frames(400);
    // The scale panel may lie over the buttons, but never over the right end of the tabs.
    user.use({980, 1556});
    // The button toggles, so it is tapped only while the server is chosen.
    if (user.shared().evaluator == EvaluatorChoice::Remote) user.use(at::kRemoteToggle);
    // The error box and the two notices can lie over one another, and a Close uncovers the next.
    for (int boxes = 0; boxes < 3; ++boxes) user.use(at::kNoticeClose);
}

TEST(RandomUser, BreaksNothing) {
    constexpr int kEventsPerRound = 500;
    // Unset reads as 0, so 3000 is the least; whole rounds are played, so 3200 becomes 3500.
    const int events = std::max(qEnvironmentVariableIntValue("QUORBITANIX_RANDOM_EVENTS"), 3000);
    RunningServer server;
    User user(servedBy(server, {.size = QSize(300, 900)}));
    RandomUser random(user, server, qEnvironmentVariableIntValue("QUORBITANIX_RANDOM_SEED"));
    // Counted before the first event: each round must come back to this number, which shows up
    // nodes left behind or lost.
    const int nodes = user.nodeCount();

    for (int done = 0; done < events; done += kEventsPerRound) {
        for (int event = 0; event < kEventsPerRound; ++event) {
            random.act();
            // Checked after every event, since cutting, deleting or replacing the text must not
            // remove the "Y=" of this mode.
            ASSERT_TRUE(user.shared().mode != GraphMode::Function || user.app().equationField.text().starts_with("Y="));
        }

        SCOPED_TRACE(testing::Message() << "after " << done + kEventsPerRound << " events");
        returnToThePage(user);
        ASSERT_EQ(user.state()["panel"], 0);
        ASSERT_FALSE(user.app().panels.anyShown());
        ASSERT_EQ(user.nodeCount(), nodes);
        user.use(at::kClear);
        user.enter("X^2+Y^2=2");
        ASSERT_EQ(user.state()["field"], "X^2+Y^2=2");
        // (1, 1) lies on the circle, as 1 + 1 = 2, so its dark line must show there.
        ASSERT_TRUE(showsNear(user, onPlot(1, 1), [](const QColor& colour) { return colour.blue() < 110; }));
    }
}

}  // namespace
}  // namespace qx
