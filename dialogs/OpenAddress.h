#pragma once

#include <QString>

namespace korvala {

// Hands an address to the desktop's default handler (the web browser for a web address).
// Returns at once and reports nothing: an empty or malformed address, or one that nothing
// on the desktop can open, simply opens nothing.
void openAddress(const QString &address);

} // namespace korvala
