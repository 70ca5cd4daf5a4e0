/*
 * Describes the machine through Qt and turns its locale into a language string.
 */
#include "platform/device.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>

namespace qx {

// Needs a running QGuiApplication with a screen, as the primary screen is dereferenced.
Device Device::thisMachine() {
    return {.language = languageStringOf(QLocale::system()),
            .screenSize = QGuiApplication::primaryScreen()->size(),
            .openInBrowser = [](const QUrl& address) { QDesktopServices::openUrl(address); }};
}

QString languageStringOf(const QLocale& locale) {
    switch (locale.language()) {
        case QLocale::C: return "en";
        // Qt's own code is "fil", whose first two letters would name Finnish.
        case QLocale::Filipino: return "tl";
        case QLocale::NorwegianBokmal:
        case QLocale::NorwegianNynorsk: return "no";
        default: return locale.name().replace('_', '-');
    }
}

}  // namespace qx
