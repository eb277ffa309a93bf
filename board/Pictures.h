#pragma once
// The game's fixed pictures and tone clips, from the resources built into the program.
// Pixels read back exactly as stored: the pad hit test compares them with pure white, and
// pure white is the transparent colour of every bitmap.

#include "game/Board.h"

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QStringList>
#include <array>
#include <mutex>

namespace korvala {

class Pictures {
public:
    // The clips are loaded with the instance; each picture is decoded the first time it is
    // asked for, once, on whichever thread asks. Call once a QGuiApplication exists.
    static const Pictures &instance();

    Pictures(const Pictures &) = delete;
    Pictures &operator=(const Pictures &) = delete;

    // Decodes the pictures the board shows when it opens, ahead of their first use; the
    // start-up runs this on a thread of its own while the main window is made.
    void loadShownAtStart() const;

    // Pad pictures of colour c (1 B, 2 J, 3 V, 4 R), 123 x 123, Format_RGB32. Any other
    // colour code gives a null image.
    const QImage &padOff(Colour c) const { return pad(c, PadPicture::Off); }
    const QImage &padOn(Colour c) const { return pad(c, PadPicture::On); }
    const QImage &padOut(Colour c) const { return pad(c, PadPicture::Out); }
    const QImage &pad(Colour c, PadPicture state) const;

    // 24-bit bitmaps in Format_RGB32, transparent where pure white.
    const QImage &board() const { return loaded(board_); }
    const QImage &face(Face mood) const;
    const QImage &startGlyphs() const { return loaded(startGlyphs_); } // up, disabled, held, down
    const QImage &donation() const { return loaded(donation_); }

    // Icons in Format_ARGB32, every pixel fully opaque or fully transparent.
    const QImage &iconProgram() const { return loaded(iconProgram_); }
    const QImage &iconInfo() const { return loaded(iconInfo_); }
    const QImage &iconHelp() const { return loaded(iconHelp_); }

    // Pad c's tone: the whole WAV file, or only its 8-bit PCM samples (after the 44-byte
    // header). Empty for any other colour code.
    const QByteArray &clip(Colour c) const;
    const QByteArray &clipSamples(Colour c) const;

    // Resource names that could not be loaded, after trying every picture; empty when the
    // set is complete.
    const QStringList &missing() const;

private:
    struct Picture {
        QString name;
        QImage::Format format = QImage::Format_RGB32;
        mutable std::once_flag decoded;
        mutable QImage image;
    };

    Pictures();
    const QImage &loaded(const Picture &picture) const;
    void noteMissing(const QString &name) const;

    std::array<std::array<Picture, 3>, 4> pads_;
    Picture board_;
    std::array<Picture, 3> faces_;
    Picture startGlyphs_;
    Picture donation_;
    Picture iconProgram_;
    Picture iconInfo_;
    Picture iconHelp_;
    std::array<QByteArray, 4> clips_;
    std::array<QByteArray, 4> samples_;
    mutable QMutex missingLock_;
    mutable QStringList missing_;
};

} // namespace korvala
