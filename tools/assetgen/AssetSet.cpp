/*
 * Makes the pictures, tone clips and icon file in memory and saves them as files. writeAssets
 * walks the list from generateAssets, has encodeAsset turn each entry into bytes and stores them
 * under the entry's name. An entry fills just one of image, clip and iconFileImages, and that
 * choice decides its encoding.
 */
#include "tools/assetgen/AssetSet.h"

#include "drawing/BoardBody.h"
#include "tools/assetgen/Clips.h"
#include "drawing/Donation.h"
#include "drawing/Faces.h"
#include "tools/assetgen/IconFile.h"
#include "drawing/Icons.h"
#include "drawing/Pads.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace korvala::assetgen {

using namespace drawing;

std::vector<GeneratedAsset> generateAssets()
{
    std::vector<GeneratedAsset> out;
    auto picture = [&out](const QString &name, QImage img) { out.push_back({name, std::move(img), {}, {}}); };

    picture(QStringLiteral("board.png"), drawBoard());
    const char letters[] = {'B', 'J', 'V', 'R'};
    for (Colour c = 1; c <= 4; ++c) {
        // Colours count from 1 and the letters from 0: c = 3 takes letters[2], so its pictures are
        // pad-V-off.png, pad-V-on.png and pad-V-out.png.
        const QString stem = QStringLiteral("pad-%1-").arg(QLatin1Char(letters[c - 1]));
        picture(stem + QStringLiteral("off.png"), drawPad(c, PadPicture::Off));
        picture(stem + QStringLiteral("on.png"), drawPad(c, PadPicture::On));
        picture(stem + QStringLiteral("out.png"), drawPad(c, PadPicture::Out));
    }
    picture(QStringLiteral("face-neutral.png"), drawFace(Face::Neutral));
    picture(QStringLiteral("face-happy.png"), drawFace(Face::Happy));
    picture(QStringLiteral("face-sad.png"), drawFace(Face::Sad));
    picture(QStringLiteral("start-glyphs.png"), drawStartGlyphs());
    picture(QStringLiteral("icon-program.png"), drawProgramIcon());
    picture(QStringLiteral("icon-info.png"), drawInfoIcon());
    picture(QStringLiteral("icon-help.png"), drawHelpIcon());
    picture(QStringLiteral("donation.png"), drawDonation());
    for (Colour c = 1; c <= 4; ++c)
        out.push_back({QStringLiteral("son%1.wav").arg(QLatin1Char(letters[c - 1])), {}, synthesiseClip(c), {}});
    std::vector<QImage> programIcons;
    for (const int size : ProgramIconSizes) {
        programIcons.push_back(drawSmoothProgramIcon(size));
        // The image is passed as a copy, which shares its pixels, so programIcons keeps its own
        // for the icon file below.
        picture(QStringLiteral("icons/korvala-%1.png").arg(size), programIcons.back());
    }
    out.push_back({QStringLiteral("icons/korvala.ico"), {}, {}, std::move(programIcons)});
    return out;
}

QByteArray encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0);       // slowest, smallest; lossless either way
    if (!writer.write(image))
        return {};
    return bytes;
}

// An entry with neither a picture nor icon images counts as a clip; if that is empty too,
// writeAssets reports a failure.
QByteArray encodeAsset(const GeneratedAsset &asset)
{
    if (asset.isPicture())
        return encodePng(asset.image);
    if (asset.isIconFile())
        return encodeIconFile(asset.iconFileImages);
    return asset.clip;
}

QString committedAssetsDir() { return QStringLiteral(KORVALA_COMMITTED_ASSETS_DIR); }

bool writeAssets(const QString &dir, QString *error)
{
    if (!QDir().mkpath(dir)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(dir);
        return false;
    }
    for (const GeneratedAsset &asset : generateAssets()) {
        const QByteArray bytes = encodeAsset(asset);
        const QString path = QDir(dir).filePath(asset.name);
        QSaveFile file(path);
        // The checks stop at the first failure. Empty bytes mean that encoding failed, and mkpath
        // creates the icons subfolder for names that contain one. QSaveFile replaces the old file
        // only in commit, so a failed write leaves it intact, while assets saved earlier in the
        // loop stay.
        if (bytes.isEmpty() || !QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size() || !file.commit()) {
            if (error)
                *error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
            return false;
        }
    }
    return true;
}

} // namespace korvala::assetgen
