#include "drawing/Faces.h"

#include "drawing/Raster.h"
#include "drawing/Shapes.h"
#include "drawing/Sharp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace korvala::drawing {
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

// Navy and maroon on the upper-right and lower-right stretches, black and purple on the
// rest, alternating from pixel to pixel: pixel (i, j), whose centre is at (x, y).
QRgb outlineInk(double x, double y, int i, int j)
{
    const double degrees = std::atan2(CentreY - y, x - CentreX) * 180 / std::numbers::pi;
    const bool right = std::abs(degrees) >= 15 && std::abs(degrees) <= 70;
    const bool even = ((i + j) & 1) == 0;
    if (right)
        return even ? Navy : Maroon;
    return even ? Black : Purple;
}

QRgb outlineInk(int x, int y) { return outlineInk(x, y, x, y); }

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

// Smooth shapes of the same features, in 1x pixels; a one-pixel line is a stroke half a
// pixel either side of the pixels' centres.
constexpr double Stroke = 0.5;

// Distance to a stroke along an arch (archRow) from column x0 to x1.
double archDistance(QPointF p, double x0, double x1, double depth)
{
    constexpr int Steps = 30;
    double best = 1e9;
    QPointF from(x0, archRow(static_cast<int>(x0), depth));
    for (int i = 1; i <= Steps; ++i) {
        const double x = x0 + (x1 - x0) * i / Steps;
        const double t = (x - 16.5) / 7.5;
        const QPointF to(x, 16 + depth * (1 - t * t));
        best = std::min(best, sdCapsule(p, from, to, Stroke));
        from = to;
    }
    return best;
}

// Distance to the features drawn in the dark inks, for the mood; the happy face's open
// mouth also gives the distance to its red part.
double featureDistance(QPointF p, Face mood, double *red)
{
    double d = std::min(sdEllipse(p, {12.5, 12}, 2, 3.5), sdEllipse(p, {20.5, 12}, 2, 3.5));
    *red = 1e9;
    switch (mood) {
    case Face::Neutral:
        return std::min(d, sdCapsule(p, {12, 24}, {21, 24}, Stroke));
    case Face::Happy: {
        d = std::min({d, sdCapsule(p, {5, 19}, {8, 19}, Stroke), sdCapsule(p, {25, 19}, {28, 19}, Stroke)});
        if (p.x() < 7.5 || p.x() > 25.5 || p.y() < 14.5 || p.y() > 28.5)
            return d;
        d = std::min({d, archDistance(p, 9, 24, 4), archDistance(p, 9, 24, 11)});
        // Inside the mouth, between the two lips: dark above row 24, red from it down.
        const double t = (p.x() - 16.5) / 7.5;
        const double inside = std::max({16 + 4 * (1 - t * t) - p.y(), p.y() - (16 + 11 * (1 - t * t)),
                                        8.5 - p.x(), p.x() - 24.5});
        *red = std::max(inside, 23.5 - p.y());
        return std::min(d, std::max(inside, p.y() - 23.5));
    }
    case Face::Sad: {
        const std::array<double, 5> strokes = {
            sdCapsule(p, {12, 26}, {15, 23}, Stroke), sdCapsule(p, {15, 23}, {18, 23}, Stroke),
            sdCapsule(p, {18, 23}, {21, 26}, Stroke), sdCapsule(p, {12, 4}, {9, 7}, Stroke),
            sdCapsule(p, {21, 4}, {24, 7}, Stroke)};
        return std::min(d, *std::min_element(strokes.begin(), strokes.end()));
    }
    }
    return d;
}

} // namespace

QImage drawFaceAt(Face mood, double ratio)
{
    const QRgb fill = mood == Face::Happy ? rgb(255, 255, 0) : mood == Face::Sad ? rgb(255, 72, 72) : rgb(221, 221, 219);
    return drawSharp(QSize(FaceSize, FaceSize), ratio, [=](QPointF p, int i, int j) {
        const double r = dist(p.x(), p.y(), CentreX, CentreY);
        const double a = coverage(r - Radius, ratio);
        if (a <= 0)
            return QRgb(0);
        QRgb px = mix(fill, outlineInk(p.x(), p.y(), i, j), coverage(Radius - 1 - r, ratio));
        double red = 0;
        const double ink = featureDistance(p, mood, &red);
        px = mix(px, Red, coverage(red, ratio));
        px = mix(px, featureInk(i, j), coverage(ink, ratio));
        return covered(px, a);
    });
}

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

} // namespace korvala::drawing
