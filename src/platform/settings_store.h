#pragma once

#include <QJsonObject>
#include <QString>

namespace qx {

/// Named values that last from one run to the next, in one JSON file.
class SettingsStore {
public:
    /// Opens the store `name` in `folder`. A file that cannot be read is set aside and the store starts empty.
    SettingsStore(const QString& folder, const QString& name);

    /// Read it with `toInt(fallback)` and the like, for which a value of the wrong type is as good as none.
    QJsonValue value(const QString& key) const { return values_.value(key); }
    /// Holds at once for this run.
    void set(const QString& key, const QJsonValue& value);
    /// Replaces the file in one step: whatever happens, it holds either the old values or the new ones.
    bool commit();

private:
    bool setAside() const;

    QString path_;
    QJsonObject values_;
    bool changed_ = false;
    bool unreadableFileInPlace_ = false;
};

}  // namespace qx
