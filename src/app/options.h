#pragma once

#include <QList>
#include <QSize>
#include <QSslCertificate>
#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace qx {

struct Options {
    std::optional<QSize> size;
    QString dataDir;   ///< Empty for the user's standard data folder.
    QString evalHost;  ///< A host, with or without a port. Without one, requests end as "no connection".
    QString fileHost;
    QString site;  ///< Without it, the site's pages are not opened.
    QString encyclopedia = "https://en.wikipedia.org";
    QList<QSslCertificate> certificates;
};

/// Adds the calculator's options to `parser` and reads them. It ends the program after `--help`, and with one line on
/// the error output and status 2 after a bad option. It needs no Qt application.
Options readOptionsOrExit(QCommandLineParser& parser, int argc, char** argv);

}  // namespace qx
