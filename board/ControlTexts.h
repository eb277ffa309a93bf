#pragma once
// The board controls' names as screen readers say them, and their tool tips, which name the
// keys that work them: all in one place.

#include "game/Board.h"

#include <QString>

namespace korvala::texts {

// By colour code: 1 B blue, 2 J yellow, 3 V green, 4 R red.
QString padName(Colour c);
// "Red pad: R or keypad 7": the pad's letter and its keypad key with Num Lock on.
QString padToolTip(Colour c, QChar letter, int keypadKey);
QString faceName(Face f);
QString selectorName(Selector s);
QString selectorToolTip(Selector s);

inline const QString kHelpName = QStringLiteral("Help");
inline const QString kInfoName = QStringLiteral("Info");
// The icons' tool tip was "info" alone before they had keys; it still begins so.
inline const QString kHelpToolTip = QStringLiteral("info (help: F1)");
inline const QString kInfoToolTip = QStringLiteral("info (Tab to it, then Space)");

} // namespace korvala::texts
