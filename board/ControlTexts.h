#pragma once
// The board controls' names as screen readers say them, their descriptions (what each does,
// said after its name), their tool tips, which name the keys that work them, the board's three
// labels and what the player is told as a game goes: all in one place, each through the
// toolkit's translation (context "Board"), so that the player's language is spoken and shown.

#include "game/Board.h"

#include <QString>

namespace korvala::texts {

// By colour code: 1 B blue, 2 J yellow, 3 V green, 4 R red.
QString padName(Colour c);
// "Red pad: R or keypad 7": the pad's letter and its keypad key with Num Lock on.
QString padToolTip(Colour c, QChar letter, int keypadKey);
// "Key R": the letter, which a screen reader leaves to the program; it keeps the keypad's
// keys for its own commands.
QString padDescription(QChar letter);
QString faceName(Face f);
QString selectorName(Selector s);
QString selectorToolTip(Selector s);
QString selectorDescription(Selector s);
// "Wrong colour, game over. Best score for game 1: 7 colours."
QString noticeText(const Notice &n);

QString helpName();
QString infoName();
// The icons' tool tip was "info" alone before they had keys; it still begins so.
QString helpToolTip();
QString infoToolTip();
QString helpDescription();
QString infoDescription();

// The board's labels above START, the game selectors and the level selectors.
QString startLabel();
QString gameLabel();
QString levelLabel();

} // namespace korvala::texts
