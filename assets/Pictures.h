#pragma once
// The game's fixed pictures and tone clips, from the resources built into the program.
// Pixels read back exactly as stored: the pad hit test compares them with pure white, and
// pure white is the transparent colour of every bitmap.

#include "game/Board.h"

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QStringList>
#include <array>
#include <future>
#include <map>
#include <vector>
#include <utility>

namespace korvala {

class Pictures {
public:
    // Every picture is built into the program as it lies in memory (assets): each
    // image here uses the program's own read-only copy, so nothing is decoded or copied.
    // The clips are read from the resources with the instance.
    static const Pictures &instance();

    Pictures(const Pictures &) = delete;
    Pictures &operator=(const Pictures &) = delete;

    // Pad pictures of colour c (1 B, 2 J, 3 V, 4 R), 123 x 123, Format_RGB32. Any other
    // colour code gives a null image.
    const QImage &padOff(Colour c) const { return pad(c, PadPicture::Off); }
    const QImage &padOn(Colour c) const { return pad(c, PadPicture::On); }
    const QImage &padOut(Colour c) const { return pad(c, PadPicture::Out); }
    const QImage &pad(Colour c, PadPicture state) const;

    // 24-bit bitmaps in Format_RGB32, transparent where pure white.
    const QImage &board() const { return board_; }
    const QImage &face(Face mood) const { return faces_[static_cast<std::size_t>(mood)]; }
    const QImage &startGlyphs() const { return startGlyphs_; } // up, disabled, held, down
    const QImage &donation() const { return donation_; }

    // Icons in Format_ARGB32, every pixel fully opaque or fully transparent.
    const QImage &iconProgram() const { return iconProgram_; }
    const QImage &iconInfo() const { return iconInfo_; }
    const QImage &iconHelp() const { return iconHelp_; }

    // The same pictures drawn from their geometry at device pixel ratio `ratio`, for screens
    // that show more than one pixel per 1x pixel: Format_ARGB32_Premultiplied with that
    // device pixel ratio, transparent around the drawing where the 1x picture is pure white.
    // Each is drawn the first time it is asked for at a ratio, then kept. The glyph strip's
    // four images each take a square of their own (drawing/Icons.h, drawStartGlyphsAt).
    QImage padAt(Colour c, PadPicture state, qreal ratio) const;
    QImage boardAt(qreal ratio) const;
    QImage faceAt(Face mood, qreal ratio) const;
    QImage startGlyphsAt(qreal ratio) const;
    QImage donationAt(qreal ratio) const;
    QImage iconProgramAt(qreal ratio) const;
    QImage iconInfoAt(qreal ratio) const;
    QImage iconHelpAt(qreal ratio) const;

    // Starts drawing pictures at `ratio` on threads of their own, so that they are ready, or
    // nearly, when first shown; the calls above then take them from there. First the
    // pictures of the board's first frame, then the others of the board (lit and cut-out
    // pads, happy and sad faces), not to delay a pad's first lighting.
    enum class Ahead { FirstFrame, Board };
    void drawAhead(qreal ratio, Ahead which) const;

    // The program icon for the window manager: drawn smooth at each size it is installed in.
    static QIcon windowIcon();

    // Pad c's tone: the whole WAV file, or only its 8-bit PCM samples (after the 44-byte
    // header). Empty for any other colour code.
    const QByteArray &clip(Colour c) const;
    const QByteArray &clipSamples(Colour c) const;

    // Names of the pictures and clips that could not be loaded; empty when the set is
    // complete.
    const QStringList &missing() const { return missing_; }

private:
    Pictures();
    QImage picture(const QString &name, QImage::Format format);
    QImage drawnAt(int which, qreal ratio) const;

    std::array<std::array<QImage, 3>, 4> pads_;
    QImage board_;
    std::array<QImage, 3> faces_;
    QImage startGlyphs_;
    QImage donation_;
    QImage iconProgram_;
    QImage iconInfo_;
    QImage iconHelp_;
    std::array<QByteArray, 4> clips_;
    std::array<QByteArray, 4> samples_;
    QStringList missing_;
    // The pictures drawn at other ratios so far, by picture and ratio.
    mutable std::map<std::pair<int, qreal>, QImage> drawn_;
    struct Batch {
        qreal ratio;
        std::vector<int> pictures; // as in drawn_
        std::future<std::vector<QImage>> images; // in that order
    };
    mutable std::vector<Batch> ahead_;
};

} // namespace korvala
