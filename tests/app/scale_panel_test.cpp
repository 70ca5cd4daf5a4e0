// Where the scale panel of the calculus tools stands.

#include "app/scenario.h"

namespace qx {
namespace {

TEST(ScalePanel, AnAppliedFactorTakesThePanelFromOverTheGraphToBelowIt) {
    constexpr QPointF kVerticalFactor(714, 583);
    User user;
    user.switchMode(GraphMode::Function);
    user.enter("2X+1");
    user.useTool(CalculusTool::DerivativeOfY);
    user.use(at::kScaleButton);
    user.use(kVerticalFactor);
    const QRectF over = user.shownText("1.0").box;
    user.use(kVerticalFactor);
    // The panel's top goes from y 475 of the page to y 1180.
    const QRectF below = user.shownText("1.0").box;
    EXPECT_EQ(below.topLeft() - over.topLeft(), user.inWindow({0, 1180}) - user.inWindow({0, 475}));
}

}  // namespace
}  // namespace qx
