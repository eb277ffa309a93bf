#include "assets/Pictures.h"

#include "assets/PixelFile.h"
#include "app/Log.h"
#include "tools/assetgen/BoardBody.h"
#include "tools/assetgen/Donation.h"
#include "tools/assetgen/Faces.h"
#include "tools/assetgen/Icons.h"
#include "tools/assetgen/Pads.h"

#include <QFile>
#include <QPixmap>
#include <QResource>

namespace korvala {
namespace {

constexpr int WavHeaderSize = 44;
constexpr char Letters[] = {'B', 'J', 'V', 'R'};

std::size_t padIndex(Colour c) { return static_cast<std::size_t>(c - 1); }

} // namespace

const Pictures &Pictures::instance()
{
    static const Pictures pictures;
    return pictures;
}

Pictures::Pictures()
{
    static constexpr const char *States[] = {"off", "on", "out"};
    for (Colour c = 1; c <= 4; ++c)
        for (std::size_t s = 0; s < 3; ++s)
            pads_[padIndex(c)][s] = picture(QStringLiteral("pad-%1-%2")
                                                .arg(QLatin1Char(Letters[padIndex(c)]))
                                                .arg(QLatin1String(States[s])),
                                            QImage::Format_RGB32);
    board_ = picture(QStringLiteral("board"), QImage::Format_RGB32);
    faces_[static_cast<std::size_t>(Face::Neutral)] = picture(QStringLiteral("face-neutral"), QImage::Format_RGB32);
    faces_[static_cast<std::size_t>(Face::Happy)] = picture(QStringLiteral("face-happy"), QImage::Format_RGB32);
    faces_[static_cast<std::size_t>(Face::Sad)] = picture(QStringLiteral("face-sad"), QImage::Format_RGB32);
    startGlyphs_ = picture(QStringLiteral("start-glyphs"), QImage::Format_RGB32);
    donation_ = picture(QStringLiteral("donation"), QImage::Format_RGB32);
    iconProgram_ = picture(QStringLiteral("icon-program"), QImage::Format_ARGB32);
    iconInfo_ = picture(QStringLiteral("icon-info"), QImage::Format_ARGB32);
    iconHelp_ = picture(QStringLiteral("icon-help"), QImage::Format_ARGB32);

    for (Colour c = 1; c <= 4; ++c) {
        const std::size_t i = padIndex(c);
        const QString name = QStringLiteral("son%1.wav").arg(QLatin1Char(Letters[i]));
        QFile file(QStringLiteral(":/assets/") + name);
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(logAssets) << "tone clip missing:" << name;
            missing_ << name;
            continue;
        }
        clips_[i] = file.readAll();
        samples_[i] = clips_[i].size() > WavHeaderSize ? clips_[i].mid(WavHeaderSize) : QByteArray();
    }
}

QImage Pictures::picture(const QString &name, QImage::Format format)
{
    // Stored uncompressed, so that the image can use the resource's bytes where they lie.
    const QResource resource(QStringLiteral(":/pixels/") + name + QStringLiteral(".pixels"));
    QImage image;
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        image = pixelImage(QByteArrayView(resource.data(), resource.size()), format);
    if (image.isNull()) {
        qCWarning(logAssets) << "picture missing or malformed:" << name;
        missing_ << name;
    }
    return image;
}

template <typename Draw>
QImage Pictures::drawnAt(int which, qreal ratio, Draw draw) const
{
    if (ahead_ && ahead_->ratio == ratio) {
        for (auto &[id, image] : ahead_->images.get())
            drawn_[{id, ratio}] = std::move(image);
        ahead_.reset();
    }
    auto [at, added] = drawn_.try_emplace({which, ratio});
    if (added)
        at->second = draw(ratio);
    return at->second;
}

// Which picture a drawing is kept under.
enum Drawn { DrawnBoard, DrawnGlyphs, DrawnDonation, DrawnIconProgram, DrawnIconInfo, DrawnIconHelp, DrawnFace,
             DrawnPad = DrawnFace + 3 };

QImage Pictures::padAt(Colour c, PadPicture state, qreal ratio) const
{
    if (!isPadColour(c))
        return {};
    return drawnAt(DrawnPad + 3 * (c - 1) + static_cast<int>(state), ratio,
                   [c, state](qreal r) { return assetgen::drawPadAt(c, state, r); });
}

QImage Pictures::boardAt(qreal ratio) const { return drawnAt(DrawnBoard, ratio, assetgen::drawBoardAt); }

QImage Pictures::faceAt(Face mood, qreal ratio) const
{
    return drawnAt(DrawnFace + static_cast<int>(mood), ratio, [mood](qreal r) { return assetgen::drawFaceAt(mood, r); });
}

QImage Pictures::startGlyphsAt(qreal ratio) const { return drawnAt(DrawnGlyphs, ratio, assetgen::drawStartGlyphsAt); }
QImage Pictures::donationAt(qreal ratio) const { return drawnAt(DrawnDonation, ratio, assetgen::drawDonationAt); }
QImage Pictures::iconProgramAt(qreal ratio) const { return drawnAt(DrawnIconProgram, ratio, assetgen::drawProgramIconAt); }
QImage Pictures::iconInfoAt(qreal ratio) const { return drawnAt(DrawnIconInfo, ratio, assetgen::drawInfoIconAt); }
QImage Pictures::iconHelpAt(qreal ratio) const { return drawnAt(DrawnIconHelp, ratio, assetgen::drawHelpIconAt); }

void Pictures::drawAhead(qreal ratio) const
{
    if (ahead_)
        return;
    ahead_ = Ahead{ratio, std::async(std::launch::async, [ratio] {
                       std::vector<std::pair<int, QImage>> out{{DrawnBoard, assetgen::drawBoardAt(ratio)}};
                       for (Colour c = 1; c <= 4; ++c)
                           out.emplace_back(DrawnPad + 3 * (c - 1) + static_cast<int>(PadPicture::Off),
                                            assetgen::drawPadAt(c, PadPicture::Off, ratio));
                       out.emplace_back(DrawnFace + static_cast<int>(Face::Neutral), assetgen::drawFaceAt(Face::Neutral, ratio));
                       out.emplace_back(DrawnGlyphs, assetgen::drawStartGlyphsAt(ratio));
                       out.emplace_back(DrawnIconInfo, assetgen::drawInfoIconAt(ratio));
                       out.emplace_back(DrawnIconHelp, assetgen::drawHelpIconAt(ratio));
                       return out;
                   })};
}

QIcon Pictures::windowIcon()
{
    QIcon icon;
    for (const int size : assetgen::ProgramIconSizes)
        icon.addPixmap(QPixmap::fromImage(assetgen::drawSmoothProgramIcon(size)));
    return icon;
}

const QImage &Pictures::pad(Colour c, PadPicture state) const
{
    static const QImage none;
    if (!isPadColour(c))
        return none;
    return pads_[padIndex(c)][static_cast<std::size_t>(state)];
}

const QByteArray &Pictures::clip(Colour c) const
{
    static const QByteArray none;
    return isPadColour(c) ? clips_[padIndex(c)] : none;
}

const QByteArray &Pictures::clipSamples(Colour c) const
{
    static const QByteArray none;
    return isPadColour(c) ? samples_[padIndex(c)] : none;
}

} // namespace korvala
