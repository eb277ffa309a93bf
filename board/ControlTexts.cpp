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

QString padDescription(QChar letter) { return QStringLiteral("Key ") + letter.toUpper(); }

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

QString selectorDescription(Selector s)
{
    switch (s) {
    case Selector::Start: return QStringLiteral("Starts or stops a game, Return");
    case Selector::L1: return QStringLiteral("8 colours in game 1");
    case Selector::L2: return QStringLiteral("14 colours in game 1");
    case Selector::L3: return QStringLiteral("20 colours in game 1");
    case Selector::L4: return QStringLiteral("31 colours in game 1");
    case Selector::G1: return QStringLiteral("One player repeats the sequence");
    case Selector::G2: return QStringLiteral("Each player repeats the sequence and adds a colour");
    case Selector::G3: return QStringLiteral("Two to four players, a colour each");
    }
    return {};
}

namespace {

QString colours(std::int32_t n) { return QString::number(n) + (n == 1 ? QStringLiteral(" colour") : QStringLiteral(" colours")); }

// "Red", from the pad's name.
QString colourName(Colour c) { return padName(c).section(QLatin1Char(' '), 0, 0); }

} // namespace

QString noticeText(const Notice &n)
{
    QString text;
    switch (n.kind) {
    case NoticeKind::Won:
        text = n.game == 3 ? QStringLiteral("Whole sequence repeated") : QStringLiteral("You won");
        break;
    case NoticeKind::Lost:
        text = n.late ? QStringLiteral("Too late, game over") : QStringLiteral("Wrong colour, game over");
        break;
    case NoticeKind::ColourOut:
        text = colourName(n.colour) + (n.late ? QStringLiteral(" out, too late") : QStringLiteral(" out, wrong colour"));
        break;
    case NoticeKind::Winner: text = colourName(n.colour) + QStringLiteral(" wins"); break;
    case NoticeKind::LevelForced: text = QStringLiteral("Level 4, levels 1 to 3 unavailable"); break;
    case NoticeKind::LevelsFreed: text = QStringLiteral("Levels 1 to 4 available"); break;
    }
    text += QLatin1Char('.');
    if (n.newBest > 0)
        text += QStringLiteral(" Best score for game ") + QString::number(n.game) + QStringLiteral(": ") + colours(n.newBest)
            + QLatin1Char('.');
    return text;
}

} // namespace korvala::texts
