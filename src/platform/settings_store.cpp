#include "platform/settings_store.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

namespace qx {
namespace {

constexpr int kLockPatienceMs = 400;
/// Qt knows a lock for stale when it names a program that has ended, and otherwise by this age: one that was killed
/// before it had written its name. It never takes the lock of a living program, however old.
constexpr int kLockStaleMs = 200;

class StoreLock {
public:
    explicit StoreLock(const QString& storePath) : file_(storePath + ".lock") {
        if (!QFileInfo(storePath).dir().mkpath(".")) return;
        file_.setStaleLockTime(kLockStaleMs);
        // Qt's own waiting sleeps a tenth of a second and more, and would miss the gaps between another's writes.
        const QDeadlineTimer deadline(kLockPatienceMs);
        while (!file_.tryLock() && file_.error() == QLockFile::LockFailedError && !deadline.hasExpired()) {
            QThread::msleep(1);
        }
    }

    bool held() const { return file_.isLocked(); }

private:
    QLockFile file_;
};

}  // namespace

SettingsStore::SettingsStore(const QString& folder, const QString& name)
    : path_(QDir(folder).filePath(name + ".json")) {
    const auto unreadable = [this] {
        const File file = read();
        return file == File::Closed || file == File::Garbled;
    };
    if (!unreadable()) return;
    // Another program may be mending it at this very moment.
    if (const StoreLock lock(path_); lock.held() && unreadable()) setAside();
}

bool SettingsStore::update(Change change, Unwritten unwritten) {
    unwritten_.push_back(std::move(change));
    if (commit()) {
        unwritten_.clear();
        return true;
    }
    if (unwritten == Unwritten::Dropped) {
        unwritten_.pop_back();
        applyUnwritten();
    }
    return false;
}

bool SettingsStore::commit() {
    if (read() == File::Intact && values_ == stored_) return true;
    const StoreLock lock(path_);
    if (!lock.held()) return false;
    const File file = read();
    if (file == File::Closed || (file == File::Garbled && !setAside())) return false;
    const QByteArray text = QJsonDocument(values_).toJson();
    if (!write(text)) return false;
    text_ = text;
    stored_ = values_;
    return true;
}

// Unless the file is intact, the values that it last held remain.
SettingsStore::File SettingsStore::read() {
    File state = File::Intact;
    if (QFile file(path_); !file.open(QIODevice::ReadOnly)) {
        state = file.exists() ? File::Closed : File::Missing;
    } else if (const QByteArray text = file.readAll(); text.isEmpty() || text != text_) {
        if (const auto document = QJsonDocument::fromJson(text); document.isObject()) {
            text_ = text;
            stored_ = document.object();
        } else {
            state = File::Garbled;
        }
    }
    applyUnwritten();
    return state;
}

void SettingsStore::applyUnwritten() {
    values_ = stored_;
    for (const Change& change : unwritten_) change(values_);
}

bool SettingsStore::write(const QByteArray& text) const {
    QSaveFile file(path_);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush() && file.commit();
}

bool SettingsStore::setAside() const {
    for (int number = 1;; ++number) {
        const QString aside = path_ + ".unreadable-" + QString::number(number);
        if (!QFileInfo::exists(aside)) return QDir().rename(path_, aside);
    }
}

}  // namespace qx
