#pragma once

#include "toolkit/TransparentPicture.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

namespace korvala {

// The program's name as its windows show it: the info and help windows' caption, and the title
// of its error boxes.
inline constexpr char kProgramTitle[] = "Korvala";

// What the info and help windows share: a fixed-size top-level window with title, system menu,
// minimise and close buttons but no maximise, the button-face background, the small window
// font, its title-bar icon from the resources (none if the picture is missing), and no say in
// when the program ends; Escape closes it. On a screen of another device pixel ratio the icon
// also carries iconAt's drawing for that ratio.
void setUpSecondaryWindow(QWidget *window, QSize clientSize, QPoint position,
                          const QString &iconResource, const DrawAtRatio &iconAt = {});

// The direction the info and help windows' texts run in, as the player's language writes:
// right to left for a translation that says "RTL". The board keeps its own places whatever it is.
Qt::LayoutDirection dialogsDirection();

// A font of the given family at a character height in pixels.
QFont pixelFont(const QString &family, int pixelSize, bool bold = false, bool italic = false,
                bool underline = false);

// Sets the colour a widget draws its text in.
void setTextColour(QWidget *widget, const QColor &colour);

} // namespace korvala
