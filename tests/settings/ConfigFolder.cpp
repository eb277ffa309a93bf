#include "ConfigFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace korvala::test {

namespace {
std::unique_ptr<QTemporaryDir> &folder()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}
} // namespace

void ConfigFolderTest::SetUpTestSuite()
{
    if (folder())
        return;
    folder() = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(folder()->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder()->path()));
}

void ConfigFolderTest::SetUp() { removeZendrik(); }

QString ConfigFolderTest::configHome() { return folder()->path(); }
QString ConfigFolderTest::zendrikPath() { return configHome() + QStringLiteral("/Zendrik"); }
QString ConfigFolderTest::confPath() { return zendrikPath() + QStringLiteral("/velmora.conf"); }

void ConfigFolderTest::writeConfFile(const QByteArray &content)
{
    ASSERT_TRUE(QDir().mkpath(zendrikPath()));
    QFile file(confPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
    // Qt skips re-reading a file whose size and time match what it read last; two files
    // written by hand within the same tick of the file system's clock could match. A time
    // of its own for each file keeps every read honest; it is set once the content is on
    // disk, or the write still held in the file's buffer would stamp the time of closing.
    ASSERT_TRUE(file.flush());
    static qint64 written = 0;
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-1000 - ++written),
                                 QFileDevice::FileModificationTime));
}

QByteArray ConfigFolderTest::readConfFile()
{
    QFile file(confPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ConfigFolderTest::removeZendrik()
{
    const QFileInfo info(zendrikPath());
    if (info.isDir()) {
        ASSERT_TRUE(QDir(zendrikPath()).removeRecursively());
    } else if (info.exists() || info.isSymLink()) {
        ASSERT_TRUE(QFile::remove(zendrikPath()));
    }
}

void ConfigFolderTest::storeByHand(const QByteArray &record)
{
    writeConfFile("[General]\nsettings=" + record + "\n");
}

QString ConfigFolderTest::storedRecord()
{
    for (const QByteArray &line : readConfFile().split('\n'))
        if (line.startsWith("settings="))
            return QString::fromUtf8(line.mid(9)).remove(QLatin1Char('"'));
    return {};
}

QString ConfigFolderTest::storeView() { return QString::fromUtf8(readConfFile()); }

void ConfigFolderTest::refuseWrites()
{
    removeZendrik();
    QFile blocker(zendrikPath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
}

void ConfigFolderTest::acceptWrites() { removeZendrik(); }

} // namespace korvala::test
