// The asset generator: the committed copies are exactly what it writes, its icon file holds
// the program icon's sizes, and its clips follow the tone rule.
#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/Clips.h"
#include "tools/assetgen/IconFile.h"
#include "drawing/Icons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <numbers>

namespace korvala::assetgen {
namespace {

using drawing::ProgramIconSizes;

// Generated on first use and kept for the whole run, so the tests share one set and the references
// that asset() returns stay valid.
const std::vector<GeneratedAsset> &assets()
{
    static const std::vector<GeneratedAsset> all = generateAssets();
    return all;
}

// A wrong name records a failure but does not end the test: the caller goes on with an empty
// asset, static because a reference is returned.
const GeneratedAsset &asset(const QString &name)
{
    for (const GeneratedAsset &a : assets())
        if (a.name == name)
            return a;
    ADD_FAILURE() << "no asset " << name.toStdString();
    static const GeneratedAsset none;
    return none;
}

quint32 u32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// The images of an icon file as its directory lists them: each entry a 32-bit PNG of the
// size the entry states.
std::vector<QImage> readIconFile(const QByteArray &ico)
{
    std::vector<QImage> out;
    if (ico.size() < 6 || u16(ico, 0) != 0 || u16(ico, 2) != 1) {
        ADD_FAILURE() << "not an icon file";
        return out;
    }
    const int count = u16(ico, 4);
    for (int i = 0; i < count; ++i) {
        const int at = 6 + 16 * i;
        if (at + 16 > ico.size()) {
            ADD_FAILURE() << "directory cut short at entry " << i;
            return out;
        }
        // One byte cannot hold 256, so 0 stands for it. Without the unsigned cast a side of 128
        // would come out as -128 where char is signed.
        const int side = static_cast<unsigned char>(ico[at]) == 0 ? 256 : static_cast<unsigned char>(ico[at]);
        EXPECT_EQ(static_cast<unsigned char>(ico[at + 1]), static_cast<unsigned char>(ico[at])) << "square";
        EXPECT_EQ(u16(ico, at + 4), 1u);
        EXPECT_EQ(u16(ico, at + 6), 32u);
        // Held in 64 bits so that offset + size below cannot wrap round and pass the check.
        const qint64 size = u32(ico, at + 8);
        const qint64 offset = u32(ico, at + 12);
        if (offset + size > ico.size()) {
            ADD_FAILURE() << "entry " << i << " lies beyond the end";
            return out;
        }
        QImage img;
        EXPECT_TRUE(img.loadFromData(ico.mid(offset, size), "PNG")) << "entry " << i;
        EXPECT_EQ(img.size(), QSize(side, side)) << "entry " << i;
        // An undecodable image is still added, as a null one, so the later images keep their
        // directory positions. One common format is needed because QImage's == also compares
        // formats.
        out.push_back(img.convertToFormat(QImage::Format_ARGB32));
    }
    return out;
}

// Colours 1 to 4 give B, J, V and R, the letters in the clips' file names; 0 would index before
// the string.
QString letter(Colour c) { return QString(QLatin1Char("BJVR"[c - 1])); }

// ---------------------------------------------------------------- committed copies

TEST(CommittedAssets, MatchTheGeneratorExactly)
{
    const QString sourceDir = qEnvironmentVariable("KORVALA_SOURCE_DIR");
    const QDir dir(sourceDir.isEmpty() ? committedAssetsDir() : sourceDir + QStringLiteral("/assets"));
    ASSERT_TRUE(dir.exists()) << dir.path().toStdString();
    // The loop visits only what the generator makes, so this count is what notices an asset it no
    // longer makes.
    ASSERT_EQ(assets().size(), 31u);
    for (const GeneratedAsset &a : assets()) {
        SCOPED_TRACE(a.name.toStdString());
        QFile file(dir.filePath(a.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        // Pictures and icon files are compared decoded, so a PNG compressed differently but with
        // the same pixels still matches. Clips are compared byte by byte.
        if (a.isIconFile()) {
            const std::vector<QImage> images = readIconFile(stored);
            ASSERT_EQ(images.size(), a.iconFileImages.size());
            for (std::size_t i = 0; i < images.size(); ++i)
                EXPECT_TRUE(images[i] == a.iconFileImages[i].convertToFormat(QImage::Format_ARGB32)) << "image " << i;
            continue;
        }
        if (!a.isPicture()) {
            EXPECT_EQ(stored, a.clip);
            continue;
        }
        QImage img;
        ASSERT_TRUE(img.loadFromData(stored, "PNG"));
        // Only the icons may be transparent. For the other pictures RGB32 leaves alpha out of the
        // comparison, since the stored file has no alpha channel to compare with.
        const bool icon = a.name.startsWith(QLatin1String("icon-")) || a.name.startsWith(QLatin1String("icons/"));
        EXPECT_EQ(img.hasAlphaChannel(), icon);
        ASSERT_EQ(img.size(), a.image.size());
        const QImage::Format f = icon ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        EXPECT_TRUE(img.convertToFormat(f) == a.image.convertToFormat(f)) << "pixels differ";
    }
}

// A second run is set against the cached first one. Both go through the same encoder, so here even
// the PNG bytes must agree.
TEST(CommittedAssets, GeneratorIsDeterministic)
{
    const std::vector<GeneratedAsset> again = generateAssets();
    ASSERT_EQ(again.size(), assets().size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        SCOPED_TRACE(again[i].name.toStdString());
        EXPECT_EQ(encodeAsset(again[i]), encodeAsset(assets()[i]));
    }
}

TEST(CommittedAssets, WritesEveryFileIntoAFolder)
{
    const QString dir = QDir::temp().filePath(QStringLiteral("korvala-assetgen-test-%1").arg(QCoreApplication::applicationPid()));
    QString error;
    ASSERT_TRUE(writeAssets(dir, &error)) << error.toStdString();
    for (const GeneratedAsset &a : assets()) {
        QFile file(QDir(dir).filePath(a.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << a.name.toStdString();
        EXPECT_EQ(file.readAll(), encodeAsset(a)) << a.name.toStdString();
    }
    QDir(dir).removeRecursively();
}

TEST(CommittedAssets, ReportsAnUnwritableFolder)
{
    QString error;
    // On Linux /proc takes no new folders, not even from root, so this fails whatever rights the
    // tests run with.
    EXPECT_FALSE(writeAssets(QStringLiteral("/proc/korvala-no-such-folder"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ProgramIcon, IconFileHoldsEverySizeSmallestFirst)
{
    const std::vector<QImage> images = readIconFile(encodeAsset(asset(QStringLiteral("icons/korvala.ico"))));
    ASSERT_EQ(images.size(), ProgramIconSizes.size());
    for (std::size_t i = 0; i < images.size(); ++i)
        EXPECT_TRUE(images[i] == asset(QStringLiteral("icons/korvala-%1.png").arg(ProgramIconSizes[i])).image) << i;
}

TEST(ProgramIcon, IconFileRefusesImagesItCannotHold)
{
    const QImage ok = drawing::drawProgramIcon(32);
    // One image is not square, one is larger than the 256 a directory entry can state, one is
    // empty. A good image comes before each, so a single bad one must refuse the whole file.
    for (const QSize size : {QSize(32, 31), QSize(257, 257), QSize(0, 0)}) {
        QImage bad(size, QImage::Format_ARGB32);
        bad.fill(Qt::red);
        EXPECT_TRUE(encodeIconFile({ok, bad}).isEmpty()) << size.width() << "x" << size.height();
    }
    EXPECT_FALSE(encodeIconFile({ok}).isEmpty());
}
// ---------------------------------------------------------------- clips

class Clips : public ::testing::TestWithParam<std::pair<Colour, int>> {};

TEST_P(Clips, HeaderIsEightBitMonoPcm)
{
    const QByteArray wav = asset(QStringLiteral("son%1.wav").arg(letter(GetParam().first))).clip;
    // 44 header bytes and 8333 one-byte samples make 8377. The check must end the test on a
    // shorter clip, since the reads below use fixed offsets.
    ASSERT_EQ(wav.size(), 8377);
    EXPECT_EQ(wav.mid(0, 4), "RIFF");
    EXPECT_EQ(u32(wav, 4), 8369u);
    EXPECT_EQ(wav.mid(8, 4), "WAVE");
    EXPECT_EQ(wav.mid(12, 4), "fmt ");
    EXPECT_EQ(u32(wav, 16), 16u);
    EXPECT_EQ(u16(wav, 20), 1u);
    EXPECT_EQ(u16(wav, 22), 1u);
    EXPECT_EQ(u32(wav, 24), 11025u);
    EXPECT_EQ(u32(wav, 28), 11025u);
    EXPECT_EQ(u16(wav, 32), 1u);
    EXPECT_EQ(u16(wav, 34), 8u);
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(u32(wav, 40), 8333u);
}

TEST_P(Clips, SamplesFollowTheToneRule)
{
    const int f = GetParam().second;
    const QByteArray wav = asset(QStringLiteral("son%1.wav").arg(letter(GetParam().first))).clip;
    ASSERT_EQ(wav.size(), 8377);
    int low = 255, high = 0;
    for (int i = 0; i < 8333; ++i) {
        const int s = static_cast<unsigned char>(wav[44 + i]);
        // The tone ends before sample 4165; the 4168 samples from there on are silence, which in
        // unsigned 8-bit samples is 128, not 0.
        if (i >= 4165) {
            ASSERT_EQ(s, 128) << i;
            continue;
        }
        // Loudness rises over 24 samples, holds, and falls over the last 50: sample 12 has 0.5,
        // sample 4114 has 1, sample 4140 has 25 / 50 = 0.5.
        const double e = i < 24 ? i / 24.0 : i < 4115 ? 1.0 : (4165 - i) / 50.0;
        const double phi = 2 * std::numbers::pi * f * i / 11025.0;
        const double w = 19.42 * std::sin(phi) + 50.48 * std::sin(2 * phi) + 20.68 * std::sin(3 * phi);
        ASSERT_LE(std::abs(s - (128 + std::floor(e * w))), 2) << i;
        low = std::min(low, s);
        high = std::max(high, s);
    }
    EXPECT_EQ(static_cast<unsigned char>(wav[44]), 128);
    // The leeway of 2 above would let a slightly weak or strong tone through; these bounds pin the
    // lowest sample to 47..50 and the highest to 205..208.
    EXPECT_GE(low, 47);
    EXPECT_LE(high, 208);
    EXPECT_LE(low, 50);
    EXPECT_GE(high, 205);
}

INSTANTIATE_TEST_SUITE_P(AllTones, Clips,
                         ::testing::Values(std::pair<Colour, int>{1, 550}, std::pair<Colour, int>{2, 670},
                                           std::pair<Colour, int>{3, 800}, std::pair<Colour, int>{4, 880}),
                         [](const auto &tp) { return letter(tp.param.first).toStdString(); });

} // namespace
} // namespace korvala::assetgen
