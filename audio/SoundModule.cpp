// The sound module: the tone output and the sound system it needs, loaded by the tone
// player on its own thread: a client of the system's own sound service, the PulseAudio
// server on Linux, the audio engine on Windows.

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "audio/WasapiToneOutput.h"
using Output = korvala::WasapiToneOutput;
#else
#include "audio/PulseToneOutput.h"
using Output = korvala::PulseToneOutput;
#endif

extern "C" Q_DECL_EXPORT korvala::ToneOutputApi *korvala_make_tone_output(
    const std::array<QByteArray, 4> &clips, const korvala::ToneOutputApi::Settings &settings)
{
    return new Output(clips, settings);
}
