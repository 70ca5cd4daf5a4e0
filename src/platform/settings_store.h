#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>
#include <vector>

namespace qx {

/// Named values that last from one run to the next, in one JSON file that several running programs may share.
class SettingsStore {
public:
    /// May be applied more than once, each time to the values as they are stored then.
    using Change = std::function<void(QJsonObject& values)>;
    /// What becomes of a change that cannot be written now.
    enum class Unwritten { Held, Dropped };

    /// Opens the store `name` in `folder`. A file that cannot be read is set aside and the store starts empty.
    SettingsStore(const QString& folder, const QString& name);

    /// As of the last `refresh` or `update`. Read it with `toInt(fallback)` and the like, for which a value of the
    /// wrong type is as good as none.
    QJsonValue value(const QString& key) const { return values_.value(key); }
    /// Takes in what other programs have written.
    void refresh() { read(); }
    /// Applies `change` to the freshly read file under a lock, and replaces the file in one step: whatever happens, it
    /// holds either the old values or the new ones. Tells whether that succeeded. If not, a change that is held still
    /// holds for this run, and is written with the next one; one that is dropped is as if never made.
    bool update(Change change, Unwritten unwritten = Unwritten::Held);

private:
    enum class File { Intact, Missing, Closed, Garbled };

    File read();
    bool commit();
    void applyUnwritten();
    bool write(const QByteArray& text) const;
    bool setAside() const;

    QString path_;
    QByteArray text_;     ///< Of the file, when it was last intact.
    QJsonObject stored_;  ///< What `text_` holds.
    std::vector<Change> unwritten_;
    QJsonObject values_;  ///< `stored_` with the unwritten changes.
};

}  // namespace qx
