// What a switch of the mode sets back to its start.

#include "app/scenario.h"

namespace qx {
namespace {

TEST(ModeSwitch, TheInfinityFilterComesBackWithItsStandardReach) {
    // A step at x = 0.01, whose steep part only the close reach of the filter keeps.
    constexpr const char* kStep = "Y=atan(10^12(X-.01))";
    constexpr QPointF kKnob(816, 810);
    User user;
    user.enter(kStep);
    user.use(at::kInfinityButton);
    user.drag(kKnob, {-150, 0});
    user.use(at::kInfinityConfirm);
    ASSERT_GT(pointsNearTheYAxis(user), 100);

    user.switchMode(GraphMode::Function);
    user.switchMode(GraphMode::Plane);
    user.enter(kStep);
    user.use(at::kInfinityButton);
    // The switch shows the standard reach again, and that is what the filter takes.
    EXPECT_TRUE(showsNear(
        user, kKnob, [](const QColor& colour) { return alike(colour, 0xAAAAAA, 12); }, 3));
    user.use(at::kInfinityConfirm);
    EXPECT_LT(pointsNearTheYAxis(user), 100);
}

}  // namespace
}  // namespace qx
