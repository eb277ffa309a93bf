#pragma once
// The four pad tones: 8-bit mono RIFF/WAVE clips synthesised from three partials.

#include "game/Board.h"

#include <QByteArray>

namespace korvala::assetgen {

inline constexpr int ClipRate = 11025;
inline constexpr int ClipSamples = 8333;
inline constexpr int ClipToneSamples = 4165; // the rest is silence
inline constexpr int WavHeaderSize = 44;
inline constexpr int ClipFileSize = WavHeaderSize + ClipSamples; // 8377: no pad byte

// Fundamental of pad c's tone in Hz (550, 670, 800, 880 for B, J, V, R); 0 otherwise.
int toneFrequency(Colour c);

// Exact value of sample i of a tone of fundamental f: 128 + floor(e(i) * w(i)).
int toneSample(int f, int i);

QByteArray synthesiseClip(Colour c);

} // namespace korvala::assetgen
