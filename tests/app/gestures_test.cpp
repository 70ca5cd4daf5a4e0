#include "app/scenario.h"

// Each touch in every mode where another handler listens for it too: the page's swipes and scrolls against the drag and
// pinch of the plot and the turn of the 3D view.

namespace qx {
namespace {

using enum GraphMode;

TEST(Gestures, ADragThatTurnsSpaceIsNoTapAndLeavesTheKeypad) {
    // As on the plot: a finger may tremble and still tap, which puts the keypad away.
    User user;
    user.switchMode(Space);
    for (const auto& [travel, isTap] : {std::pair{QPointF(0, 1), true}, {{-4, 5}, true}, {{20, 0}, false}}) {
        SCOPED_TRACE(travel.x());
        user.openKeypad();
        const double before = user.app().space.camera().theta;
        user.drag({600, 900}, travel);
        user.frames(1);
        EXPECT_EQ(user.state()["keypad"], !isTap);
        EXPECT_EQ(user.app().space.camera().theta == before, isTap);
    }
}

}  // namespace
}  // namespace qx
