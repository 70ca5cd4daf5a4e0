// The warning marks on the buttons of the calculus tools over y.

#include "app/scenario.h"

namespace qx {
namespace {

using enum CalculusTool;

TEST(ToolMarks, TheWarningOfEachToolOverYHasItsOwnRedEdge) {
    User user;
    user.switchMode(GraphMode::Function);
    user.use({189, 1053});
    // The middle of the lower edge of the triangle on the button, whose row starts at x 144 with 90 for each button.
    const struct {
        CalculusTool tool;
        QRgb edge;
    } marks[] = {{DerivativeOfX, 0xBB3344}, {IntegralOfX, 0xFF3344}};
    for (const auto& [tool, edge] : marks) {
        const QPointF middle(220 + 90 * static_cast<int>(tool), 1103);
        EXPECT_TRUE(showsNear(
            user, middle, [edge = edge](const QColor& seen) { return alike(seen, edge, 6); }, 1))
            << static_cast<int>(tool);
    }
}

}  // namespace
}  // namespace qx
