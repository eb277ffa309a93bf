/*
 * Splits a recording into tones in one pass over its samples, remembering where the current tone
 * began and which sample was last loud. A loud sample opens or extends a tone, and a long enough
 * quiet closes it. Only then is a short stretch near its start scored against each pad's partials
 * to name it.
 */
#include "tests/e2e/HeardTones.h"

#include "tests/audio/ToneMonitor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace korvala::e2e {

namespace {

constexpr int kLoud = 1000;         // a sounding tone peaks near 20000
constexpr double kHoleMs = 1;       // a tone's own waveform is never quiet this long
constexpr double kPauseMs = 120;    // this much silence ends a tone
constexpr double kSkipMs = 10;      // the rising edge is left out of the naming
constexpr double kNamedMs = 100;    // so much of the tone names it
constexpr double kStandsOut = 10;   // the winner's power over the runner-up's

int nameTone(const std::vector<qint16> &x, std::size_t begin, std::size_t end, int rate)
{
    double best = 0, second = 0;
    int colour = 0;
    for (int c = 1; c <= 4; ++c) {
        double p = 0;
        for (int partial = 1; partial <= 3; ++partial)
            p += test::tonePower(x, begin, end, partial * kToneHz[c], rate);
        if (p > best) {
            second = best;
            best = p;
            colour = c;
        } else {
            second = std::max(second, p);
        }
    }
    // Power 50 against 4 names the tone, as 50 > 40; 50 against 5 does not. Total silence gives 0
    // > 0, which is false, so it stays unnamed.
    return best > kStandsOut * second ? colour : 0;
}

} // namespace

std::vector<HeardTone> heardTones(const std::vector<qint16> &samples, int rate)
{
    const auto samplesIn = [rate](double ms) { return static_cast<std::size_t>(ms * rate / 1000); };
    const auto toMs = [rate](std::size_t k) { return static_cast<double>(k) * 1000.0 / rate; };
    const std::size_t pause = samplesIn(kPauseMs);
    const std::size_t hole = samplesIn(kHoleMs);

    std::vector<HeardTone> tones;
    bool sounding = false;
    std::size_t start = 0, lastLoud = 0, holes = 0;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        if (std::abs(int{samples[k]}) > kLoud) {
            if (!sounding) {
                sounding = true;
                start = k;
                holes = 0;
            } else if (k - lastLoud > hole) {
                // Counts the quiet samples between two loud ones: last loud at 1000 and loud again
                // at 1100 adds 99. Shorter gaps are the wave passing through zero.
                holes += k - lastLoud - 1;
            }
            lastLoud = k;
        } else if (sounding && k - lastLoud >= pause) {
            sounding = false;
            // The tone ends at its last loud sample, so the pause that revealed the end is not
            // part of its length.
            const std::size_t end = lastLoud + 1;
            const std::size_t namedFrom = start + samplesIn(kSkipMs);
            const std::size_t namedTo = std::min(end, namedFrom + samplesIn(kNamedMs));
            // A tone too short to outlast the skipped edge leaves nothing to score and gets colour
            // 0.
            const int colour = namedTo > namedFrom ? nameTone(samples, namedFrom, namedTo, rate) : 0;
            tones.push_back({colour, toMs(start), toMs(end - start), toMs(holes)});
        }
    }
    return tones;
}

} // namespace korvala::e2e
