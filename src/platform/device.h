#pragma once

#include <QDateTime>
#include <QLocale>
#include <QSize>
#include <QUrl>

#include <functional>

namespace qx {

/// What the program asks of the machine that it runs on.
struct Device {
    QString language = "en";
    /// In the same pixels as the window's size.
    QSize screenSize;
    std::function<QDateTime()> localTime = [] { return QDateTime::currentDateTime(); };
    std::function<void(const QUrl&)> openInBrowser;

    static Device thisMachine();
};

/// A language string such as "de-AT", spelt so that its first two letters name the language.
QString languageStringOf(const QLocale& locale);

}  // namespace qx
