// Draws the pictures of the help pages, the exclude-infinity dialog and the README with the calculator itself.
// Its one argument is the project's folder.

#include <QGuiApplication>
#include <QPainter>

#include <stdexcept>

#include "driver/user.h"

namespace qx {
namespace {

/// The window of the 2D plot, and the middle of the 3D picture.
constexpr QRectF kPlot(180, 378, 720, 720);
constexpr QRectF kWidePlot(144, 378, 756, 720);
constexpr QRectF kScene(59, 291, 882, 840);

void save(const QImage& picture, const QString& path, int width) {
    const QImage scaled = picture.scaledToWidth(width, Qt::SmoothTransformation);
    if (!scaled.save(path)) throw std::runtime_error("cannot write " + path.toStdString());
}

/// The plot without what lies over it, apart from its grid and axes.
QImage barePlot(User& user, QRectF area) {
    user.frames(1);
    const auto& overlays = user.app().plot.layer2D().children();
    for (auto overlay = overlays.begin() + 1; overlay != overlays.end(); ++overlay) (*overlay)->hide();
    user.app().plot.markPoint({kNan, kNan});
    return user.picture(area);
}

void turn(User& user, QPointF travel) {
    const QPointF start = user.inWindow({500, 800});
    user.press(start);
    for (int move = 0; move < 10; ++move) user.move(start + travel);
    user.release(start + travel);
    user.frames(1);
}

QImage curve(const QString& equation, int level, std::initializer_list<QPointF> buttons = {}) {
    User user;
    user.setLevel(level);
    user.enter(equation);
    for (const QPointF button : buttons) user.use(button);
    return barePlot(user, kWidePlot);
}

QImage surface(const QString& equation, int level, QPointF travel) {
    User user;
    user.switchMode(GraphMode::Space);
    user.setLevel(level);
    user.enter(equation);
    turn(user, travel);
    user.app().space.layer3D().children().back()->hide();
    return user.picture(kScene);
}

QImage pole(bool filtered) {
    User user;
    user.enter("Y=1/X");
    if (filtered) {
        user.use(at::kInfinityButton);
        user.use(at::kInfinityConfirm);
    }
    // The false line lies on the y axis, so the axis is moved out of sight.
    user.app().ui.state.view.panX = 100;
    user.app().plot.followView();
    return barePlot(user, kPlot);
}

/// `picture`, with a signal colour wherever it differs from `other`.
QImage withDifferenceMarked(QImage picture, const QImage& other) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != other.pixel(x, y)) picture.setPixelColor(x, y, QColor(0xFFE600));
        }
    }
    return picture;
}

void sineWithDerivatives(User& user) {
    user.switchMode(GraphMode::Function);
    user.enter("3sinX");
    for (int order = 1; order <= 2; ++order) user.useTool(CalculusTool::DerivativeOfY);
}

void makeHelpPictures(const QString& art) {
    save(curve("(Y-|2X/3|)^2+(|X|-2)^2=20", 5, {at::kZoomOut, at::kZoomOut}), art + "example_1.png", 630);
    save(curve("sin(XY)=cos(X+Y)", 4), art + "example_2.png", 630);
    save(curve("X^(2/3)+Y^(2/3)<=2.4", 3), art + "example_3.png", 630);
    save(surface("X^2+Y^2+Z^2=12", 5, {30, 60}), art + "example_4.png", 630);
    save(surface("X=cos((Y^2+Z^2)^.5)", 3, {-10, 110}), art + "example_5.png", 630);
    save(surface("((X^2+Y^2)^.5-2.6)^2+Z^2=1", 2, {30, 150}), art + "example_6.png", 630);

    // The same fast wave: broken up at first, and whole once x is stretched.
    save(curve("Y=3sin(24X)", 5), art + "remedy_before.png", 420);
    save(curve("Y=3sin(24X)", 5, {at::kWiden, at::kWiden, at::kWiden, at::kWiden, at::kWiden, at::kWiden}),
         art + "remedy_after.png", 420);
    const QImage filtered = pole(true);
    save(withDifferenceMarked(pole(false), filtered), art + "pole_with_line.png", 480);
    save(filtered, art + "pole_without_line.png", 480);

    User user;
    user.enter("Y=X^2-2.5");
    user.useTool(CalculusTool::DerivativeOfY);
    save(user.picture({144, 698, 600, 400}), art + "calculus_buttons.png", 600);
}

void makeScreenshots(const QString& path) {
    const QSize size(1000, 1720);
    constexpr int kGap = 40;
    User typing({.size = size});
    typing.enter("X^(2/3)+Y^(2/3)<=2.4");
    typing.openKeypad();
    User calculus({.size = size});
    sineWithDerivatives(calculus);
    User space({.size = size});
    space.switchMode(GraphMode::Space);
    space.setLevel(2);
    space.enter("((X^2+Y^2)^.5-2.6)^2+Z^2=1");
    turn(space, {30, 150});
    User table({.size = size});
    table.enter("sin(XY)=cos(X+Y)");
    table.use(at::kData);

    QImage sheet(4 * size.width() + 3 * kGap, size.height(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int x = 0;
    for (User* user : {&calculus, &typing, &space, &table}) {
        // A layout brings the page back to its top.
        user->resize(size + QSize(0, 1));
        painter.drawImage(x, 0, user->shot());
        x += size.width() + kGap;
    }
    painter.end();
    save(sheet, path, 1600);
}

}  // namespace
}  // namespace qx

int main(int argc, char** argv) {
    qx::useOffscreenPlatform();
    const QGuiApplication application(argc, argv);
    const QString project = QGuiApplication::arguments().value(1, ".");
    qx::makeHelpPictures(project + "/assets/art/");
    qx::makeScreenshots(project + "/docs/screenshots.png");
}
