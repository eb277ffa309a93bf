#pragma once
// The program's diagnostics: one logging category per area, all under korvala.*. They are
// quiet by default; QT_LOGGING_RULES="korvala.*=true" turns them on.

#include <QLoggingCategory>

namespace korvala {

Q_DECLARE_LOGGING_CATEGORY(logAssets)   // korvala.assets: a picture or clip that is missing
Q_DECLARE_LOGGING_CATEGORY(logAudio)    // korvala.audio: a sound output that cannot open
Q_DECLARE_LOGGING_CATEGORY(logSettings) // korvala.settings: a write the store refused, a write without its turn

} // namespace korvala
