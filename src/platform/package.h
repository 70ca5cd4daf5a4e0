#pragma once

#include <QByteArray>
#include <QString>

namespace qx {

/// A file that is built into the program; empty if there is none at `path`.
QByteArray readPackageFile(const QString& path);

}  // namespace qx
