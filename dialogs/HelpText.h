#pragma once

#include <QStringList>

namespace korvala {

// The rules of the three games as the help window shows them: 77 lines, each one paragraph,
// blanks at the ends kept as they are. The last line is the author's name and one blank.
QStringList helpLines();

} // namespace korvala
