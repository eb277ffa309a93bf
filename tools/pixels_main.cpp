// korvala_pixels <output folder> <picture.png>...: writes each picture as it lies in memory
// (assets/PixelFile.h), to <output folder>/<name>.pixels. Run by the build.
#include "assets/PixelFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fputs("usage: korvala_pixels <output folder> <picture.png>...\n", stderr);
        return 2;
    }
    const QDir out(QFile::decodeName(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "korvala_pixels: cannot make %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString png = QFile::decodeName(argv[i]);
        QImageReader reader(png, "png");
        // An empty result is the only sign of failure here, so the reader stays a named variable
        // whose errorString() can still be asked below.
        const QByteArray pixels = korvala::pixelFile(reader.read());
        if (pixels.isEmpty()) {
            std::fprintf(stderr, "korvala_pixels: cannot read %s: %s\n", argv[i],
                         qPrintable(reader.errorString()));
            return 1;
        }
        // Only the last suffix is dropped: "a.b.png" becomes "a.b.pixels". Pictures of the same
        // name from different folders share one output, and the last one wins.
        QSaveFile file(out.filePath(QFileInfo(png).completeBaseName() + QStringLiteral(".pixels")));
        // The order matters: QSaveFile writes to a temporary file, and commit() puts it in place
        // only after a full write, so a failure leaves an earlier output intact.
        if (!file.open(QIODevice::WriteOnly) || file.write(pixels) != pixels.size() || !file.commit()) {
            std::fprintf(stderr, "korvala_pixels: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
