#pragma once
// The complete set of generated assets, under the names they are committed with in
// board/assets/ and loaded by from the resources.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

namespace korvala::assetgen {

struct GeneratedAsset {
    QString name;      // file name, e.g. "pad-B-off.png" or "sonB.wav"
    QImage image;      // pictures and icons; null for a clip
    QByteArray clip;   // the whole WAV file; empty for a picture

    bool isPicture() const { return !image.isNull(); }
};

// Every picture and clip, in a fixed order.
std::vector<GeneratedAsset> generateAssets();

// The file contents: lossless PNG for pictures (RGB for bitmaps, RGBA for icons), the
// clip's bytes as they are. The same on every run.
QByteArray encodeAsset(const GeneratedAsset &asset);

// The source tree's board/assets/ folder, which holds the committed copy.
QString committedAssetsDir();

// Writes every asset into dir (created if missing). On failure returns false and says why.
bool writeAssets(const QString &dir, QString *error);

} // namespace korvala::assetgen
