#include "platform/package.h"

#include <QFile>

namespace qx {

QByteArray readPackageFile(const QString& path) {
    QFile file(":/" + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PackageLoader::load(const QString& path, const std::function<void(const QByteArray&)>& onLoaded) {
    arrival_.startOnce(0, [path, onLoaded] { onLoaded(readPackageFile(path)); });
}

}  // namespace qx
