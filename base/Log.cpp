#include "base/Log.h"

namespace korvala {

// Critical as the threshold: warnings and below stay quiet unless the rules ask for them.
Q_LOGGING_CATEGORY(logAssets, "korvala.assets", QtCriticalMsg)
Q_LOGGING_CATEGORY(logAudio, "korvala.audio", QtCriticalMsg)
Q_LOGGING_CATEGORY(logSettings, "korvala.settings", QtCriticalMsg)

} // namespace korvala
