#pragma once
// Tests of the settings store on Windows run against the real store, the current user's
// registry, and look at it as the player would: through reg.exe. Every test program of a run
// shares the one key, so ctest runs them one at a time (RESOURCE_LOCK in tests/CMakeLists.txt).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <optional>

namespace korvala::test {

// A value as reg.exe shows it: its type and its data.
struct QueriedValue {
    QString type;
    QString data;
};

class UserRegistryTest : public ::testing::Test {
public:
    static void SetUpTestSuite() {}

protected:
    // Every test starts as on a machine where the program never ran: the key
    // HKEY_CURRENT_USER\Software\Zendrik is gone, and so is the lock's folder, Zendrik in the
    // local application data; and leaves neither, nor a key that refuses the next program's writes.
    void SetUp() override;
    void TearDown() override;

    // The record's key, as reg.exe names it.
    static QString keyName();
    // Runs reg.exe with the arguments; its output, or none when it fails.
    static std::optional<QString> reg(const QStringList &arguments);
    // Stores the record by hand, as a player restoring it from another machine would:
    // reg add, a string value.
    static void storeByHand(const QByteArray &record);
    // Stores a value of the given type and reg add's form of its data.
    static void storeValueByHand(const QString &type, const QString &data);
    // The record's value as reg query shows it; none when there is no such value.
    static std::optional<QueriedValue> queryValue();
    // The record's text; a value that is not a string fails the test.
    static QString storedRecord();
    // All that reg query shows of the organisation's key; empty when there is none.
    static QString storeView();
    // The organisation's key made volatile: the record's key, which is not, cannot be made
    // under it, so every write is refused. acceptWrites() removes it again.
    static void refuseWrites();
    static void acceptWrites();
};

} // namespace korvala::test
