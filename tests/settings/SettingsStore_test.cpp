#include "ConfigFolder.h"

#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ostream>

namespace korvala::test {
namespace {

using StoreTest = ConfigFolderTest;

TEST_F(StoreTest, WrittenRecordReadsBackFromTheUserConfigFolder)
{
    UserSettingsStore store;
    EXPECT_EQ(store.read(), QString());
    store.write(QStringLiteral("1,2,7,12,0"));
    EXPECT_TRUE(QFileInfo(confPath()).isFile());
    EXPECT_EQ(UserSettingsStore().read(), QStringLiteral("1,2,7,12,0"));
}

// What a user may type into the file by hand, and the text the program must see.
struct HandTyped {
    const char *file;
    const char *text;
};

void PrintTo(const HandTyped &h, std::ostream *os) { *os << '"' << h.file << '"'; }

class HandTypedTest : public ConfigFolderTest, public ::testing::WithParamInterface<HandTyped> {};

TEST_P(HandTypedTest, ReadsAsTyped)
{
    writeConfFile(GetParam().file);
    EXPECT_EQ(UserSettingsStore().read(), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Store, HandTypedTest,
    ::testing::Values(HandTyped{"[General]\nsettings=1,2,7,12,0\n", "1,2,7,12,0"},
                      HandTyped{"settings=1,2,7,12,0\n", "1,2,7,12,0"},
                      HandTyped{"[General]\nsettings=\"1,2,7,12,0\"\n", "1,2,7,12,0"},
                      HandTyped{"[General]\nsettings=1,1,,0,0\n", "1,1,,0,0"},
                      HandTyped{"[General]\nsettings=2\n", "2"},
                      HandTyped{"[General]\nother=1,2,7,12,0\n", ""},
                      HandTyped{"[Elsewhere]\nsettings=1,2,7,12,0\n", ""}));

TEST_F(StoreTest, LongestReadableRecordIs255Characters)
{
    UserSettingsStore store;
    const QString longest = QStringLiteral("1,2,7,12,") + QString(246, QLatin1Char('0'));
    ASSERT_EQ(longest.size(), 255);
    store.write(longest);
    EXPECT_EQ(store.read(), longest);

    store.write(longest + QLatin1Char('0'));
    EXPECT_EQ(store.read(), QString());

    // Typed by hand, unquoted: the length counts the whole value, commas included.
    writeConfFile("settings=1,2,7,12," + QByteArray(247, '0') + "\n");
    EXPECT_EQ(store.read(), QString());
}

TEST_F(StoreTest, UnreadableRecordReadsAsNone)
{
    ASSERT_TRUE(QDir().mkpath(confPath())); // a folder where the file should be
    EXPECT_EQ(UserSettingsStore().read(), QString());
}

// Tests run as root, whom folder permissions do not stop: the store is blocked by putting a
// plain file where its folder should be, or a folder where its file should be.
TEST_F(StoreTest, BlockedStoreRaisesTheWriteErrorAndKeepsTheOldRecord)
{
    UserSettingsStore store;
    store.write(QStringLiteral("1,2,7,12,0"));
    const QString kept = configHome() + QStringLiteral("/Zendrik.kept");
    QDir(kept).removeRecursively();
    ASSERT_TRUE(QDir().rename(zendrikPath(), kept));
    {
        QFile blocker(zendrikPath());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a folder");
    }

    try {
        store.write(QStringLiteral("3,4,5,6,7"));
        FAIL() << "a blocked store took the record";
    } catch (const SettingsWriteError &e) {
        EXPECT_STREQ(e.what(), "Erreur à la création de l'entrée de registre système");
    }
    // Nothing of the refused record is seen or stored later, once the store is free again.
    EXPECT_EQ(store.read(), QString());
    QFile blocker(zendrikPath());
    ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
    EXPECT_EQ(blocker.readAll(), "not a folder");
    blocker.close();
    ASSERT_TRUE(blocker.remove());
    ASSERT_TRUE(QDir().rename(kept, zendrikPath()));
    EXPECT_EQ(store.read(), QStringLiteral("1,2,7,12,0"));
}

TEST_F(StoreTest, FolderInPlaceOfTheFileRaisesTheWriteErrorAndLeavesNothingPending)
{
    ASSERT_TRUE(QDir().mkpath(confPath()));
    UserSettingsStore store;
    EXPECT_THROW(store.write(QStringLiteral("1,1,0,0,0")), SettingsWriteError);
    EXPECT_TRUE(QFileInfo(confPath()).isDir());

    // Once the store is free again, the refused record is neither seen nor written by a read.
    ASSERT_TRUE(QDir(confPath()).removeRecursively());
    EXPECT_EQ(store.read(), QString());
    EXPECT_FALSE(QFileInfo::exists(confPath()));
}

} // namespace
} // namespace korvala::test
