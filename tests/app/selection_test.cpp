// What a finger that marks a text shows, and what it leaves to copy.

#include <QClipboard>
#include <QGuiApplication>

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
    user.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), example.text);
}

}  // namespace
}  // namespace qx
