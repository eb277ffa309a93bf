/*
 * Loads the 1x pictures and tone clips from resources once, and draws the pictures from their
 * geometry for other pixel ratios. The constructor fills the 1x set, recording the name of each
 * entry that fails to load and carrying on. Each scaled picture goes by an integer id paired with
 * its ratio: the public getters turn their arguments into an id, and drawnAt looks it up, collects
 * it from a background batch or draws it on the spot. The const getters and drawAhead change the
 * shared cache and batch list without a lock, so they must be called from one thread; the
 * background tasks touch neither.
 */
#include "assets/Pictures.h"

#include "assets/PixelFile.h"
#include "base/Log.h"
#include "drawing/BoardBody.h"
#include "drawing/Donation.h"
#include "drawing/Faces.h"
#include "drawing/Icons.h"
#include "drawing/Pads.h"

#include <QFile>
#include <QPixmap>
#include <QResource>

namespace korvala {
namespace {

constexpr int WavHeaderSize = 44;
// Indexed by colour code less one and used in the resource names, so the order must follow the
// codes: colour 2 is 'J', giving "pad-J-on" and "sonJ.wav".
constexpr char Letters[] = {'B', 'J', 'V', 'R'};

// Needs a colour from 1 to 4: 0 would wrap round to a huge index, so callers test a colour from
// outside first.
std::size_t padIndex(Colour c) { return static_cast<std::size_t>(c - 1); }

// Which picture a drawing is kept under.
enum Drawn { DrawnBoard, DrawnGlyphs, DrawnDonation, DrawnIconProgram, DrawnIconInfo, DrawnIconHelp, DrawnFace,
             // The three faces take ids 6 to 8 and the pads start at 9, three to a colour, which
             // makes 20 the last id. A new single picture must go before DrawnFace and needs its
             // own case in drawPicture.
             DrawnPad = DrawnFace + 3 };

int drawnPad(Colour c, PadPicture state) { return DrawnPad + 3 * (c - 1) + static_cast<int>(state); }
int drawnFace(Face mood) { return DrawnFace + static_cast<int>(mood); }

// The generator's drawing of picture `which` (Drawn) at `ratio`.
QImage drawPicture(int which, qreal ratio)
{
    switch (which) {
    case DrawnBoard: return drawing::drawBoardAt(ratio);
    case DrawnGlyphs: return drawing::drawStartGlyphsAt(ratio);
    case DrawnDonation: return drawing::drawDonationAt(ratio);
    case DrawnIconProgram: return drawing::drawProgramIconAt(ratio);
    case DrawnIconInfo: return drawing::drawInfoIconAt(ratio);
    case DrawnIconHelp: return drawing::drawHelpIconAt(ratio);
    default: break;
    }
    if (which < DrawnPad)
        return drawing::drawFaceAt(static_cast<Face>(which - DrawnFace), ratio);
    // Undoes drawnPad: id 16 gives pad 7, so colour 7 / 3 + 1 = 3 and state 7 % 3 = 1.
    const int pad = which - DrawnPad;
    return drawing::drawPadAt(pad / 3 + 1, static_cast<PadPicture>(pad % 3), ratio);
}

} // namespace

const Pictures &Pictures::instance()
{
    // Built on the first call, which therefore bears the cost of loading the whole set.
    static const Pictures pictures;
    return pictures;
}

Pictures::Pictures()
{
    // In the order of PadPicture's values, because pad() uses the state itself as the index.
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
        // A file of 44 bytes or fewer has no samples and gives an empty array; one of 1044 bytes
        // gives 1000.
        samples_[i] = clips_[i].size() > WavHeaderSize ? clips_[i].mid(WavHeaderSize) : QByteArray();
    }
}

QImage Pictures::picture(const QString &name, QImage::Format format)
{
    // Stored uncompressed, so that the image can use the resource's bytes where they lie.
    const QResource resource(QStringLiteral(":/pixels/") + name + QStringLiteral(".pixels"));
    QImage image;
    // Compressed resource data would not be the pixel layout pixelImage reads, so it is refused
    // and reported like a missing picture.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        image = pixelImage(QByteArrayView(resource.data(), resource.size()), format);
    if (image.isNull()) {
        qCWarning(logAssets) << "picture missing or malformed:" << name;
        missing_ << name;
    }
    return image;
}

