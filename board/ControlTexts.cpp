/*
 * Maps colour codes, enum values and game notices to display strings, looking each one up through
 * tr() in the "Board" context at the moment of the call. Nothing is cached: MainWindow asks for
 * the control texts while it builds its controls, so a translator has to be installed before that,
 * while noticeText runs afresh for each notice. Tool tips and notices are composed from the
 * shorter names made here. The second argument of tr() is a note for translators and also part of
 * the lookup key, so rewording it orphans the existing translation just as rewording the text
 * does.
 */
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
    // Gives the struct a static tr() in context "Board". It has to stay the context named in
    // kPadNames, or the pad names are extracted under one context and looked up under another.
    Q_DECLARE_TR_FUNCTIONS(Board)
};

} // namespace

// The check comes before the index, so a code that is no pad colour yields a null string and never
// reads the table. The table holds marked but untranslated literals; the translation happens here.
QString padName(Colour c) { return isPadColour(c) ? BoardTexts::tr(kPadNames[c]) : QString(); }

QString padToolTip(Colour c, QChar letter, int keypadKey)
{
    // One arg() call fills the three places in a single pass, so a percent sign inside a
    // translated name is not taken for a place marker. MainWindow passes the letters in lower
    // case, hence toUpper().
    return BoardTexts::tr("%1: %2 or keypad %3", "pad tool tip: the pad's name, its letter key, its keypad key")
        .arg(padName(c), QString(letter.toUpper()), QKeySequence(keypadKey).toString());
}

QString padDescription(QChar letter)
{
    return BoardTexts::tr("Key %1", "a pad's description: its letter key").arg(letter.toUpper());
}

QString faceName(Face f)
{
    // Without a default label a compiler can warn when a new face has no case. Neutral leaves the
    // switch and shares the final return with any value outside the enum.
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
    // START is told apart because Return clicks it from anywhere in the window, while the other
    // selectors need the focus first.
    if (s == Selector::Start)
        return BoardTexts::tr("Start or stop a game: Return");
    return BoardTexts::tr("%1: Tab to it, then Space", "selector tool tip: the selector's name").arg(selectorName(s));
}

QString selectorDescription(Selector s)
{
    // The count goes to tr() as its third argument, which replaces %n and picks the translation's
    // plural form: levels(14) gives "14 colours in game 1". The four lengths are written out
    // below, not read from the engine.
    const auto levels = [](int n) {
        return BoardTexts::tr("%n colours in game 1", "a level selector's description: the colours to repeat in game 1", n);
    };
    switch (s) {
    case Selector::Start: return BoardTexts::tr("Starts or stops a game, Return", "START's description");
    case Selector::L1: return levels(8);
    case Selector::L2: return levels(14);
    case Selector::L3: return levels(20);
    case Selector::L4: return levels(31);
    case Selector::G1: return BoardTexts::tr("One player repeats the sequence", "game 1's description");
    case Selector::G2: return BoardTexts::tr("Each player repeats the sequence and adds a colour", "game 2's description");
    case Selector::G3: return BoardTexts::tr("Two to four players, a colour each", "game 3's description");
    }
    return {};
}

namespace {

// A player's colour in game 3, as the announcements name it.
QString colourName(Colour c)
{
    // These words are entries separate from the pad names, so each can be translated to suit its
    // sentence. Another code gives a null string.
    switch (c) {
    case 1: return BoardTexts::tr("Blue", "a game 3 player's colour in an announcement");
    case 2: return BoardTexts::tr("Yellow", "a game 3 player's colour in an announcement");
    case 3: return BoardTexts::tr("Green", "a game 3 player's colour in an announcement");
    case 4: return BoardTexts::tr("Red", "a game 3 player's colour in an announcement");
    default: return {};
    }
}

QString bestScore(int game, std::int32_t n)
{
    // English says "1 colour" and "7 colours"; a translation's plural forms cover the rest.
    if (n == 1)
        return BoardTexts::tr("Best score for game %1: 1 colour.", "said after a game's outcome: a new best score of one colour")
            .arg(game);
    // tr() has already replaced %n when arg() fills %1 with the game number.
    return BoardTexts::tr("Best score for game %1: %n colours.", "said after a game's outcome: the new best score", n)
        .arg(game);
}

} // namespace

// Builds the sentence for the outcome first, then adds the record. A Winner notice with colour 2,
// game 3 and newBest 12 reads "Yellow wins. Best score for game 3: 12 colours."
QString noticeText(const Notice &n)
{
    QString text;
    switch (n.kind) {
    case NoticeKind::Won:
        text = n.game == 3 ? BoardTexts::tr("Whole sequence repeated.", "said when game 3 ends with the whole sequence repeated")
                           : BoardTexts::tr("You won.", "said when game 1 or 2 is won");
        break;
    case NoticeKind::Lost:
        text = n.late ? BoardTexts::tr("Too late, game over.", "said when a game is lost by the five seconds' wait")
                      : BoardTexts::tr("Wrong colour, game over.", "said when a game is lost by a wrong colour");
        break;
    case NoticeKind::ColourOut:
        // The parentheses make arg() apply to whichever text was chosen; without them it would
        // bind to the second one alone and leave "%1" in the first.
        text = (n.late ? BoardTexts::tr("%1 out, too late.", "said when a game 3 player is out: the player's colour")
                       : BoardTexts::tr("%1 out, wrong colour.", "said when a game 3 player is out: the player's colour"))
                   .arg(colourName(n.colour));
        break;
    case NoticeKind::Winner:
        text = BoardTexts::tr("%1 wins.", "said when game 3 ends: the last player's colour").arg(colourName(n.colour));
        break;
    case NoticeKind::LevelForced:
        text = BoardTexts::tr("Level 4, levels 1 to 3 unavailable.", "said when game 2 is chosen, which plays at level 4 only");
        break;
    case NoticeKind::LevelsFreed:
        text = BoardTexts::tr("Levels 1 to 4 available.", "said when game 1 or 3 is chosen again after game 2");
        break;
    }
    // Zero or less means there is no new best score to tell.
    if (n.newBest > 0)
        text += QLatin1Char(' ') + bestScore(n.game, n.newBest);
    return text;
}

QString helpDescription()
{
    return BoardTexts::tr("Rules of the three games, F1", "the help icon's description, said after its name");
}
QString infoDescription() { return BoardTexts::tr("Best scores and links", "the info icon's description, said after its name"); }

QString helpName() { return BoardTexts::tr("Help", "the help icon, as a screen reader says it"); }
QString infoName() { return BoardTexts::tr("Info", "the info icon, as a screen reader says it"); }
QString helpToolTip() { return BoardTexts::tr("info (help: F1)", "the help icon's tool tip"); }
QString infoToolTip() { return BoardTexts::tr("info (Tab to it, then Space)", "the info icon's tool tip"); }

// MainWindow compares each of these three labels with its own English literal. An equal text keeps
// the English placement; a different one is centred again and shrunk to fit, so the source words
// here and there must change together.
QString startLabel() { return BoardTexts::tr("START", "board label above the start button: capitals, short"); }
QString gameLabel() { return BoardTexts::tr("GAME", "board label above the game selectors 1 2 3: capitals, short"); }
QString levelLabel() { return BoardTexts::tr("LEVEL", "board label above the level selectors 1 2 3 4: capitals, short"); }

} // namespace korvala::texts
