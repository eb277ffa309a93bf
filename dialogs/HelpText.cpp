/*
 * Builds the text of the help window from a fixed table, one list entry per displayed line. The
 * table holds three kinds of entry: translatable paragraphs, short separator strings used as they
 * are, and a null pointer wherever a numbered heading belongs. helpLines walks the table once from
 * top to bottom, tells the kinds apart, and looks up headings and paragraphs in the "Help"
 * translation context at that moment. HelpWindow's constructor joins the result with line breaks
 * into plain text, so the order of the table is the order on screen.
 */
#include "dialogs/HelpText.h"

#include "dialogs/BuildSettings.h"

#include <QCoreApplication>

namespace korvala {

namespace {

// Stands for a game's heading, "Game 1 :" and so on, numbered in order.
constexpr const char *kGameHeading = nullptr;

// The rules as stored: each entry is one paragraph of the text, its stored lines joined by line
// breaks, spelling and spacing included. A translation gives each paragraph as the language
// writes it, as one flowing line or several; the blank lines and the headings' rules between
// them stay as they are.
constexpr const char *kHelp[] = {
    QT_TRANSLATE_NOOP("Help",
                      "Korvala is a memory game of colours and tones for your desktop: \n"
                      "the board lights its coloured pads and sounds their tones one after \n"
                      "another, and you repeat them in the same order."),
    QT_TRANSLATE_NOOP("Help",
                      "This program will train your visual memory and your audio memory.\n"
                      "Each game starts when clicking the START button."),
    "",
    kGameHeading,
    "======",
    QT_TRANSLATE_NOOP("Help",
                      "Game selector to 1. One player plays.\n"
                      "The purpose is to make the user replay the sequence played by \n"
                      "the computer. "),
    QT_TRANSLATE_NOOP("Help",
                      "Korvala starts with just one colour. Repeat that color by \n"
                      "clicking it.\n"
                      "Then Korvala replays this first color and adds one.\n"
                      "Repeat these 2 colors in order.\n"
                      "Then Korvala will duplicate these 2 first colors and add one.\n"
                      "Continue playing as long as you can repeat each sequence of \n"
                      "colors correctly. "),
    QT_TRANSLATE_NOOP("Help",
                      "The full length of the sequence is 8 colours at level 1,  14 colours \n"
                      "at level 2, 20 colours at level 3 and 31 colours at level 4.\n"
                      "After 5th, 9th and 13th colour, Korvala increases speed."),
    QT_TRANSLATE_NOOP("Help",
                      "When replaying the current sequence, the player is given a time \n"
                      "delay of 5 seconds between clicking each colour."),
    QT_TRANSLATE_NOOP("Help",
                      "You succeed when you replay exactly  the full sequence at a \n"
                      "given level with no error.\n"
                      "You loose when you click a false colour or if you wait beyond the \n"
                      "time delay between two successive colours."),
    "",
    kGameHeading,
    "======",
    QT_TRANSLATE_NOOP("Help",
                      "Game selector to 2. Level is automatically switched to 4.\n"
                      "One or more players can play together.\n"
                      "The purpose is to create a longer and longer sequence of colors \n"
                      "until a maximum of 31."),
    QT_TRANSLATE_NOOP("Help",
                      "Korvala ONLY gives the first color of the sequence.\n"
                      "Then the first player repeats that color and adds one.\n"
                      "The next player repeats the 2 first colors and adds one.\n"
                      "Each player continues repeating the last sequence and adds one.\n"
                      "The player who fails to repeat correctly the last sequence is \n"
                      "eliminated.\n"
                      "Then restarts the game with the remaining players.\n"
                      "The last player left in the game wins.\n"
                      "If a player succeeds in repeating the longest sequence of 31 \n"
                      "colors, he is also the winner."),
    QT_TRANSLATE_NOOP("Help",
                      "Playing alone is obviously possible but the game will be less \n"
                      "attractive as far as your can create a very repetitive sequence of \n"
                      "colors.\n"
                      "But ... even with a repetitive sequence maybe you will get some \n"
                      "difficulty to reach the maximum of 31 colors."),
    QT_TRANSLATE_NOOP("Help",
                      "As in game 1, each player is given a time delay of 5 seconds to \n"
                      "repeat each color of the last sequence."),
    " ",
    kGameHeading,
    "======",
    QT_TRANSLATE_NOOP("Help",
                      "Game selector to 3. Level is automatically switched to 4.\n"
                      "Two, three or four players can play together.\n"
                      "The longest sequence is 31.\n"
                      "Each player chooses a color and click ONLY that color.\n"
                      "Play like in game 1 except that each player clicks its chosen color \n"
                      "in the right order."),
    QT_TRANSLATE_NOOP("Help",
                      "If a player fails to click his color in the proper sequence, he is \n"
                      "eliminated and his color is also eliminated.\n"
                      "Also, if a player waits more than 5 seconds to click, he is \n"
                      "eliminated.\n"
                      "Then Korvala starts a new sequence with the remaining \n"
                      "colors."),
    QT_TRANSLATE_NOOP("Help",
                      "The last color and last player in the game is the winner !"),
    QT_TRANSLATE_NOOP("Help",
                      "If the case of three players, start the game normally but DON'T \n"
                      "ANSWER to the first color played by Korvala.\n"
                      "This color will be eliminated and the three players play with the \n"
                      "three remaining colors."),
    QT_TRANSLATE_NOOP("Help",
                      "If the case of two players, each player chooses two colors to play \n"
                      "with them. If one of his color is elimanated, he continues playing \n"
                      "with his second color."),
    "",
    QT_TRANSLATE_NOOP("Help",
                      "Enjoy the game."),
};

// Tells separators from paragraphs by the first character alone. The entry must not be null, since
// that character is read through the pointer; helpLines deals with the heading marker first. A
// paragraph added to the table must not begin with a blank or an equals sign, or it would be taken
// for a separator and shown untranslated.
constexpr bool isRule(const char *entry)
{
    // An empty entry still has its terminating zero to read, so the first test settles it.
    // "======" matches on its first '=', and " " on its blank.
    return entry[0] == '\0' || entry[0] == ' ' || entry[0] == '=';
}

} // namespace

// The lookup happens on each call, so the translation in force at that time decides the wording;
// where there is none, translate hands back the English source. The context string here has to
// stay the same as the one in the table's QT_TRANSLATE_NOOP marks, or the paragraphs would no
// longer be found.
QStringList helpLines()
{
    QStringList lines;
    // Counts the headings met so far, not the entries. It is raised before use, so the three
    // markers give 1, 2 and 3. The paragraphs name their game selector in their own words, so
    // moving a section would make its heading disagree with its text.
    int game = 0;
    // A paragraph is translated whole and only then split, so a translation may have more or fewer
    // lines than the English. The first entry holds two line breaks and gives three lines in
    // English; the blank before each break stays, because split trims nothing and also keeps empty
    // parts.
    for (const char *entry : kHelp) {
        // This compares pointers, not text, and has to come before isRule, which would otherwise
        // read through null.
        if (entry == kGameHeading)
            lines.append(QCoreApplication::translate("Help", "Game %1 :", "a game's heading in the help text")
                             .arg(++game));
        else if (isRule(entry))
            lines.append(QString::fromLatin1(entry));
        else
            lines.append(QCoreApplication::translate("Help", entry).split(QLatin1Char('\n')));
    }
    // The name comes from the build settings and is decoded as UTF-8 without passing through
    // translation, so it reads the same in every language.
    lines.append(QString::fromUtf8(build::Author) + QLatin1Char(' '));
    return lines;
}

} // namespace korvala
