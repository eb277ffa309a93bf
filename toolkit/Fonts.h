#pragma once

#include <QString>

namespace korvala {

// The family to ask for in place of a face the windows were laid out with: the face itself
// where it is installed, else the first installed of its metric-compatible stand-ins ("MS
// Sans Serif", "Arial" and "Arial Black" have them), else the face's own name, for the
// toolkit's usual replacement. Asking for an installed family by name also spares the
// toolkit a search through all of the system's fonts the first time each font is used.
// To be called once the application object exists.
QString installedFamily(const QString &face);

} // namespace korvala
