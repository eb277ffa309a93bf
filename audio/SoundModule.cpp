// The sound module: the tone output and the sound system it needs, loaded by the tone
// player on its own thread.

#include "audio/ToneOutput.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT korvala::ToneOutputApi *korvala_open_tone_output(
    const std::array<QByteArray, 4> &clips, const korvala::ToneOutputApi::Settings &settings)
{
    auto *output = new korvala::ToneOutput(clips, settings);
    output->open();
    return output;
}
