#include "board/Pictures.h"

#include <QColorSpace>
#include <QFile>
#include <QImageReader>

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
            pads_[padIndex(c)][s] = loadPicture(
                QStringLiteral("pad-%1-%2.png").arg(QLatin1Char(Letters[padIndex(c)])).arg(QLatin1String(States[s])),
                QImage::Format_RGB32);
    board_ = loadPicture(QStringLiteral("board.png"), QImage::Format_RGB32);
    faces_[static_cast<std::size_t>(Face::Neutral)] = loadPicture(QStringLiteral("face-neutral.png"), QImage::Format_RGB32);
    faces_[static_cast<std::size_t>(Face::Happy)] = loadPicture(QStringLiteral("face-happy.png"), QImage::Format_RGB32);
    faces_[static_cast<std::size_t>(Face::Sad)] = loadPicture(QStringLiteral("face-sad.png"), QImage::Format_RGB32);
    startGlyphs_ = loadPicture(QStringLiteral("start-glyphs.png"), QImage::Format_RGB32);
    donation_ = loadPicture(QStringLiteral("donation.png"), QImage::Format_RGB32);
    iconProgram_ = loadPicture(QStringLiteral("icon-program.png"), QImage::Format_ARGB32);
    iconInfo_ = loadPicture(QStringLiteral("icon-info.png"), QImage::Format_ARGB32);
    iconHelp_ = loadPicture(QStringLiteral("icon-help.png"), QImage::Format_ARGB32);
    for (Colour c = 1; c <= 4; ++c) {
        const std::size_t i = padIndex(c);
        clips_[i] = loadClip(QStringLiteral("son%1.wav").arg(QLatin1Char(Letters[i])));
        samples_[i] = clips_[i].size() > WavHeaderSize ? clips_[i].mid(WavHeaderSize) : QByteArray();
    }
}

QImage Pictures::loadPicture(const QString &name, QImage::Format format)
{
    QImageReader reader(QStringLiteral(":/assets/") + name, "png");
    // Every picture is a PNG: no other image format is looked for, nor its reader loaded.
    reader.setAutoDetectImageFormat(false);
    QImage img = reader.read();
    if (img.isNull()) {
        missing_ << name;
        return img;
    }
    // Keep the stored values as they are: no colour space to convert through, and a
    // straight (not premultiplied) alpha for the icons, whose alpha is only 0 or 255.
    img.setColorSpace(QColorSpace());
    return img.convertToFormat(format);
}

QByteArray Pictures::loadClip(const QString &name)
{
    QFile file(QStringLiteral(":/assets/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        missing_ << name;
        return {};
    }
    return file.readAll();
}

const QImage &Pictures::pad(Colour c, PadPicture state) const
{
    static const QImage none;
    if (!isPadColour(c))
        return none;
    return pads_[padIndex(c)][static_cast<std::size_t>(state)];
}

const QImage &Pictures::face(Face mood) const { return faces_[static_cast<std::size_t>(mood)]; }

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
