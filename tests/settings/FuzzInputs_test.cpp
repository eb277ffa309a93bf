// Replays the settings-load fuzz target's kept inputs: its seed corpus and every input that
// once made it fail (fuzz/regressions/).
#include "fuzz/SettingsLoadCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfoList>

#include <gtest/gtest.h>

namespace korvala::test {
namespace {

// KORVALA_SOURCE_DIR wins when it holds a value; unset and empty both fall back to the parent of
// the compiled-in test folder.
QString sourceDir()
{
    const QString fromEnv = qEnvironmentVariable("KORVALA_SOURCE_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(QT_TESTCASE_SOURCEDIR "/..") : fromEnv;
}

QFileInfoList inputsIn(const QString &folder)
{
    // Name order keeps the replay order the same from run to run; a folder that does not exist
    // gives an empty list.
    return QDir(sourceDir() + QStringLiteral("/fuzz/") + folder).entryInfoList(QDir::Files, QDir::Name);
}

TEST(SettingsLoadFuzzInputs, KeptInputsReplayWithoutFault)
{
    const QFileInfoList corpus = inputsIn(QStringLiteral("corpus"));
    // Only the corpus must hold files: without this check a wrong source path would pass with
    // nothing replayed.
    ASSERT_FALSE(corpus.isEmpty()) << "no corpus under " << sourceDir().toStdString();
    for (const QFileInfo &input : corpus + inputsIn(QStringLiteral("regressions"))) {
        QFile file(input.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << input.filePath().toStdString();
        const QByteArray bytes = file.readAll();
        // EXPECT lets the remaining inputs replay after one has failed.
        EXPECT_EQ(fuzz::checkSettingsLoad(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())),
                  "")
            << input.filePath().toStdString();
    }
}

} // namespace
} // namespace korvala::test
