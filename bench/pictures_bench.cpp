// What it costs to have the board's pictures at a device pixel ratio above 1: drawn from
// their geometry when asked for (as the program does), against decoding the same pictures
// from PNG files made at build time (the other way to have them). Prints, per ratio, the
// median time of each over a number of rounds, for the pictures of the first frame (board,
// the four unlit pads, the neutral face, START's glyphs, the info and help icons), for one
// lit pad (drawn at the first press of that pad), and the memory they take.
//   build/bench/pictures_bench [rounds]   (default 15)

#include "tools/assetgen/AssetSet.h"
#include "drawing/BoardBody.h"
#include "drawing/Donation.h"
#include "drawing/Faces.h"
#include "drawing/Icons.h"
#include "drawing/Pads.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace korvala;
using namespace korvala::assetgen;
using namespace korvala::drawing;

namespace {

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::vector<QImage> firstFrame(double ratio)
{
    std::vector<QImage> out{drawBoardAt(ratio)};
    for (Colour c = 1; c <= 4; ++c)
        out.push_back(drawPadAt(c, PadPicture::Off, ratio));
    out.push_back(drawFaceAt(Face::Neutral, ratio));
    out.push_back(drawStartGlyphsAt(ratio));
    out.push_back(drawInfoIconAt(ratio));
    out.push_back(drawHelpIconAt(ratio));
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::printf("pictures at a device pixel ratio, median of %d rounds\n", rounds);
    std::printf("%-6s %-26s %-26s %-14s %-16s %s\n", "ratio", "first frame: drawn (ms)", "from PNG (ms)",
                "memory (MB)", "lit pad (ms)", "donation (ms)");
    for (const double ratio : {1.25, 1.5, 2.0, 3.0}) {
        std::vector<QByteArray> pngs;
        qsizetype bytes = 0;
        for (const QImage &img : firstFrame(ratio)) {
            pngs.push_back(encodePng(img));
            bytes += img.sizeInBytes();
        }
        std::vector<double> drawn, decoded, lit, donation;
        for (int r = 0; r < rounds; ++r) {
            auto start = std::chrono::steady_clock::now();
            const std::vector<QImage> images = firstFrame(ratio);
            drawn.push_back(msSince(start));
            start = std::chrono::steady_clock::now();
            for (const QByteArray &png : pngs) {
                QImage img;
                if (!img.loadFromData(png, "PNG"))
                    return 1;
            }
            decoded.push_back(msSince(start));
            start = std::chrono::steady_clock::now();
            const QImage on = drawPadAt(static_cast<Colour>(1 + r % 4), PadPicture::On, ratio);
            lit.push_back(msSince(start));
            if (r < 3) {
                start = std::chrono::steady_clock::now();
                const QImage d = drawDonationAt(ratio);
                donation.push_back(msSince(start));
            }
        }
        std::printf("%-6.2f %-26.2f %-26.2f %-14.1f %-16.2f %.1f\n", ratio, median(drawn), median(decoded),
                    static_cast<double>(bytes) / (1024.0 * 1024.0), median(lit), median(donation));
    }
    return 0;
}
