#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace qx {

/// Named values that last from one run to the next, in one JSON file that several running programs may share.
class SettingsStore {
public:
    /// May be applied more than once, each time to the values as they are stored then.
    using Change = std::function<void(QJsonObject& values)>;
    /// What becomes of a change that cannot be written now.
    enum class Unwritten { Held, Dropped };
    /// Keys whose values must be of one type, where a value of another would be taken for none and lost.
    using KeyTypes = std::map<QString, QJsonValue::Type>;

    /// Opens the store `name` in `folder`. A file that was read and found damaged, because it is no JSON object or one
    /// of `types` holds a value of another type, is set aside as it was and the store starts empty. One that cannot be
    /// opened is left as it is: its values are not seen, and no change is written while that lasts. Also removes the
    /// files that writes cut off by a kill have left, unless another program holds the lock.
    SettingsStore(const QString& folder, const QString& name, KeyTypes types = {});

    /// As of the last `refresh` or `update`. Read it with `toInt(fallback)` and the like, for which a value of the
    /// wrong type is as good as none.
    QJsonValue value(const QString& key) const { return values_.value(key); }
    /// Takes in what other programs have written.
    void refresh() { read(); }
    /// Applies `change` to the freshly read file under a lock, and replaces the file in one step: whatever happens, it
    /// holds either the old values or the new ones. Tells whether that succeeded, and so lasts through a power cut. If
    /// not, a change that is held still holds for this run, and is written with the next one; one that is dropped is as
    /// if never made.
    bool update(Change change, Unwritten unwritten = Unwritten::Held);

private:
    enum class File { Intact, Missing, Closed, Garbled };

    File read();
    bool fits(const QJsonObject& values) const;
    bool commit();
    void applyUnwritten();
    bool write(const QByteArray& text) const;
    bool setAside() const;
    QStringList leftovers() const;

    QString path_;
    KeyTypes types_;
    QByteArray text_;     ///< Of the file, when it was last intact.
    QJsonObject stored_;  ///< What `text_` holds.
    std::vector<Change> unwritten_;
    QJsonObject values_;  ///< `stored_` with the unwritten changes.
};

}  // namespace qx
