// The record's value in the current user's registry, read and written by the program and
// looked at with reg.exe, as the player would.
#include "UserRegistry.h"

#include "settings/RegistryValue.h"
#include "settings/SettingsStore.h"

#include <ostream>

namespace korvala::test {
namespace {

using RegistryTest = UserRegistryTest;

RegistryValue recordValue() { return RegistryValue("Software\\Zendrik\\velmora", "settings"); }

TEST_F(RegistryTest, TheStoreWritesAStringValueOfTheUsersKeyAndAReadCreatesNothing)
{
    UserSettingsStore store;
    EXPECT_EQ(store.read(), QString());
    EXPECT_EQ(storeView(), QString()); // the read made no key

    store.write(QStringLiteral("1,2,7,12,0"));
    const auto value = queryValue();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->type, QStringLiteral("REG_SZ"));
    EXPECT_EQ(value->data, QStringLiteral("1,2,7,12,0"));
    EXPECT_EQ(UserSettingsStore().read(), QStringLiteral("1,2,7,12,0"));
    EXPECT_EQ(recordValue().read(), QStringLiteral("1,2,7,12,0"));
}

// A value stored by hand with reg add, of any type, and the text the program reads in it:
// its data up to the first zero, in 256 bytes at most.
struct StoredValue {
    const char *type;
    QString data; // as reg add takes it
    QString text;
};

// Names the case in the test's name: its type and data, a long one cut and followed by its
// length, so that two long values differing only at their ends keep names of their own.
void PrintTo(const StoredValue &v, std::ostream *os)
{
    *os << v.type << ' ' << v.data.left(40).toStdString();
    if (v.data.size() > 40)
        *os << "... (" << v.data.size() << ')';
}

class StoredValueTest : public UserRegistryTest, public ::testing::WithParamInterface<StoredValue> {};

TEST_P(StoredValueTest, ReadsAsItsTextWhateverItsType)
{
    storeValueByHand(QString::fromLatin1(GetParam().type), GetParam().data);
    EXPECT_EQ(recordValue().read(), GetParam().text);
}

const QString kRecord = QStringLiteral("1,2,7,12,0");
const QString kLongest = QStringLiteral("1,2,7,12,") + QString(246, QLatin1Char('0'));

INSTANTIATE_TEST_SUITE_P(
    Registry, StoredValueTest,
    ::testing::Values(StoredValue{"REG_SZ", kRecord, kRecord}, StoredValue{"REG_SZ", kLongest, kLongest},
                      StoredValue{"REG_SZ", kLongest + QLatin1Char('0'), QString()},
                      StoredValue{"REG_SZ", QString(300, QLatin1Char('1')), QString()},
                      // Not expanded: the text as stored.
                      StoredValue{"REG_EXPAND_SZ", QStringLiteral("1,%X%,7,12,0"), QStringLiteral("1,%X%,7,12,0")},
                      // The first string only; reg add takes \0 between the strings.
                      StoredValue{"REG_MULTI_SZ", QStringLiteral("1,2,7,12,0\\0two"), kRecord},
                      // Bytes that spell the text: the text.
                      StoredValue{"REG_BINARY", QStringLiteral("312C322C372C31322C30"), kRecord},
                      StoredValue{"REG_BINARY", QString(255 * 2, QLatin1Char('3')), QString(255, QLatin1Char('3'))},
                      // 256 bytes and no zero: a text of 256 characters.
                      StoredValue{"REG_BINARY", QString(256 * 2, QLatin1Char('3')), QString()},
                      StoredValue{"REG_BINARY", QStringLiteral("31002C"), QStringLiteral("1")},
                      // 0x00302C31 is stored 31 2C 30 00: "1,0".
                      StoredValue{"REG_DWORD", QStringLiteral("3157041"), QStringLiteral("1,0")},
                      StoredValue{"REG_DWORD", QStringLiteral("0"), QString()}));

TEST_F(RegistryTest, TheLongestTextWrittenReadsBackAndOneMoreReadsAsNone)
{
    RegistryValue value = recordValue();
    value.write(kLongest);
    EXPECT_EQ(value.read(), kLongest);
    EXPECT_EQ(queryValue()->data, kLongest);

    value.write(kLongest + QLatin1Char('0'));
    EXPECT_EQ(value.read(), QString());
    EXPECT_EQ(queryValue()->data, kLongest + QLatin1Char('0')); // stored whole all the same
}

TEST_F(RegistryTest, AWriteReplacesAValueOfAnotherType)
{
    storeValueByHand(QStringLiteral("REG_DWORD"), QStringLiteral("7"));
    recordValue().write(kRecord);
    const auto value = queryValue();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->type, QStringLiteral("REG_SZ"));
    EXPECT_EQ(value->data, kRecord);
}

TEST_F(RegistryTest, AKeyThatCannotBeMadeRaisesTheWriteErrorAndStoresNothing)
{
    refuseWrites();
    try {
        recordValue().write(kRecord);
        FAIL() << "the record's key was made under a volatile key";
    } catch (const SettingsWriteError &e) {
        EXPECT_STREQ(e.what(), "Erreur à la création de l'entrée de registre système");
    }
    EXPECT_EQ(recordValue().read(), QString());
    EXPECT_FALSE(queryValue());

    acceptWrites();
    recordValue().write(kRecord);
    EXPECT_EQ(recordValue().read(), kRecord);
}

} // namespace
} // namespace korvala::test
