/*
 * Builds the resource names of the pictures and reads the tone clips once, in the constructor.
 * Pictures wait: each getter goes through loaded(), which decodes a PNG on first request and hands
 * out the same image from then on. A once flag per picture lets a start-up thread and the window's
 * thread ask for the same one without decoding it twice. Names that fail to load gather in a list
 * under a lock, and their image or clip stays empty.
 */
#include "board/Pictures.h"

#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QMutexLocker>

namespace korvala {
namespace {

constexpr int WavHeaderSize = 44;
constexpr char Letters[] = {'B', 'J', 'V', 'R'};

// Maps codes 1 to 4 onto indexes 0 to 3. Code 0 would wrap to a huge index, so the public getters
// test isPadColour() first.
std::size_t padIndex(Colour c) { return static_cast<std::size_t>(c - 1); }

} // namespace

const Pictures &Pictures::instance()
{
    static const Pictures pictures;
    return pictures;
}

Pictures::Pictures()
{
    // pad() indexes by the numeric value of PadPicture, so this order must match the enum's.
    static constexpr const char *States[] = {"off", "on", "out"};
    for (Colour c = 1; c <= 4; ++c)
        for (std::size_t s = 0; s < 3; ++s)
            pads_[padIndex(c)][s].name = QStringLiteral("pad-%1-%2.png")
                                             .arg(QLatin1Char(Letters[padIndex(c)]))
                                             .arg(QLatin1String(States[s]));
    board_.name = QStringLiteral("board.png");
    faces_[static_cast<std::size_t>(Face::Neutral)].name = QStringLiteral("face-neutral.png");
    faces_[static_cast<std::size_t>(Face::Happy)].name = QStringLiteral("face-happy.png");
    faces_[static_cast<std::size_t>(Face::Sad)].name = QStringLiteral("face-sad.png");
    startGlyphs_.name = QStringLiteral("start-glyphs.png");
    donation_.name = QStringLiteral("donation.png");
    for (Picture *icon : {&iconProgram_, &iconInfo_, &iconHelp_})
        icon->format = QImage::Format_ARGB32;
    iconProgram_.name = QStringLiteral("icon-program.png");
    iconInfo_.name = QStringLiteral("icon-info.png");
    iconHelp_.name = QStringLiteral("icon-help.png");

    for (Colour c = 1; c <= 4; ++c) {
        const std::size_t i = padIndex(c);
        const QString name = QStringLiteral("son%1.wav").arg(QLatin1Char(Letters[i]));
        QFile file(QStringLiteral(":/assets/") + name);
        if (!file.open(QIODevice::ReadOnly)) {
            noteMissing(name);
            continue;
        }
        clips_[i] = file.readAll();
        // A file of 44 bytes or fewer holds no samples and gives an empty array; one of 1044 bytes
        // gives 1000.
        samples_[i] = clips_[i].size() > WavHeaderSize ? clips_[i].mid(WavHeaderSize) : QByteArray();
    }
}

void Pictures::loadShownAtStart() const
{
    // The largest first: it is the one the main window is likeliest to wait for.
    board();
    for (Colour c = 1; c <= 4; ++c)
        padOff(c);
    face(Face::Neutral);
    startGlyphs();
    iconProgram();
    iconInfo();
    iconHelp();
}

const QImage &Pictures::loaded(const Picture &picture) const
{
    // A second thread asking for this picture blocks here until the first has finished. A failed
    // decode also uses up the flag, so it is not retried and its name is noted once.
    std::call_once(picture.decoded, [this, &picture] {
        QImageReader reader(QStringLiteral(":/assets/") + picture.name, "png");
        // Every picture is a PNG: no other image format is looked for, nor its reader loaded.
        reader.setAutoDetectImageFormat(false);
        QImage img = reader.read();
        if (img.isNull()) {
            noteMissing(picture.name);
            return;
        }
        // Keep the stored values as they are: no colour space to convert through, and a
        // straight (not premultiplied) alpha for the icons, whose alpha is only 0 or 255.
        img.setColorSpace(QColorSpace());
        picture.image = img.convertToFormat(picture.format);
    });
    return picture.image;
}

void Pictures::noteMissing(const QString &name) const
{
    const QMutexLocker lock(&missingLock_);
    missing_ << name;
}

const QStringList &Pictures::missing() const
{
    // A failure is only known after a decode is tried, so every picture is requested first; those
    // already tried cost nothing more.
    for (Colour c = 1; c <= 4; ++c)
        for (PadPicture state : {PadPicture::Off, PadPicture::On, PadPicture::Out})
            pad(c, state);
    for (Face mood : {Face::Neutral, Face::Happy, Face::Sad})
        face(mood);
    for (const Picture *other : {&board_, &startGlyphs_, &donation_, &iconProgram_, &iconInfo_, &iconHelp_})
        loaded(*other);
    // All decodes are over by now, so the list no longer changes after the lock is released and
    // the caller reads the reference.
    const QMutexLocker lock(&missingLock_);
    return missing_;
}

const QImage &Pictures::pad(Colour c, PadPicture state) const
{
    // Returned by reference, so the null image must outlive the call.
    static const QImage none;
    if (!isPadColour(c))
        return none;
    return loaded(pads_[padIndex(c)][static_cast<std::size_t>(state)]);
}

const QImage &Pictures::face(Face mood) const { return loaded(faces_[static_cast<std::size_t>(mood)]); }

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
