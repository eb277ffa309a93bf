#pragma once
// The complete set of generated assets, under the names they are committed with in
// assets/ and loaded by from the resources. The program icon's desktop sizes and the
// Windows icon file lie in assets/icons/, outside the resources: they are installed
// with the program or built into its Windows executable.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

namespace korvala::assetgen {

struct GeneratedAsset {
    QString name;      // path under assets/, e.g. "pad-B-off.png", "sonB.wav" or
                       // "icons/korvala-48.png"
    QImage image;      // pictures and icons; null otherwise
    QByteArray clip;   // the whole WAV file; empty otherwise
    std::vector<QImage> iconFileImages; // the Windows icon file's images; empty otherwise

    bool isPicture() const { return !image.isNull(); }
    bool isIconFile() const { return !iconFileImages.empty(); }
};

// Every picture and clip, in a fixed order.
std::vector<GeneratedAsset> generateAssets();

// The file contents: lossless PNG for pictures (RGB for bitmaps, RGBA for icons), the
// clip's bytes as they are, the icon file with its images as PNG. The same on every run.
QByteArray encodeAsset(const GeneratedAsset &asset);

// A picture as lossless PNG, the same on every run; empty if it cannot be encoded.
QByteArray encodePng(const QImage &image);

// The source tree's assets/ folder, which holds the committed copy.
QString committedAssetsDir();

// Writes every asset into dir (created if missing). On failure returns false and says why.
bool writeAssets(const QString &dir, QString *error);

} // namespace korvala::assetgen
