#include "tests/e2e/HeardTones.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace korvala::e2e {

namespace {

constexpr int kLoud = 1000;         // a sounding tone peaks near 20000
constexpr double kBlockMs = 5;      // loudness is judged block by block
constexpr double kGapMs = 20;       // this much silence ends a tone
constexpr double kSkipMs = 10;      // the rising edge is left out of the naming
constexpr double kNamedMs = 100;    // so much of the tone names it
constexpr double kStandsOut = 10;   // the winner's power over the runner-up's

// Power of one frequency over samples [begin, end), Hann-windowed (Goertzel).
double power(const std::vector<qint16> &x, std::size_t begin, std::size_t end, double hz, int rate)
{
    const double n = static_cast<double>(end - begin);
    const double coeff = 2.0 * std::cos(2.0 * std::numbers::pi * hz / rate);
    double s1 = 0, s2 = 0;
    for (std::size_t k = begin; k < end; ++k) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(k - begin) / n);
        const double s0 = hann * x[k] + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - coeff * s1 * s2;
}

int nameTone(const std::vector<qint16> &x, std::size_t begin, std::size_t end, int rate)
{
    double best = 0, second = 0;
    int colour = 0;
    for (int c = 1; c <= 4; ++c) {
        double p = 0;
        for (int partial = 1; partial <= 3; ++partial)
            p += power(x, begin, end, partial * kToneHz[c], rate);
        if (p > best) {
            second = best;
            best = p;
            colour = c;
        } else {
            second = std::max(second, p);
        }
    }
    return best > kStandsOut * second ? colour : 0;
}

} // namespace

std::vector<HeardTone> heardTones(const std::vector<qint16> &samples, int rate)
{
    const auto block = static_cast<std::size_t>(kBlockMs * rate / 1000);
    const auto gapBlocks = static_cast<std::size_t>(kGapMs / kBlockMs);
    const auto toMs = [rate](std::size_t k) { return static_cast<double>(k) * 1000.0 / rate; };
    const auto loud = [&](std::size_t from) {
        const std::size_t to = std::min(from + block, samples.size());
        return std::any_of(samples.begin() + static_cast<std::ptrdiff_t>(from),
                           samples.begin() + static_cast<std::ptrdiff_t>(to),
                           [](qint16 s) { return std::abs(int{s}) > kLoud; });
    };

    std::vector<HeardTone> tones;
    std::size_t start = 0, lastLoudEnd = 0, quietBlocks = 0;
    bool sounding = false;
    for (std::size_t at = 0; at + block <= samples.size(); at += block) {
        if (loud(at)) {
            if (!sounding) {
                sounding = true;
                start = at;
                while (start < at + block && std::abs(int{samples[start]}) <= kLoud)
                    ++start;
            }
            lastLoudEnd = at + block;
            quietBlocks = 0;
            continue;
        }
        if (!sounding || ++quietBlocks < gapBlocks)
            continue;
        sounding = false;
        std::size_t end = lastLoudEnd;
        while (end > start && std::abs(int{samples[end - 1]}) <= kLoud)
            --end;
        const std::size_t namedFrom = start + static_cast<std::size_t>(kSkipMs * rate / 1000);
        const std::size_t namedTo = std::min(end, namedFrom + static_cast<std::size_t>(kNamedMs * rate / 1000));
        const int colour = namedTo > namedFrom ? nameTone(samples, namedFrom, namedTo, rate) : 0;
        tones.push_back({colour, toMs(start), toMs(end - start)});
    }
    return tones;
}

} // namespace korvala::e2e
