#include "platform/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace qx {
namespace {

constexpr int kLockPatienceMs = 400;
/// Stands between the store's name and random letters in the name of its new text, until that takes the store's place:
/// a mark of this program that no person types, so that no copy that a user made is taken for one.
constexpr const char* kDraftMark = ".quorbitanix-draft-";
constexpr int kDraftLetters = 6;
/// Qt knows a lock for stale when it names a program that has ended, and otherwise by this age: one that was killed
/// before it had written its name. It never takes the lock of a living program, however old.
constexpr int kLockStaleMs = 200;

/// Qt takes a stale lock only while it holds a second lock file, which it knows for stale by the age of 30 s, and takes
/// that one, when stale, while it holds a third, and so on. Left empty by a program killed before it had written its
/// name, such a file would keep everyone from the lock for as long. This takes each for stale at our age instead, the
/// deepest first, and lets it go at once, so that Qt's next try finds the way clear. One that names a living program
/// stays, and with it every one that it guards.
void clearAbandonedGuards(const QString& lockPath) {
    const QString guardPath = lockPath + ".rmlock";
    if (!QFileInfo::exists(guardPath)) return;
    clearAbandonedGuards(guardPath);
    QLockFile guard(guardPath);
    guard.setStaleLockTime(kLockStaleMs);
    guard.tryLock();
}

/// Whether a sync that returned `result` succeeded, or failed only because the file system has nothing to sync.
bool synced(int result) {
    return result == 0 || errno == EINVAL || errno == EROFS;
}

/// Makes the new entries of `folder` last through a power cut. A folder that this user may not read cannot be synced.
bool syncedFolder(const QString& folder) {
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return errno == EACCES;
    const bool done = synced(::fsync(descriptor));
    ::close(descriptor);
    return done;
}

/// The file that a write replaces: the one that `path` names, through any symbolic links.
QString replaced(const QString& path) {
    QFileInfo file(path);
    for (int link = 0; link < 40 && file.isSymLink(); ++link) file.setFile(file.symLinkTarget());
    return file.filePath();
}

/// A fresh name for the new text of `store`.
QString draftBeside(const QString& store) {
    QString name = store + kDraftMark;
    for (int letter = 0; letter < kDraftLetters; ++letter) name += QChar('a' + QRandomGenerator::global()->bounded(26));
    return name;
}

/// Puts `from` in the place of `to`, which may exist, in one step.
bool replace(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

class StoreLock {
public:
    explicit StoreLock(const QString& storePath) : file_(storePath + ".lock") {
        if (!QFileInfo(storePath).dir().mkpath(".")) return;
        file_.setStaleLockTime(kLockStaleMs);
        // Qt's own waiting sleeps a tenth of a second and more, and would miss the gaps between another's writes.
        const QDeadlineTimer deadline(kLockPatienceMs);
        while (!file_.tryLock() && file_.error() == QLockFile::LockFailedError && !deadline.hasExpired()) {
            clearAbandonedGuards(file_.fileName());
            QThread::msleep(1);
        }
    }

    bool held() const { return file_.isLocked(); }

private:
    QLockFile file_;
};

}  // namespace

SettingsStore::SettingsStore(const QString& folder, const QString& name, KeyTypes types)
    : path_(QDir(folder).filePath(name + ".json")), types_(std::move(types)) {
    if (read() != File::Garbled && leftovers().isEmpty()) return;
    // Another program may be mending it, or writing it, at this very moment; it does both under the lock only.
    const StoreLock lock(path_);
    if (!lock.held()) return;
    if (read() == File::Garbled) setAside();
    for (const QString& leftover : leftovers()) QFile::remove(leftover);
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
        if (const auto document = QJsonDocument::fromJson(text); document.isObject() && fits(document.object())) {
            text_ = text;
            stored_ = document.object();
        } else {
            state = File::Garbled;
        }
    }
    applyUnwritten();
    return state;
}

bool SettingsStore::fits(const QJsonObject& values) const {
    return std::ranges::all_of(types_, [&values](const auto& keyType) {
        const auto& [key, type] = keyType;
        return !values.contains(key) || values.value(key).type() == type;
    });
}

void SettingsStore::applyUnwritten() {
    values_ = stored_;
    for (const Change& change : unwritten_) change(values_);
}

bool SettingsStore::write(const QByteArray& text) const {
    const QFileInfo store(replaced(path_));
    // Made as any new file of this user, and given the permissions of the store that it replaces.
    QFile draft(draftBeside(store.filePath()));
    if (!draft.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    const bool inPlace = draft.write(text) == text.size() && draft.flush() && synced(::fdatasync(draft.handle())) &&
                         (!store.exists() || draft.setPermissions(store.permissions())) &&
                         replace(draft.fileName(), store.filePath());
    if (!inPlace) {
        // Not `draft.remove()`, which keeps the file when closing it fails to write what is still buffered.
        draft.close();
        QFile::remove(draft.fileName());
    }
    return inPlace && syncedFolder(store.path());
}

bool SettingsStore::setAside() const {
    for (int number = 1;; ++number) {
        const QString aside = path_ + ".unreadable-" + QString::number(number);
        if (!QFileInfo::exists(aside)) return QDir().rename(path_, aside);
    }
}

// Every write is made under the lock, so a draft that is found while the lock is held was left by a write that was cut
// off.
QStringList SettingsStore::leftovers() const {
    const QFileInfo store(replaced(path_));
    QStringList found;
    for (const QFileInfo& file :
         store.dir().entryInfoList({store.fileName() + kDraftMark + QString(kDraftLetters, '?')},
                                   QDir::Files | QDir::Hidden | QDir::CaseSensitive))
        found << file.filePath();
    return found;
}

}  // namespace qx
