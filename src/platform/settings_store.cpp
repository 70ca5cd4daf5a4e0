#include "platform/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace qx {

SettingsStore::SettingsStore(const QString& folder, const QString& name)
    : path_(QDir(folder).filePath(name + ".json")) {
    QFile file(path_);
    if (!file.exists()) return;
    const auto document = QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    values_ = document.object();
    unreadableFileInPlace_ = !document.isObject() && !setAside();
}

void SettingsStore::set(const QString& key, const QJsonValue& value) {
    if (value == this->value(key)) return;
    values_.insert(key, value);
    changed_ = true;
}

bool SettingsStore::commit() {
    if (!changed_) return true;
    if (unreadableFileInPlace_ || !QFileInfo(path_).dir().mkpath(".")) return false;
    const QByteArray text = QJsonDocument(values_).toJson();
    QSaveFile file(path_);
    changed_ = !(file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush() && file.commit());
    return !changed_;
}

bool SettingsStore::setAside() const {
    for (int number = 1;; ++number) {
        const QString aside = path_ + ".unreadable-" + QString::number(number);
        if (!QFileInfo::exists(aside)) return QDir().rename(path_, aside);
    }
}

}  // namespace qx
