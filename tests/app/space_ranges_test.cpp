// How the range fields of 3D show which axis their shift panel moves.

#include "app/scenario.h"

namespace qx {
namespace {

constexpr QRgb kSelected = 0x0555FF;

/// The two range fields of an axis, x, y or z, on the page.
std::array<QRectF, 2> fieldsOf(int axis) {
    const double top = 301 + 70.4 * axis;
    return {QRectF(136, top, 198, 57), QRectF(347, top, 198, 57)};
}

/// The share of a field whose pixels have the background of a selected axis.
double selectedShare(User& user, const QRectF& field) {
    const int count = countIn(user, field, [](const QColor& colour) { return alike(colour, kSelected, 2); });
    return count / (field.width() * field.height());
}

TEST(SpaceRanges, ATappedRangeMarksItsAxisAloneInBlue) {
    User user;
    user.switchMode(GraphMode::Space);
    for (const int axis : {1, 2, 0}) {
        SCOPED_TRACE(axis);
        user.use(fieldsOf(axis)[axis % 2].center());
        for (int each = 0; each < 3; ++each) {
            for (const QRectF& field : fieldsOf(each)) {
                // The digits cover a part of the field.
                if (each == axis) {
                    EXPECT_GT(selectedShare(user, field), 0.5);
                } else {
                    EXPECT_EQ(selectedShare(user, field), 0);
                }
            }
        }
    }
    // The finger leaves the panel over its outer edge, from a place between its buttons, and the axis is deselected.
    user.press(user.inWindow({792, 465}));
    user.move(user.inWindow({700, 600}));
    user.release(user.inWindow({700, 600}));
    user.frames(User::kSettleFrames);
    for (const QRectF& field : fieldsOf(0)) EXPECT_EQ(selectedShare(user, field), 0);
}

TEST(SpaceRanges, AFingerOnARangeFramesBothFieldsOfItsAxisInWhite) {
    User user;
    user.switchMode(GraphMode::Space);
    for (const int axis : {0, 2}) {
        const auto [low, high] = fieldsOf(axis);
        user.press(user.inWindow(high.center()));
        user.frames(1);
        for (int each = 0; each < 3; ++each) {
            for (const QRectF& field : fieldsOf(each)) {
                // Along the middle of the field's lower edge.
                const QRectF edge(field.left() + 20, field.bottom() - 3, field.width() - 40, 6);
                const int white = countIn(user, edge, [](const QColor& colour) { return alike(colour, 0xFFFFFF, 8); });
                EXPECT_EQ(white > field.width() / 2, each == axis) << axis << " " << each;
            }
        }
        user.release(user.inWindow(high.center()));
        user.frames(User::kSettleFrames);
    }
}

TEST(SpaceRanges, AFingerThatDriftsOnARangeTapsItAndOneThatSlidesAlongItMarksIt) {
    const Camera3D unturned;
    User user;
    user.switchMode(GraphMode::Space);
    // Six units at a time, twelve in all: a finger that taps does not stand still.
    user.press(user.inWindow({250, 330}));
    user.move(user.inWindow({256, 330.5}));
    user.move(user.inWindow({262, 331}));
    user.release(user.inWindow({262, 331}));
    user.frames(User::kSettleFrames);
    EXPECT_GT(selectedShare(user, fieldsOf(0)[0]), 0.5);
    EXPECT_EQ(user.app().space.camera().theta, unturned.theta);

    // Along the lowest y, from before its figures to beyond them and on within the field, the view stays. A finger that
    // goes on beyond the field turns the view, and lets go of the mark. The field begins in the margin that the page
    // keeps for its swipes.
    const QRectF low = fieldsOf(1)[0];
    const QPointF start(low.left() + 6, low.center().y());
    const auto slideAlong = [&](const std::vector<double>& steps, double from = 0) {
        user.press(user.inWindow(start + QPointF(from, 0)));
        for (const double x : steps) user.move(user.inWindow(start + QPointF(x, 3)));
        user.release(user.inWindow(start + QPointF(steps.back(), 3)));
        user.frames(User::kSettleFrames);
        return copied(user);
    };
    EXPECT_EQ(slideAlong({30, 60, 90, 120}), "-4.0000");
    // A mark is no tap: the axis that the drift selected stays selected.
    EXPECT_GT(selectedShare(user, fieldsOf(0)[0]), 0.5);
    EXPECT_EQ(selectedShare(user, low), 0);
    EXPECT_EQ(user.app().space.camera().theta, unturned.theta);
    EXPECT_EQ(user.app().space.camera().phi, unturned.phi);
    EXPECT_EQ(slideAlong({60, 120, 240, 360}), "");
    EXPECT_LT(user.app().space.camera().theta, unturned.theta);

    // A finger that slides slowly along the figures marks them, wherever on its first figure it went down, although
    // it goes further than the view waits for before it marks anything.
    for (const double from : {0.0, 3.0, 6.0, 9.0}) {
        SCOPED_TRACE(from);
        const double before = user.app().space.camera().theta;
        std::vector<double> steps;
        for (double x = from + 1; x <= 120; ++x) steps.push_back(x);
        // From the right half of the minus, the mark begins behind it.
        const QString marked = slideAlong(steps, from);
        EXPECT_TRUE(marked == "-4.0000" || marked == "4.0000") << marked.toStdString();
        EXPECT_EQ(user.app().space.camera().theta, before);
    }
}

TEST(SpaceRanges, ADragOnTheEmptyPartOfARangeTurnsTheViewAndSelectsNothing) {
    // Right of the highest z, whose "4" ends near 383, and right of the highest x, whose "4.0000" ends near 470.
    for (const QPointF from : {QPointF(390, 470), QPointF(480, 330)}) {
        SCOPED_TRACE(from.y());
        User user;
        user.switchMode(GraphMode::Space);
        const double before = user.app().space.camera().theta;
        user.press(user.inWindow(from));
        for (double x = from.x() + 15; x <= 540; x += 15) {
            user.move(user.inWindow({x, from.y()}));
            user.frames(1);
        }
        user.release(user.inWindow({540, from.y()}));
        user.frames(User::kSettleFrames);
        EXPECT_LT(user.app().space.camera().theta, before);
        for (int axis = 0; axis < 3; ++axis) {
            for (const QRectF& field : fieldsOf(axis)) EXPECT_EQ(selectedShare(user, field), 0) << axis;
        }
        EXPECT_EQ(copied(user), "");
    }
}

}  // namespace
}  // namespace qx
