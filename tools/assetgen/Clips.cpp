#include "tools/assetgen/Clips.h"

#include <QtEndian>
#include <cmath>
#include <numbers>

namespace korvala::assetgen {
namespace {

// Envelope: a 24-sample attack, a steady tone, and a 50-sample release ending at 4165.
double envelope(int i)
{
    if (i < 24)
        return i / 24.0;
    if (i < ClipToneSamples - 50)
        return 1.0;
    if (i < ClipToneSamples)
        return (ClipToneSamples - i) / 50.0;
    return 0.0;
}

void putU32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void putU16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

} // namespace

int toneFrequency(Colour c)
{
    switch (c) {
    case 1:
        return 550;
    case 2:
        return 670;
    case 3:
        return 800;
    case 4:
        return 880;
    default:
        return 0;
    }
}

int toneSample(int f, int i)
{
    const double e = envelope(i);
    if (e == 0.0)
        return 128;
    const double phi = 2 * std::numbers::pi * f * i / ClipRate;
    // The second harmonic leads; the fundamental and third sit at about 0.4 of it.
    const double w = 19.42 * std::sin(phi) + 50.48 * std::sin(2 * phi) + 20.68 * std::sin(3 * phi);
    return 128 + static_cast<int>(std::floor(e * w));
}

QByteArray synthesiseClip(Colour c)
{
    const int f = toneFrequency(c);
    QByteArray out;
    out.reserve(ClipFileSize);
    out.append("RIFF", 4);
    putU32(out, ClipFileSize - 8);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    putU32(out, 16);      // format chunk size
    putU16(out, 1);       // PCM
    putU16(out, 1);       // mono
    putU32(out, ClipRate);
    putU32(out, ClipRate); // bytes per second: one byte per sample
    putU16(out, 1);       // bytes per frame
    putU16(out, 8);       // bits per sample
    out.append("data", 4);
    putU32(out, ClipSamples);
    for (int i = 0; i < ClipSamples; ++i)
        out.append(static_cast<char>(static_cast<unsigned char>(toneSample(f, i))));
    return out;
}

} // namespace korvala::assetgen
