#pragma once
// Tests of the settings store run against the real store, in a config folder of their own:
// XDG_CONFIG_HOME points to a temporary folder for the whole test program, set before Qt
// first looks up its settings paths (it keeps them for the life of the process).

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace korvala::test {

class ConfigFolderTest : public ::testing::Test {
public:
    static void SetUpTestSuite();

protected:
    // Every test starts with no stored record.
    void SetUp() override;

    static QString configHome();
    // The config folder's "Zendrik" entry, and the record's file inside it.
    static QString zendrikPath();
    static QString confPath();
    // Writes the record's file by hand, as a user with an editor would.
    static void writeConfFile(const QByteArray &content);
    static QByteArray readConfFile();
    // Removes the "Zendrik" entry, whether a folder or a plain file.
    static void removeZendrik();

    // What the settings tests of both platforms use (UserRegistry.h has Windows' own):
    // the record stored by hand, as a line typed into the file without quotes...
    static void storeByHand(const QByteArray &record);
    // ...the record's text as the file shows it, quotes removed; empty when there is none...
    static QString storedRecord();
    // ...the whole file as it is...
    static QString storeView();
    // ...and a plain file where the store's folder goes, which refuses every write, until
    // acceptWrites() removes it.
    static void refuseWrites();
    static void acceptWrites();
};

} // namespace korvala::test
