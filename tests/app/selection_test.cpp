// What a finger that marks a text shows, and what it leaves to copy.

#include <functional>

#include "app/scenario.h"

namespace qx {
namespace {

TEST(Selection, AnExampleMarkedByAFingerShowsItsHighlightAndIsCopied) {
    User user;
    user.use(at::kExamples);
    const ShownText example = user.shownText("Y=X");
    const auto highlighted = [&] {
        return countIn(user, user.app().ui.page.toWindow().inverted().mapRect(example.box),
                       [](const QColor& colour) { return alike(colour, 0x1155CC, 3); });
    };
    EXPECT_EQ(highlighted(), 0);

    // From before its first character to beyond its last, short of a swipe.
    const QPointF start(example.box.left() + 1, example.box.center().y());
    const QPointF end = start + user.inWindow({90, 0}) - user.inWindow({0, 0});
    user.press(start);
    user.move((start + end) / 2);
    user.move(end);
    user.release(end);
    user.frames(User::kSettleFrames);
    EXPECT_GT(highlighted(), 400);
    EXPECT_EQ(copied(user), example.text);
}

/// A finger that goes from place to place of the window in steps of 10 pixels at most, a frame after each, and is
/// lifted at the last.
void slideFinger(User& user, const std::vector<QPointF>& path) {
    user.press(path.front());
    for (std::size_t leg = 1; leg < path.size(); ++leg) {
        const QPointF way = path[leg] - path[leg - 1];
        const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::abs(way.x()), std::abs(way.y())) / 10)));
        for (int step = 1; step <= steps; ++step) {
            user.move(path[leg - 1] + way * step / steps);
            user.frames(1);
        }
    }
    user.release(path.back());
    user.frames(User::kSettleFrames);
}

TEST(Selection, AFingerThatMovesNothingKeepsWhatItMarks) {
    // Window pixels. Each drag strays further than a tap, aside, down or at a slant, where neither the page nor the
    // open panel can follow it.
    const auto examples = [](User& user) { user.use(at::kExamples); };
    const auto typed = [](User& user) { user.type("X^2+Y^2+3X-2Y=11"); };
    const auto table = [](User& user) {
        user.type("X^2+Y^2=4\n");
        user.frames(User::kSettleFrames);
        user.use(at::kData);
    };
    const struct Case {
        const char* what;
        QSize window;
        std::function<void(User&)> before;
        std::vector<QPointF> path;
        QString marked;
    } cases[] = {
        // From the middle of the heart past its end, further than a swipe aside.
        {"an example", {1000, 3000}, examples, {{330, 590}, {530, 590}}, "(|X|-2)^2=20"},
        {"the field", {1000, 2000}, typed, {{200, 195}, {240, 200}, {280, 212}}, "2+3X"},
        {"a cell", {1000, 2000}, table, {{440, 410}, {480, 416}, {520, 423}}, "-1.99"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        User user({.size = each.window});
        each.before(user);
        slideFinger(user, each.path);
        EXPECT_EQ(copied(user), each.marked);
        EXPECT_EQ(user.state()["scroll"], 0);
    }

    // Both lines of the surface that is a heart, from before its first letter to beyond its last.
    User user({.size = QSize(1000, 3000)});
    examples(user);
    const ShownText heart = user.shownText("(x^2+y^2-81)*((|x|-4)^2+(y-4)^2-2)*\n(4x^2+y^2-4)*(x^2+10(y+5)^2-9)=0");
    slideFinger(user, {{heart.box.left() + 1, heart.box.top() + 8}, {heart.box.right() + 20, heart.box.bottom() - 8}});
    EXPECT_EQ(copied(user), heart.text);
    EXPECT_EQ(user.state()["panel"], 3);
}

}  // namespace
}  // namespace qx
