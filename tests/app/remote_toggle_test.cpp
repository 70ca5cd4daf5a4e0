// The remote toggle: which way its gear turns, and what the server draws at each level of accuracy.

#include <QPainter>

#include "app/scenario.h"
#include "support/served.h"

namespace qx {
namespace {

/// The gear's centre on the page, and a square about it.
constexpr QPointF kGear(566.4, 1522.4);
const QRectF kAround(kGear - QPointF(26, 26), QSizeF(52, 52));

/// `picture` of `kAround` turned about the gear's centre, clockwise on the screen for positive degrees.
QImage turned(const QImage& picture, double degrees) {
    QImage result(picture.size(), QImage::Format_RGB32);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = kGear - kAround.topLeft();
    painter.translate(centre);
    painter.rotate(degrees);
    painter.translate(-centre);
    painter.drawImage(0, 0, picture);
    return result;
}

/// How far two pictures of `kAround` differ inside the gear's circle.
long difference(const QImage& one, const QImage& other) {
    long sum = 0;
    for (int y = 8; y < 44; ++y) {
        for (int x = 8; x < 44; ++x) {
            if (QLineF(QPointF(x, y), kGear - kAround.topLeft()).length() > 17) continue;
            const QColor a = one.pixelColor(x, y);
            const QColor b = other.pixelColor(x, y);
            sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        }
    }
    return sum;
}

TEST(RemoteToggle, TheGearTurnsClockwise) {
    User user;
    user.tapAt(at::kRemoteToggle);
    user.frames(1);
    const QImage still = user.picture(kAround).convertToFormat(QImage::Format_RGB32);
    user.frames(60);
    const QImage later = user.picture(kAround).convertToFormat(QImage::Format_RGB32);
    // Six degrees a second.
    EXPECT_LT(2 * difference(later, turned(still, 6)), difference(later, turned(still, -6)));
}

TEST(RemoteToggle, TheServerDrawsAtEveryLevelWhatTheDeviceDraws) {
    const RunningServer server;
    User user(servedBy(server));
    user.use(at::kZoomIn);
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        user.setLevel(level);
        user.enter("X^2+Y^2=8");
        const auto local = finitePoints(user);
        ASSERT_FALSE(local.empty());

        user.use(at::kRemoteToggle);
        user.enter("X^2+Y^2=8");
        user.network();
        EXPECT_EQ(user.state()["level"], level);
        EXPECT_TRUE(finitePoints(user) == local);
        user.use(at::kRemoteToggle);
    }
}

}  // namespace
}  // namespace qx
