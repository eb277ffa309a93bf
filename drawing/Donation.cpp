#include "drawing/Donation.h"

#include "drawing/Raster.h"
#include "drawing/Shapes.h"
#include "drawing/Sharp.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <numbers>

namespace korvala::drawing {
namespace {

struct Colour3 {
    double r, g, b;
};

constexpr Colour3 Paper = {255, 255, 255};
constexpr Colour3 Ink = {0, 0, 0};
constexpr Colour3 Pink = {254, 204, 203};
constexpr Colour3 DarkRed = {128, 0, 0};
constexpr Colour3 Gold = {236, 184, 24};
constexpr Colour3 DeepGold = {178, 124, 0};
constexpr Colour3 Ray = {255, 255, 0};

constexpr double Line = 1.4; // outline width

// The pig's outline: body, snout, ears and legs as one silhouette.
double pigSilhouette(QPointF p)
{
    const double body = sdEllipse(p, {56, 61}, 34, 24);
    const double snout = sdEllipse(p, {20, 63}, 7, 10);
    const double farEar = sdCapsule(p, {42, 42}, {44, 35}, 4.5);
    const double nearEar = sdCapsule(p, {35, 45}, {32, 36}, 5);
    const double legs = std::min({sdCapsule(p, {34, 78}, {34, 91}, 5), sdCapsule(p, {48, 80}, {48, 92}, 5),
                                  sdCapsule(p, {68, 80}, {68, 92}, 5), sdCapsule(p, {81, 78}, {81, 91}, 5)});
    return std::min({body, snout, farEar, nearEar, legs});
}

// Colour of the scene at point p, in picture coordinates.
Colour3 sceneAt(QPointF p)
{
    // Coin above the slot, with short rays around its upper side.
    const QPointF coin(62, 20);
    const double coinD = sdCircle(p, coin, 10);
    if (coinD <= 0) {
        if (coinD > -Line)
            return DeepGold;
        if (std::abs(sdCircle(p, coin, 6.5)) < 0.6)
            return DeepGold;
        return Gold;
    }
    static const std::array<std::pair<QPointF, QPointF>, 7> rays = [coin] {
        std::array<std::pair<QPointF, QPointF>, 7> out;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double a = (180.0 + 30.0 * static_cast<double>(i)) * std::numbers::pi / 180; // upper half, y down
            const QPointF dir(std::cos(a), std::sin(a));
            out[i] = {coin + dir * 13, coin + dir * 17};
        }
        return out;
    }();
    if (coinD < 8.5) {
        for (const auto &[from, to] : rays)
            if (sdCapsule(p, from, to, 1.0) <= 0)
                return Ray;
    }

    // Curly tail on the rump.
    const QPointF tail(94, 52);
    if (std::abs(sdCircle(p, tail, 3.5)) < Line / 2 && std::atan2(p.y() - tail.y(), p.x() - tail.x()) > -2.4)
        return Ink;

    const double pig = pigSilhouette(p);
    if (pig > 0)
        return Paper;
    if (pig > -Line)
        return Ink;

    // Slot on the back.
    if (sdRoundBox(p, {62, 41.5}, {9, 1.6}, 1.2) <= 0)
        return Ink;
    // Snout rim, nostrils and eye.
    if (std::abs(sdEllipse(p, {20, 63}, 7, 10)) < Line / 2)
        return Ink;
    if (sdEllipse(p, {18, 59}, 1.3, 2) <= 0 || sdEllipse(p, {18, 67}, 1.3, 2) <= 0)
        return Ink;
    if (sdCircle(p, {33, 53}, 2.2) <= 0)
        return Ink;
    // The far ear's inner line, where it meets the head.
    if (std::abs(sdCapsule(p, {42, 42}, {44, 35}, 4.5)) < Line / 2 && p.y() < 40)
        return Ink;

    // A large question mark on the flank.
    if (sdQuestionMark(p, {61, 47}, 1.3) <= 0)
        return DarkRed;
    return Pink;
}

} // namespace

QImage drawDonation()
{
    // Each pixel averages a 4 x 4 grid of samples, which softens every edge; a pixel any
    // part of the drawing touches is kept off pure white so that it stays visible.
    constexpr int Grid = 4;
    QImage img = whiteImage(DonationWidth, DonationHeight);
    for (int y = 0; y < DonationHeight; ++y) {
        for (int x = 0; x < DonationWidth; ++x) {
            Colour3 sum{0, 0, 0};
            bool touched = false;
            for (int sy = 0; sy < Grid; ++sy) {
                for (int sx = 0; sx < Grid; ++sx) {
                    const QPointF p(x - 0.5 + (sx + 0.5) / Grid, y - 0.5 + (sy + 0.5) / Grid);
                    const Colour3 c = sceneAt(p);
                    touched = touched || c.r != Paper.r || c.g != Paper.g || c.b != Paper.b;
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                }
            }
            if (!touched)
                continue;
            constexpr double N = Grid * Grid;
            int r = static_cast<int>(std::lround(sum.r / N));
            int g = static_cast<int>(std::lround(sum.g / N));
            int b = static_cast<int>(std::lround(sum.b / N));
            if (r == 255 && g == 255 && b == 255)
                b = 254;
            img.setPixel(x, y, rgb(r, g, b));
        }
    }
    return img;
}

QImage drawDonationAt(double ratio)
{
    constexpr int Grid = 4;
    return drawSharp(QSize(DonationWidth, DonationHeight), ratio, [ratio](QPointF, int i, int j) {
        auto sample = [&](double sx, double sy) { return sceneAt(QPointF((i + sx) / ratio - 0.5, (j + sy) / ratio - 0.5)); };
        auto same = [](Colour3 a, Colour3 b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
        // A pixel whose four corners show one colour is that colour: no line of the scene is
        // thinner than a device pixel. Only the others average the whole grid.
        const Colour3 corner = sample(0, 0);
        if (same(corner, sample(1, 0)) && same(corner, sample(0, 1)) && same(corner, sample(1, 1)))
            return same(corner, Paper) ? QRgb(0) : covered(rgb(static_cast<int>(corner.r), static_cast<int>(corner.g), static_cast<int>(corner.b)), 1);
        Colour3 sum{0, 0, 0};
        int drawn = 0;
        for (int sy = 0; sy < Grid; ++sy) {
            for (int sx = 0; sx < Grid; ++sx) {
                const Colour3 c = sample((sx + 0.5) / Grid, (sy + 0.5) / Grid);
                if (same(c, Paper))
                    continue;
                ++drawn;
                sum.r += c.r;
                sum.g += c.g;
                sum.b += c.b;
            }
        }
        if (drawn == 0)
            return QRgb(0);
        auto channel = [drawn](double v) { return static_cast<int>(std::lround(v / drawn)); };
        return covered(rgb(channel(sum.r), channel(sum.g), channel(sum.b)), drawn / double(Grid * Grid));
    });
}

} // namespace korvala::drawing
