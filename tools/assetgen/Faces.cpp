#include "tools/assetgen/Faces.h"

#include "tools/assetgen/Raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvala::assetgen {
namespace {

// The disc's centre is a hair off (16.5, 16.5) so that exactly 345 pixels stay white; a
// disc symmetric about the square's centre can only leave a multiple of four.
constexpr double CentreX = 16.45;
constexpr double CentreY = 16.49;
constexpr double Radius = 16;

constexpr QRgb Purple = rgb(128, 0, 128);
constexpr QRgb Navy = rgb(0, 0, 128);
constexpr QRgb Maroon = rgb(128, 0, 0);
constexpr QRgb Red = rgb(255, 0, 0);

// Features mix the four dark colours pixel by pixel.
QRgb featureInk(int x, int y)
{
    static constexpr QRgb Inks[4] = {Black, Navy, Maroon, Purple};
    return Inks[(x & 1) + 2 * (y & 1)];
}

bool outlineAt(int x, int y)
{
    return faceDiscAt(x, y) &&
           (!faceDiscAt(x - 1, y) || !faceDiscAt(x + 1, y) || !faceDiscAt(x, y - 1) || !faceDiscAt(x, y + 1));
}

QRgb outlineInk(int x, int y)
{
    // Navy and maroon on the upper-right and lower-right stretches, black and purple on
    // the rest, alternating along the circle.
    const double degrees = std::atan2(CentreY - y, x - CentreX) * 180 / std::numbers::pi;
    const bool right = std::abs(degrees) >= 15 && std::abs(degrees) <= 70;
    const bool even = ((x + y) & 1) == 0;
    if (right)
        return even ? Navy : Maroon;
    return even ? Black : Purple;
}

// Row of a smooth arch through (9, 16) and (24, 16) that is depth rows lower at the middle.
double archRow(int x, double depth)
{
    const double t = (x - 16.5) / 7.5;
    return 16 + depth * (1 - t * t);
}

// Plots a connected curve column by column: each step spans the rows between one
// column's row and the next one's.
template <typename Plot>
void plotCurve(int x0, int x1, double depth, Plot plot)
{
    for (int x = x0; x <= x1; ++x) {
        const int y = static_cast<int>(std::lround(archRow(x, depth)));
        const int prev = x > x0 ? static_cast<int>(std::lround(archRow(x - 1, depth))) : y;
        const int next = x < x1 ? static_cast<int>(std::lround(archRow(x + 1, depth))) : y;
        // Reach up to just below a higher neighbour so that steep stretches stay joined.
        const int top = std::min({y, prev + 1, next + 1});
        for (int row = top; row <= y; ++row)
            plot(x, row);
    }
}

void drawEyes(QImage &img)
{
    for (int left : {11, 19}) {
        for (int y = 9; y <= 15; ++y) {
            const bool narrow = y == 9 || y == 15;
            for (int x = left + (narrow ? 1 : 0); x <= left + (narrow ? 2 : 3); ++x)
                img.setPixel(x, y, featureInk(x, y));
        }
    }
}

void drawMouth(QImage &img, Face mood)
{
    auto ink = [&img](int x, int y) { img.setPixel(x, y, featureInk(x, y)); };
    switch (mood) {
    case Face::Neutral:
        for (int x = 12; x <= 21; ++x)
            ink(x, 24);
        break;
    case Face::Happy: {
        // An open laughing mouth: dark inside, red below row 23, between an upper lip
        // arching gently and a lower lip reaching row 27.
        constexpr double Upper = 4;
        constexpr double Lower = 11;
        for (int x = 10; x <= 23; ++x) {
            const int from = static_cast<int>(std::lround(archRow(x, Upper))) + 1;
            const int to = static_cast<int>(std::lround(archRow(x, Lower))) - 1;
            for (int y = from; y <= to; ++y)
                img.setPixel(x, y, y >= 24 ? Red : featureInk(x, y));
        }
        plotCurve(9, 24, Upper, ink);
        plotCurve(9, 24, Lower, ink);
        for (int x : {5, 6, 7, 8, 25, 26, 27, 28})
            ink(x, 19);
        break;
    }
    case Face::Sad:
        for (int x = 15; x <= 18; ++x)
            ink(x, 23);
        for (int step = 1; step <= 3; ++step) {
            ink(15 - step, 23 + step);
            ink(18 + step, 23 + step);
        }
        // Slanted eyebrows, high at the middle of the face.
        for (int step = 0; step <= 3; ++step) {
            ink(12 - step, 4 + step);
            ink(21 + step, 4 + step);
        }
        break;
    }
}

} // namespace

bool faceDiscAt(int x, int y)
{
    return x >= 0 && y >= 0 && x < FaceSize && y < FaceSize && dist(x, y, CentreX, CentreY) <= Radius;
}

QImage drawFace(Face mood)
{
    const QRgb fill = mood == Face::Happy ? rgb(255, 255, 0) : mood == Face::Sad ? rgb(255, 72, 72) : rgb(221, 221, 219);
    QImage img = whiteImage(FaceSize, FaceSize);
    for (int y = 0; y < FaceSize; ++y)
        for (int x = 0; x < FaceSize; ++x)
            if (faceDiscAt(x, y))
                img.setPixel(x, y, outlineAt(x, y) ? outlineInk(x, y) : fill);
    drawEyes(img);
    drawMouth(img, mood);
    return img;
}

} // namespace korvala::assetgen
