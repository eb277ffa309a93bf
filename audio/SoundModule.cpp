// The sound module: the tone output and the sound system it needs, loaded by the tone
// player on its own thread. On Linux the output is a client of the sound server itself;
// elsewhere it is the toolkit's sink.

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "audio/ToneOutput.h"
using Output = korvala::ToneOutput;
#else
#include "audio/PulseToneOutput.h"
using Output = korvala::PulseToneOutput;
#endif

extern "C" Q_DECL_EXPORT korvala::ToneOutputApi *korvala_make_tone_output(
    const std::array<QByteArray, 4> &clips, const korvala::ToneOutputApi::Settings &settings)
{
    return new Output(clips, settings);
}
