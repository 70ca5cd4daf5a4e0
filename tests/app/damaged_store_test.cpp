#include <QDir>
#include <QJsonArray>

#include "app/scenario.h"
#include "support/ended_lock.h"

namespace qx {
namespace {

/// Saves, and tells whether the strip shows the tick beside the disk.
bool savesOnTheDevice(User& user) {
    return saveAndReadTicks(user).second;
}

/// The equations that the rows of the device list show.
QStringList deviceListed(User& user) {
    user.use(at::kDeviceList);
    QStringList equations;
    for (const QString& row : textsIn(user, {0, 100, 1000, 1900}).filter("\n")) equations << row.section('\n', 1);
    user.use(at::kListBack);
    return equations;
}

const QStringList kExamples{"X^2+Y^2+3X-2Y=0", "(X/2)^3=Y^2+Z^2+X/1.5"};

TEST(Store, ACrashThatLeftItsLocksBehindHoldsNoSaveUp) {
    const QTemporaryDir data;
    // The lock of a calculator that was killed, and the empty one of another that was killed while it took that lock.
    QFile lock(settingsFile(data) + ".lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(lockOfAnEndedProgram("quorbitanix-drive"));
    lock.close();
    ASSERT_TRUE(QFile(lock.fileName() + ".rmlock").open(QIODevice::WriteOnly));

    User user({.dataDir = data.path()});
    user.enter("X=1");
    EXPECT_TRUE(savesOnTheDevice(user));
    EXPECT_EQ(storedSettings(data)["xmlArray"].toArray().size(), 3);
}

TEST(Store, AListOfAnotherTypeIsSetAsideBeforeAnythingIsWritten) {
    const char* const stores[] = {R"({"isxml": 1, "xmlArray": {"0": {"title": "T", "data": "<Quorbitanix/>"}}})",
                                  R"({"isxml2": 1, "xmlArray2": "[]"})", R"({"isxml": 1, "xmlArray": 7})"};
    for (const char* stored : stores) {
        SCOPED_TRACE(stored);
        const QTemporaryDir data;
        storeSettings(data, stored);
        User user({.dataDir = data.path()});
        QFile aside(settingsFile(data) + ".unreadable-1");
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), stored);
        EXPECT_EQ(deviceListed(user), kExamples);
        user.enter("X=1");
        EXPECT_TRUE(savesOnTheDevice(user));
        EXPECT_EQ(deviceListed(user), kExamples + QStringList{"X=1"});
        EXPECT_EQ(storedSettings(data)["xmlArray2"].toArray().size(), 2);
    }
}

TEST(Store, AStoreThatCannotBeOpenedIsNeitherSetAsideNorWritten) {
    const QTemporaryDir data;
    // Unlike a file that only its owner may read, a folder in its place cannot be read by root either.
    ASSERT_TRUE(QDir(data.path()).mkpath("Android1.json/inside"));
    const QStringList before = QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    User user({.dataDir = data.path()});
    user.enter("X=1");
    EXPECT_FALSE(savesOnTheDevice(user));
    EXPECT_EQ(deviceListed(user), kExamples);
    EXPECT_EQ(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_TRUE(QFileInfo::exists(settingsFile(data) + "/inside"));
}

}  // namespace
}  // namespace qx