QImage Pictures::drawnAt(int which, qreal ratio) const
{
    // A picture being drawn ahead is waited for; any other batch done meanwhile is taken.
    for (auto batch = ahead_.begin(); batch != ahead_.end();) {
        // Ratios are compared exactly, here and as map keys, so two that differ slightly are kept
        // as separate pictures.
        const bool wanted = batch->ratio == ratio
            && std::find(batch->pictures.begin(), batch->pictures.end(), which) != batch->pictures.end();
        // A wait of zero seconds only polls, so a batch that isn't needed and isn't finished never
        // holds up this call.
        if (!wanted && batch->images.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++batch;
            continue;
        }
        // Blocks until the whole batch is drawn, even if just one of its pictures is wanted. A
        // future gives its result once, so the batch is erased after this.
        std::vector<QImage> images = batch->images.get();
        for (std::size_t i = 0; i < images.size(); ++i)
            drawn_[{batch->pictures[i], batch->ratio}] = std::move(images[i]);
        batch = ahead_.erase(batch);
    }
    // One lookup both finds a kept picture and makes room for a new one; drawing happens only when
    // the entry was just added.
    auto [at, added] = drawn_.try_emplace({which, ratio});
    if (added)
        at->second = drawPicture(which, ratio);
    return at->second;
}

QImage Pictures::padAt(Colour c, PadPicture state, qreal ratio) const
{
    // Tested before the id is made: colour 0 would give ids 6 to 8, which belong to the faces.
    if (!isPadColour(c))
        return {};
    return drawnAt(drawnPad(c, state), ratio);
}

QImage Pictures::boardAt(qreal ratio) const { return drawnAt(DrawnBoard, ratio); }

QImage Pictures::faceAt(Face mood, qreal ratio) const
{
    return drawnAt(drawnFace(mood), ratio);
}

QImage Pictures::startGlyphsAt(qreal ratio) const { return drawnAt(DrawnGlyphs, ratio); }
QImage Pictures::donationAt(qreal ratio) const { return drawnAt(DrawnDonation, ratio); }
QImage Pictures::iconProgramAt(qreal ratio) const { return drawnAt(DrawnIconProgram, ratio); }
QImage Pictures::iconInfoAt(qreal ratio) const { return drawnAt(DrawnIconInfo, ratio); }
QImage Pictures::iconHelpAt(qreal ratio) const { return drawnAt(DrawnIconHelp, ratio); }

void Pictures::drawAhead(qreal ratio, Ahead which) const
{
    std::vector<int> pictures;
    if (which == Ahead::FirstFrame) {
        pictures = {DrawnBoard, drawnFace(Face::Neutral), DrawnGlyphs, DrawnIconInfo, DrawnIconHelp};
        for (Colour c = 1; c <= 4; ++c)
            pictures.push_back(drawnPad(c, PadPicture::Off));
    } else {
        pictures = {drawnFace(Face::Happy), drawnFace(Face::Sad)};
        for (Colour c = 1; c <= 4; ++c)
            for (const PadPicture state : {PadPicture::On, PadPicture::Out})
                pictures.push_back(drawnPad(c, state));
    }
    // Pictures already collected or drawn at this ratio are left out, and if none remain no task
    // is started.
    std::erase_if(pictures, [&](int id) { return drawn_.count({id, ratio}) > 0; });
    if (pictures.empty())
        return;
    // The task works on its own copies of the ratio and the ids, and returns its images in the
    // order of the ids, which drawnAt relies on to pair them. The future must be kept: destroying
    // one from std::async waits for its task, which would make this call block.
    ahead_.push_back({ratio, pictures, std::async(std::launch::async, [ratio, pictures] {
                          std::vector<QImage> images;
                          for (const int id : pictures)
                              images.push_back(drawPicture(id, ratio));
                          return images;
                      })});
}

QIcon Pictures::windowIcon()
{
    // Drawn afresh at every call and not cached. QPixmap needs the application object to exist
    // first.
    QIcon icon;
    for (const int size : drawing::ProgramIconSizes)
        icon.addPixmap(QPixmap::fromImage(drawing::drawSmoothProgramIcon(size)));
    return icon;
}

const QImage &Pictures::pad(Colour c, PadPicture state) const
{
    // The getter returns a reference, so the null image for other colours has to outlive the call.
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
