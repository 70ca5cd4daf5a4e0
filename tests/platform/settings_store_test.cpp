/*
 * Checks that a settings store keeps its JSON file whole when writes fail, programs are killed or
 * the file is damaged. The tests work in temporary folders and mostly change a store through
 * set(), then open a second store on the same file, which shows what reached the disk rather than
 * what the first one holds in memory. Failures are made real: a file size limit, held or leftover
 * lock files, and a forked child whose system calls a seccomp filter fails or kills. A last test
 * checks how locales are spelled as language tags.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include "platform/device.h"
#include "support/ended_lock.h"
#include "support/qt_printers.h"

namespace qx {
namespace {

// Gives back the result of update(): false when the write failed. The store may hold the new value
// in memory even then.
bool set(SettingsStore& store, const char* key, const QJsonValue& value) {
    return store.update([=](QJsonObject& values) { values.insert(key, value); });
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

/// Dates the file back by a second: older than any lock is held, younger than the stale age of Qt's own.
void age(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-1), QFileDevice::FileModificationTime));
}

/// Every entry of the folder, with the bytes of those that are files that can be read.
std::map<QString, QByteArray> contentsOf(const QTemporaryDir& folder) {
    std::map<QString, QByteArray> contents;
    for (const QFileInfo& info : QDir(folder.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        QFile file(info.filePath());
        contents[info.fileName()] = !info.isFile() ? "(folder)" : file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
    }
    return contents;
}

/// The system calls that put a file in another's place; some platforms have only the newer ones.
constexpr std::initializer_list<long> kRenames = {
#ifdef SYS_rename
    SYS_rename,
#endif
    SYS_renameat, SYS_renameat2};

/// Runs `body` in a child process in which the system calls `calls` end as `action` says, and gives the child's status
/// as `waitpid` does.
int inChild(std::initializer_list<long> calls, std::uint32_t action, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        // The filter loads the number of the system call, then has two instructions per entry of
        // `calls`: a jump that falls through on a match and skips one otherwise, and the return of
        // `action`. {SYS_fsync} makes four in all: load, compare, act, allow.
        std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
        for (const long call : calls) {
            filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1));
            filter.push_back(BPF_STMT(BPF_RET | BPF_K, action));
        }
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
        const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
        // Without PR_SET_NO_NEW_PRIVS an unprivileged process may not install a filter. A filter
        // cannot be taken off again, so it has to go into a child and not into the test program.
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
            _exit(126);
        // _exit() runs no destructors of the parent's objects, so the child does not delete the
        // temporary folder that the parent still uses.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

/// Of a store that cannot be opened nothing is seen or written, and nothing in its folder changes.
void expectLeftAsItIs(const QTemporaryDir& folder) {
    const auto before = contentsOf(folder);
    SettingsStore store(folder.path(), "store");
    EXPECT_TRUE(store.value("kept").isUndefined());
    EXPECT_FALSE(set(store, "lost", 1));
    EXPECT_EQ(contentsOf(folder), before);
}

TEST(SettingsStore, AFullDiskFailsTheCommitAndLeavesTheOldValues) {
    const QTemporaryDir folder;
    SettingsStore store(folder.filePath("new/folder"), "store");
    ASSERT_TRUE(set(store, "kept", 1));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Limits a single file to 1000 bytes, too few for the 5000 characters. The hard limit stays as
    // it was, so the soft one can be raised again without privileges.
    const rlimit nearlyFull{1000, before.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with EFBIG instead and the store sees an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const bool committed = set(store, "kept", QString(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(committed);
    EXPECT_EQ(QDir(folder.filePath("new/folder")).entryList(QDir::Files | QDir::Hidden), QStringList{"store.json"});
    EXPECT_EQ(SettingsStore(folder.filePath("new/folder"), "store").value("kept"), 1);
    // The failed change is still in the store's memory, so the next write that succeeds brings the
    // long value to disk along with its own.
    EXPECT_TRUE(set(store, "other", 1));
    EXPECT_EQ(SettingsStore(folder.filePath("new/folder"), "store").value("kept"), QString(5000, 'x'));
}

TEST(SettingsStore, DamagedFilesAreSetAsideAndNeverOverwritten) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("store.json");
    const SettingsStore::KeyTypes types{{"list", QJsonValue::Array}};
    SettingsStore running(folder.path(), "store", types);
    const QList<QByteArray> broken{"{\"half\": ", "[1]", R"({"list": {"0": 1}})", R"({"list": "[1]"})",
                                   R"({"list": 1})"};
    QList<QByteArray> expected;
    for (const QByteArray& content : broken) {
        // Found so by a program that starts, and by one that runs while another writes it.
        writeFile(path, content);
        const SettingsStore opened(folder.path(), "store", types);
        EXPECT_TRUE(opened.value("list").isUndefined()) << content.data();
        writeFile(path, content);
        // The running store has to look at the file again before it writes; writing from memory
        // alone would replace the damaged content and lose it.
        EXPECT_TRUE(set(running, "fresh", 1));
        // One copy for the store that opened and one for the running store: five contents make ten
        // files set aside. The sound files further down add none.
        expected << content << content;
    }
    // Neither a key without a type of its own nor a missing list is damage.
    for (const QByteArray content : {R"({"list": [], "other": {}})", R"({"other": {}})"}) {
        writeFile(path, content);
        SettingsStore store(folder.path(), "store", types);
        EXPECT_TRUE(set(store, "fresh", 1));
        EXPECT_TRUE(store.value("other").isObject()) << content.data();
    }
    QList<QByteArray> aside;
    for (const QFileInfo& info : QDir(folder.path()).entryInfoList({"store.json.unreadable-*"})) {
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        aside << file.readAll();
    }
    std::ranges::sort(aside);
    std::ranges::sort(expected);
    EXPECT_EQ(aside, expected);
}

TEST(SettingsStore, AFolderInThePlaceOfTheFileIsLeftAsItIs) {
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("store.json/inside"));
    expectLeftAsItIs(folder);
}

TEST(SettingsStore, AFileThatTheUserMayNotReadIsLeftAsItIs) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("store.json");
    writeFile(path, R"({"kept": 1})");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    if (QFile(path).open(QIODevice::ReadOnly)) GTEST_SKIP() << "this user reads every file";
    expectLeftAsItIs(folder);
    // The listing shows an unreadable file as "?" only, so reading it once the permissions are
    // back is what proves its content unchanged.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(SettingsStore(folder.path(), "store").value("kept"), 1);
}

TEST(SettingsStore, AWriteReplacesTheFileThatTheStoreLinksToAndKeepsItsPermissions) {
    const QTemporaryDir folder;
    const QString linked = folder.filePath("linked.json");
    writeFile(linked, "{}");
    // Which no new file gets.
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(linked, permissions));
    ASSERT_TRUE(QFile::link("linked.json", folder.filePath("store.json")));
    SettingsStore store(folder.path(), "store");
    ASSERT_TRUE(set(store, "kept", 1));
    EXPECT_EQ(QFileInfo(folder.filePath("store.json")).symLinkTarget(), linked);
    EXPECT_EQ(SettingsStore(folder.path(), "linked").value("kept"), 1);
    // Qt also reports the rights of the current user in the User flags, which were not among those
    // set, so they are masked out.
    EXPECT_EQ(QFile::permissions(linked) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              permissions);
}

TEST(SettingsStore, OnlyTheLockOfALivingProgramFailsAWrite) {
    const QTemporaryDir folder;
    SettingsStore store(folder.path(), "store");
    const QString lockPath = folder.filePath("store.json.lock");
    // Qt takes a stale lock while it holds a second one, and that one while it holds a third. A program killed there
    // leaves the one that it was taking empty, every one before it too if each was killed in turn.
    const auto leaveGuards = [&](int depth) {
        QString guardPath = lockPath;
        for (int guard = 0; guard < depth; ++guard) {
            // Each guard's name extends the one before: depth 2 gives store.json.lock.rmlock and
            // store.json.lock.rmlock.rmlock.
            guardPath += ".rmlock";
            writeFile(guardPath, "");
            age(guardPath);
        }
    };
    const QByteArray ended = lockOfAnEndedProgram("quorbitanix");
    const struct {
        const char* leftBy;
        QByteArray lock;
        int guards;
    } cases[] = {
        {"a program killed before it had written its name", "", 0},
        {"a program that has ended", ended, 0},
        {"a program that has ended, and one killed while it took that lock", ended, 1},
        {"a program that has ended, and two killed in turn while they took that lock", ended, 2},
        {"a program that has ended, and three killed in turn while they took that lock", ended, 3},
    };
    for (const auto& [leftBy, lock, guards] : cases) {
        writeFile(lockPath, lock);
        leaveGuards(guards);
        EXPECT_TRUE(set(store, leftBy, 1)) << leftBy;
    }
    for (const int depth : {1, 3}) {
        QLockFile held(lockPath);
        ASSERT_TRUE(held.tryLock());
        // The lock now looks old, yet its owner, this very process, is alive, so age alone must
        // not free it.
        age(lockPath);
        leaveGuards(depth);
        EXPECT_FALSE(set(store, "waiting", 1)) << depth;
        EXPECT_EQ(store.value("waiting"), 1);
    }
    EXPECT_TRUE(set(store, "next", 1));
    EXPECT_EQ(SettingsStore(folder.path(), "store").value("waiting"), 1);
}

TEST(SettingsStore, OpeningRemovesTheDraftsOfCutOffWritesAndNoneUnderWayNorAnyOtherFile) {
    const QTemporaryDir folder;
    writeFile(folder.filePath("store.json"), R"({"kept": 1})");
    // A user's copies, and the names that the drafts of a store had before.
    for (const QString& name :
         QStringList{"store.json.backup", "STORE.json.BACKUP", "store.json.Before", "store.json.qWmRtz",
                     "store.json.ab12cd", "store.json.unreadable-1", "other.json.qWmRtz"})
        writeFile(folder.filePath(name), name.toUtf8());
    const auto expected = contentsOf(folder);
    // The child dies at its first rename, when the draft is written but has not taken the store's
    // place. Its lock file stays behind too and is therefore erased from the list below.
    const int killed = inChild(kRenames, SECCOMP_RET_KILL_PROCESS, [&] {
        SettingsStore store(folder.path(), "store");
        return set(store, "lost", 1) ? 0 : 1;
    });
    ASSERT_TRUE(WIFSIGNALED(killed));
    auto left = contentsOf(folder);
    left.erase("store.json.lock");
    for (const auto& [name, content] : expected) left.erase(name);
    ASSERT_EQ(left.size(), 1U) << "the draft of the write that was killed";
    const QString draft = left.begin()->first;
    {
        QLockFile writing(folder.filePath("store.json.lock"));
        // The lock of the killed child is taken over here because its owner has ended. While it is
        // held, the draft could belong to a write under way and has to stay.
        ASSERT_TRUE(writing.tryLock());
        EXPECT_EQ(SettingsStore(folder.path(), "store").value("kept"), 1);
        EXPECT_TRUE(QFile::exists(folder.filePath(draft)));
    }
    // With the lock free, opening removes the draft. The listing must then equal the first one
    // exactly, so the lock file has to be gone as well.
    EXPECT_EQ(SettingsStore(folder.path(), "store").value("kept"), 1);
    EXPECT_EQ(contentsOf(folder), expected);
}

TEST(SettingsStore, AWriteFailsWhenItsFolderFailsToSyncButNotWhereNothingCanBeSynced) {
    // Of the syncs of a write only the folder's is an fsync; the new file's is an fdatasync.
    const std::pair<int, bool> cases[] = {{EIO, false}, {EINVAL, true}, {EROFS, true}};
    for (const auto& [error, written] : cases) {
        const QTemporaryDir folder;
        SettingsStore store(folder.path(), "store");
        ASSERT_TRUE(set(store, "old", 1));
        // The low 16 bits of the action carry the errno that fsync gives, and the call itself is
        // not run. The first set() above ran without a filter, so the file already exists.
        const int status = inChild({SYS_fsync}, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(error),
                                   [&] { return set(store, "new", 1) ? 0 : 1; });
        ASSERT_TRUE(WIFEXITED(status)) << error;
        EXPECT_EQ(WEXITSTATUS(status) == 0, written) << error;
        // The folder is synced once the new file has taken the store's place.
        EXPECT_EQ(SettingsStore(folder.path(), "store").value("new"), 1) << error;
    }
}

TEST(SettingsStore, AChangeThatIsDroppedWhenItCannotBeWrittenIsNeverWritten) {
    const QTemporaryDir folder;
    SettingsStore store(folder.path(), "store");
    {
        QLockFile held(folder.filePath("store.json.lock"));
        ASSERT_TRUE(held.tryLock());
        EXPECT_FALSE(set(store, "held", 1));
        // Both changes fail on the held lock. The first stays in memory and goes out with "next";
        // this one is taken back, so neither memory nor file shows it.
        EXPECT_FALSE(
            store.update([](QJsonObject& values) { values.insert("dropped", 1); }, SettingsStore::Unwritten::Dropped));
        EXPECT_EQ(store.value("held"), 1);
        EXPECT_TRUE(store.value("dropped").isUndefined());
    }
    EXPECT_TRUE(set(store, "next", 1));
    const SettingsStore reread(folder.path(), "store");
    EXPECT_EQ(reread.value("held"), 1);
    EXPECT_TRUE(reread.value("dropped").isUndefined());
}

TEST(Device, SpellsLanguagesSoThatTwoLettersNameThem) {
    // Filipino's three-letter code becomes tl and both Norwegian forms become no, here without
    // their region, while de_AT keeps its region behind a hyphen.
    const std::pair<const char*, const char*> cases[] = {{"C", "en"},     {"POSIX", "en"}, {"fil_PH", "tl"},
                                                         {"nb_NO", "no"}, {"nn_NO", "no"}, {"de_AT", "de-AT"}};
    for (const auto& [locale, expected] : cases) EXPECT_EQ(languageStringOf(QLocale(locale)), expected);
}

}  // namespace
}  // namespace qx
