/*
 * Checks the options and the display before any window exists, then builds the Qt application, the
 * window and MainApp, in that order, and hands control to the event loop.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>

#include <cstdio>

#include "app/main_app.h"
#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/window.h"

namespace {

bool hasDisplay() {
    // Either variable will do, since a platform such as offscreen, named in QT_QPA_PLATFORM, needs
    // no DISPLAY.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QIcon windowIcon() {
    QPixmap icon(128, 128);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    qx::drawArtwork(painter, "logo.svg", icon.rect());
    // The painter must let go of the pixmap before the icon is made from it.
    painter.end();
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    QCommandLineParser parser;
    parser.setApplicationDescription("A numerical graphing calculator for touch screens.");
    qx::Options options = qx::readOptionsOrExit(parser, argc, argv);
    if (!hasDisplay()) {
        std::fputs("quorbitanix: There is no display to open a window on.\n", stderr);
        return 1;
    }

    qx::ignoreSystemFonts();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("quorbitanix");
    qx::Window window(options.size.value_or(qx::Window::defaultSize()));
    window.setTitle("Quorbitanix");
    window.setIcon(windowIcon());
    // Declared after the window and so destroyed before it, while the stage that its destructor
    // clears still exists.
    qx::MainApp app(window.stage(), window.clock(), qx::Device::thisMachine(), std::move(options));
    window.show();
    return QGuiApplication::exec();
}
