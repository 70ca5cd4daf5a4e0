#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>

#include <csignal>

#include "platform/device.h"
#include "support/qt_printers.h"

namespace qx {
namespace {

bool set(SettingsStore& store, const char* key, const QJsonValue& value) {
    return store.update([=](QJsonObject& values) { values.insert(key, value); });
}

TEST(SettingsStore, AFullDiskFailsTheCommitAndLeavesTheOldValues) {
    const QTemporaryDir folder;
    SettingsStore store(folder.filePath("new/folder"), "store");
    ASSERT_TRUE(set(store, "kept", 1));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit nearlyFull{1000, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const bool committed = set(store, "kept", QString(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(committed);
    EXPECT_EQ(SettingsStore(folder.filePath("new/folder"), "store").value("kept"), 1);
    EXPECT_TRUE(set(store, "other", 1));
    EXPECT_EQ(SettingsStore(folder.filePath("new/folder"), "store").value("kept"), QString(5000, 'x'));
}

TEST(SettingsStore, UnreadableFilesAreSetAsideAndNeverOverwritten) {
    const QTemporaryDir folder;
    const QList<QByteArray> broken{"{\"half\": ", "[1]"};
    for (const QByteArray& content : broken) {
        QFile file(folder.filePath("store.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        SettingsStore store(folder.path(), "store");
        EXPECT_TRUE(set(store, "fresh", 1));
    }
    QList<QByteArray> aside;
    for (const QFileInfo& info : QDir(folder.path()).entryInfoList({"store.json.*"})) {
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        aside << file.readAll();
    }
    EXPECT_TRUE(aside == broken);
}

TEST(SettingsStore, OnlyTheLockOfALivingProgramFailsAWrite) {
    const QTemporaryDir folder;
    SettingsStore store(folder.path(), "store");
    const QString lockPath = folder.filePath("store.json.lock");
    {
        QLockFile held(lockPath);
        ASSERT_TRUE(held.tryLock());
        EXPECT_FALSE(set(store, "waiting", 1));
        EXPECT_EQ(store.value("waiting"), 1);
    }
    // What a program leaves that is killed before it has written its name.
    ASSERT_TRUE(QFile(lockPath).open(QIODevice::WriteOnly));
    EXPECT_TRUE(set(store, "next", 1));
    EXPECT_EQ(SettingsStore(folder.path(), "store").value("waiting"), 1);
}

TEST(SettingsStore, AChangeThatIsDroppedWhenItCannotBeWrittenIsNeverWritten) {
    const QTemporaryDir folder;
    SettingsStore store(folder.path(), "store");
    {
        QLockFile held(folder.filePath("store.json.lock"));
        ASSERT_TRUE(held.tryLock());
        EXPECT_FALSE(set(store, "held", 1));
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
    const std::pair<const char*, const char*> cases[] = {{"C", "en"},     {"POSIX", "en"}, {"fil_PH", "tl"},
                                                         {"nb_NO", "no"}, {"nn_NO", "no"}, {"de_AT", "de-AT"}};
    for (const auto& [locale, expected] : cases) EXPECT_EQ(languageStringOf(QLocale(locale)), expected);
}

}  // namespace
}  // namespace qx
