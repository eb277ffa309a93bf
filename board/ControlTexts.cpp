#include "board/ControlTexts.h"

#include <QKeySequence>

namespace korvala::texts {

namespace {

// By colour code.
constexpr const char *kPadNames[] = {"", "Blue pad", "Yellow pad", "Green pad", "Red pad"};

} // namespace

QString padName(Colour c) { return isPadColour(c) ? QString::fromLatin1(kPadNames[c]) : QString(); }

QString padToolTip(Colour c, QChar letter, int keypadKey)
{
    return padName(c) + QStringLiteral(": ") + letter.toUpper() + QStringLiteral(" or keypad ")
        + QKeySequence(keypadKey).toString();
}

QString faceName(Face f)
{
    switch (f) {
    case Face::Happy: return QStringLiteral("Happy face");
    case Face::Sad: return QStringLiteral("Sad face");
    case Face::Neutral: break;
    }
    return QStringLiteral("Neutral face");
}

QString selectorName(Selector s)
{
    switch (s) {
    case Selector::Start: return QStringLiteral("Start");
    case Selector::L1: return QStringLiteral("Level 1");
    case Selector::L2: return QStringLiteral("Level 2");
    case Selector::L3: return QStringLiteral("Level 3");
    case Selector::L4: return QStringLiteral("Level 4");
    case Selector::G1: return QStringLiteral("Game 1");
    case Selector::G2: return QStringLiteral("Game 2");
    case Selector::G3: return QStringLiteral("Game 3");
    }
    return {};
}

QString selectorToolTip(Selector s)
{
    if (s == Selector::Start)
        return QStringLiteral("Start or stop a game: Return");
    return selectorName(s) + QStringLiteral(": Tab to it, then Space");
}

} // namespace korvala::texts
