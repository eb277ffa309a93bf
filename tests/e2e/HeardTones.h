#pragma once
// The pads' tones as heard in a recording of the board's sound: each stretch of sound
// between silences is one tone, named by the pad whose partials it carries.

#include <QtGlobal>

#include <vector>

namespace korvala::e2e {

struct HeardTone
{
    int colour = 0;       // 1 to 4 (B, J, V, R); 0 when no pad's partials stand out
    double startMs = 0;   // from the start of the recording
    double lengthMs = 0;  // from its first sound to its last
    double holesMs = 0;   // silence inside it, where the sound output ran dry for a moment
};

// Fundamentals of the pads' tones by colour code; each tone sounds f, 2f and 3f.
inline constexpr double kToneHz[] = {0, 550, 670, 800, 880};

// The tones that have ended within the recording (a tone still sounding at its end is left
// out), in order. A silence shorter than 120 ms does not end a tone: the board's tones lie
// further apart, and a busy machine can leave such holes inside one. `rate` is in samples a
// second.
std::vector<HeardTone> heardTones(const std::vector<qint16> &samples, int rate);

} // namespace korvala::e2e
