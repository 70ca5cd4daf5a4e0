/*
 * Turns the command line into an Options value or ends the program. The table kOptions pairs each
 * option with a reader that stores the text and tells whether it is usable. readOptionsOrExit
 * registers the rows, parses, and runs the reader of each option that was given. A reader may
 * store a value and still return false: refuse then ends the program, so the caller does not see
 * it.
 */
#include "app/options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace qx {
namespace {

constexpr int kLargestSide = 16384;

bool readSize(const QString& text, Options& options) {
    const auto match = QRegularExpression(R"(^(\d+)x(\d+)$)").match(text);
    // Without a match both captures are empty and read as 0, as does a number too large for int,
    // and isEmpty below refuses them. So 800x600 passes, while 0x600 and 16385x600 do not.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    options.size = size;
    return !size.isEmpty() && size.width() <= kLargestSide && size.height() <= kLargestSide;
}

bool readFolder(const QString& text, Options& options) {
    options.dataDir = text;
    return !text.isEmpty();
}

template <QString Options::*Field>
bool readHost(const QString& text, Options& options) {
    options.*Field = text;
    const QUrl address("https://" + text, QUrl::StrictMode);
    // QUrl alone would also accept a path, a query, a fragment or a user name, so their marks are
    // refused: host:8443 passes, host/a does not.
    return address.isValid() && !address.host().isEmpty() && !text.contains(QRegularExpression("[/?#@]"));
}

template <QString Options::*Field>
bool readAddress(const QString& text, Options& options) {
    // One trailing slash is dropped, because openPage joins a path directly to this text.
    options.*Field = text.endsWith('/') ? text.chopped(1) : text;
    const QUrl address(text, QUrl::StrictMode);
    return address.isValid() && !address.host().isEmpty() &&
           (address.scheme() == "https" || address.scheme() == "http");
}

bool readCertificates(const QString& path, Options& options) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) options.certificates = QSslCertificate::fromDevice(&file);
    // A file that cannot be opened and one that holds no PEM certificate both leave the list
    // empty, and both are refused.
    return !options.certificates.isEmpty();
}

struct OptionRow {
    const char* name;
    const char* value;
    const char* meaning;
    bool (*read)(const QString&, Options&);
};

constexpr OptionRow kOptions[] = {
    {"size", "WxH", "The window's size in pixels.", readSize},
    {"data-dir", "DIR", "The folder of the settings and saved graphs.", readFolder},
    {"eval-host", "HOST[:PORT]", "The evaluation server.", readHost<&Options::evalHost>},
    {"file-host", "HOST[:PORT]", "The server that graphs are uploaded to.", readHost<&Options::fileHost>},
    {"site", "URL", "The site with the privacy policy and the terms of use.", readAddress<&Options::site>},
    {"encyclopedia", "URL", "The encyclopedia that the calculus help links to.", readAddress<&Options::encyclopedia>},
    {"ca-cert", "FILE", "One more certificate to trust, in PEM form.", readCertificates},
};

[[noreturn]] void refuse(const QString& reason) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(reason));
    std::exit(2);
}

}  // namespace

Options readOptionsOrExit(QCommandLineParser& parser, int argc, char** argv) {
    // Just for the arguments and the program's name: help and errors must not depend on a display.
    const QCoreApplication application(argc, argv);
    parser.addOption({{"h", "help"}, "Show this help."});
    for (const OptionRow& row : kOptions) parser.addOption({row.name, row.meaning, row.value});

    // Unlike process(), parse() leaves errors to the caller, so they end in one line and status 2.
    // It runs before the help is shown: an unknown option beside --help is still an error.
    if (!parser.parse(QCoreApplication::arguments())) refuse(parser.errorText().simplified());
    if (parser.isSet("help")) parser.showHelp();
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty()) {
        refuse(QString("Unexpected argument '%1'.").arg(stray.front().simplified()));
    }

    Options options;
    for (const OptionRow& row : kOptions) {
        // An option that was not given keeps its default from Options, and its reader is not
        // called.
        if (!parser.isSet(row.name) || row.read(parser.value(row.name), options)) continue;
        refuse(QString("'%1' is no usable %2 for --%3.").arg(parser.value(row.name).simplified(), row.value, row.name));
    }
    return options;
}

}  // namespace qx
