#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QTemporaryDir>

#include <csignal>

#include "platform/device.h"
#include "support/qt_printers.h"

namespace qx {
namespace {

TEST(SettingsStore, AFullDiskFailsTheCommitAndLeavesTheOldValues) {
    const QTemporaryDir folder;
    SettingsStore store(folder.filePath("new/folder"), "store");
    store.set("kept", 1);
    ASSERT_TRUE(store.commit());

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit nearlyFull{1000, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    store.set("kept", QString(5000, 'x'));
    const bool committed = store.commit();
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(committed);
    EXPECT_EQ(SettingsStore(folder.filePath("new/folder"), "store").value("kept"), 1);
    EXPECT_TRUE(store.commit());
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
        store.set("fresh", 1);
        EXPECT_TRUE(store.commit());
    }
    QList<QByteArray> aside;
    for (const QFileInfo& info : QDir(folder.path()).entryInfoList({"store.json.*"})) {
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        aside << file.readAll();
    }
    EXPECT_TRUE(aside == broken);
}

TEST(Device, SpellsLanguagesSoThatTwoLettersNameThem) {
    const std::pair<const char*, const char*> cases[] = {{"C", "en"},     {"POSIX", "en"}, {"fil_PH", "tl"},
                                                         {"nb_NO", "no"}, {"nn_NO", "no"}, {"de_AT", "de-AT"}};
    for (const auto& [locale, expected] : cases) EXPECT_EQ(languageStringOf(QLocale(locale)), expected);
}

}  // namespace
}  // namespace qx
