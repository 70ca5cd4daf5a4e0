/*
 * Reads whole files from Qt's resource system, whose paths begin with a colon.
 */
#include "platform/package.h"

#include <QFile>

namespace qx {

QByteArray readPackageFile(const QString& path) {
    QFile file(":/" + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace qx
