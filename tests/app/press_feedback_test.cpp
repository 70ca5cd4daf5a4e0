// How the buttons under the plot answer a finger that is held on them.

#include "app/scenario.h"

namespace qx {
namespace {

TEST(PressFeedback, AButtonUnderThePlotShowsAtHalfWhileItIsHeld) {
    // The caption of each button, and a point of its face clear of it.
    const std::pair<const char*, QPointF> buttons[] = {
        {"+", {30, 1234}}, {"-", {30, 1342}}, {"Clear", {30, 1630}}, {"Data", {343, 1630}}};
    User user;
    for (const auto& [caption, face] : buttons) {
        auto& button = const_cast<Node&>(*user.shownText(caption).field->parent());
        const QColor resting(user.colourAt(face));
        button.hide();
        const QColor under(user.colourAt(face));
        button.show();
        user.press(user.inWindow(face));
        user.frames(1);
        const QColor held(user.colourAt(face));
        EXPECT_TRUE(alike(held, blend(under, resting.rgb(), 0.5), 3))
            << caption << ": " << held.name().toStdString() << " between " << under.name().toStdString() << " and "
            << resting.name().toStdString();
        // Let go, it is lit again at once, before the table or the keypad that its tap brings can come.
        user.release(user.inWindow(face));
        user.frames(1);
        EXPECT_TRUE(alike(user.colourAt(face), resting, 3)) << caption;
        user.frames(User::kSettleFrames);
    }
}

}  // namespace
}  // namespace qx
