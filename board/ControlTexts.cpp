#include "board/ControlTexts.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace korvala::texts {

namespace {

// By colour code.
constexpr const char *kPadNames[] = {"", QT_TRANSLATE_NOOP("Board", "Blue pad"),
                                     QT_TRANSLATE_NOOP("Board", "Yellow pad"),
                                     QT_TRANSLATE_NOOP("Board", "Green pad"),
                                     QT_TRANSLATE_NOOP("Board", "Red pad")};

// The texts' translation context.
struct BoardTexts
{
    Q_DECLARE_TR_FUNCTIONS(Board)
};

} // namespace

QString padName(Colour c) { return isPadColour(c) ? BoardTexts::tr(kPadNames[c]) : QString(); }

QString padToolTip(Colour c, QChar letter, int keypadKey)
{
    return BoardTexts::tr("%1: %2 or keypad %3", "pad tool tip: the pad's name, its letter key, its keypad key")
        .arg(padName(c), QString(letter.toUpper()), QKeySequence(keypadKey).toString());
}

QString padDescription(QChar letter) { return QStringLiteral("Key ") + letter.toUpper(); }

QString faceName(Face f)
{
    switch (f) {
    case Face::Happy: return BoardTexts::tr("Happy face");
    case Face::Sad: return BoardTexts::tr("Sad face");
    case Face::Neutral: break;
    }
    return BoardTexts::tr("Neutral face");
}

QString selectorName(Selector s)
{
    switch (s) {
    case Selector::Start: return BoardTexts::tr("Start");
    case Selector::L1: return BoardTexts::tr("Level 1");
    case Selector::L2: return BoardTexts::tr("Level 2");
    case Selector::L3: return BoardTexts::tr("Level 3");
    case Selector::L4: return BoardTexts::tr("Level 4");
    case Selector::G1: return BoardTexts::tr("Game 1");
    case Selector::G2: return BoardTexts::tr("Game 2");
    case Selector::G3: return BoardTexts::tr("Game 3");
    }
    return {};
}

QString selectorToolTip(Selector s)
{
    if (s == Selector::Start)
        return BoardTexts::tr("Start or stop a game: Return");
    return BoardTexts::tr("%1: Tab to it, then Space", "selector tool tip: the selector's name").arg(selectorName(s));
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

QString helpName() { return BoardTexts::tr("Help", "the help icon, as a screen reader says it"); }
QString infoName() { return BoardTexts::tr("Info", "the info icon, as a screen reader says it"); }
QString helpToolTip() { return BoardTexts::tr("info (help: F1)", "the help icon's tool tip"); }
QString infoToolTip() { return BoardTexts::tr("info (Tab to it, then Space)", "the info icon's tool tip"); }

QString startLabel() { return BoardTexts::tr("START", "board label above the start button: capitals, short"); }
QString gameLabel() { return BoardTexts::tr("GAME", "board label above the game selectors 1 2 3: capitals, short"); }
QString levelLabel() { return BoardTexts::tr("LEVEL", "board label above the level selectors 1 2 3 4: capitals, short"); }

} // namespace korvala::texts
