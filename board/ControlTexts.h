#pragma once
// The board controls' names as screen readers say them, their descriptions (what each does,
// said after its name), their tool tips, which name the keys that work them, and what the
// player is told as a game goes: all in one place.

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

inline const QString kHelpName = QStringLiteral("Help");
inline const QString kInfoName = QStringLiteral("Info");
// The icons' tool tip was "info" alone before they had keys; it still begins so.
inline const QString kHelpToolTip = QStringLiteral("info (help: F1)");
inline const QString kInfoToolTip = QStringLiteral("info (Tab to it, then Space)");
inline const QString kHelpDescription = QStringLiteral("Rules of the three games, F1");
inline const QString kInfoDescription = QStringLiteral("Best scores and links");

} // namespace korvala::texts
