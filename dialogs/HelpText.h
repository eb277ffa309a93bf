#pragma once

#include <QStringList>

namespace korvala {

// The rules of the three games as the help window shows them, in the player's language: in
// English 77 lines, each one paragraph, blanks at the ends kept as they are; a translation's
// paragraphs flow as its language writes them. The last line is the author's name and one blank.
QStringList helpLines();

} // namespace korvala
