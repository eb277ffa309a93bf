/*
 * Judges each pad by a single pixel of a window picture, compared with a table of looks. The table
 * is indexed by colour code, so its entry 0 is an empty filler, and a code outside the table
 * throws.
 */
#include "tests/e2e/BoardLook.h"

#include <array>

namespace korvala::e2e {

namespace {

struct Pad
{
    QPoint point;
    QColor off;
    const char *name;
    bool red, green, blue; // the channels that are full in the On picture
};

const std::array<Pad, 5> kPadLook{{
    {},
    {{233, 90}, {0, 0, 180}, "B", false, false, true},
    {{233, 227}, {180, 180, 0}, "J", true, true, false},
    {{96, 227}, {0, 180, 0}, "V", false, true, false},
    {{96, 90}, {180, 0, 0}, "R", true, false, false},
}};

const Pad &pad(int colour) { return kPadLook.at(static_cast<std::size_t>(colour)); }

} // namespace

QPoint padPoint(int colour) { return pad(colour).point; }
QColor padOffColour(int colour) { return pad(colour).off; }
QString padName(int colour) { return QString::fromLatin1(pad(colour).name); }

QColor colourAt(const QImage &shot, QPoint at)
{
    // A point outside the picture gives an invalid colour, which padState reports as Other.
    return shot.valid(at) ? QColor(shot.pixel(at)) : QColor();
}

QString describe(const QColor &c)
{
    if (!c.isValid())
        return QStringLiteral("(none)");
    return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

PadState padState(const QImage &shot, int colour)
{
    const Pad &p = pad(colour);
    const QColor c = colourAt(shot, p.point);
    if (!c.isValid())
        return PadState::Other;
    if (c == p.off)
        return PadState::Off;
    // Only the pad's own channels count. For J, which needs red and green, (255,255,90) is Lit,
    // while (255,200,0) is Other.
    const bool full = (!p.red || c.red() == 255) && (!p.green || c.green() == 255) && (!p.blue || c.blue() == 255);
    return full ? PadState::Lit : PadState::Other;
}

std::vector<int> litPads(const QImage &shot)
{
    std::vector<int> lit;
    for (int c : kPads)
        if (padState(shot, c) == PadState::Lit)
            lit.push_back(c);
    return lit;
}

} // namespace korvala::e2e
