// The clips converted to an output's own format: band-limited at the output's rate, whatever
// the pieces they are pushed and pulled in.
#include "audio/ToneConverter.h"
#include "tests/audio/ToneTestClips.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using korvala::ToneConverter;
using namespace korvala::test;

namespace {

struct Format
{
    int rate;
    int channels;
    bool isFloat;
    int bits;
};

std::string name(const Format &f)
{
    return std::to_string(f.rate) + "Hz" + std::to_string(f.channels) + "ch" + (f.isFloat ? "Float" : "Int")
           + std::to_string(f.bits);
}

// One value of a frame, as a share of full scale.
double valueAt(const std::vector<unsigned char> &frames, const Format &f, std::size_t frame, int channel)
{
    const std::size_t at = (frame * static_cast<std::size_t>(f.channels) + static_cast<std::size_t>(channel))
                           * static_cast<std::size_t>(f.bits / 8);
    if (f.isFloat) {
        float v;
        std::memcpy(&v, &frames[at], sizeof v);
        return v;
    }
    std::uint32_t u = 0;
    for (int byte = 0; byte < f.bits / 8; ++byte)
        u |= std::uint32_t{frames[at + static_cast<std::size_t>(byte)]} << (32 - f.bits + 8 * byte);
    return static_cast<std::int32_t>(u) / 2147483648.0;
}

// Pushes the samples and pulls the frames in uneven pieces, as an output's periods do.
std::vector<unsigned char> convert(ToneConverter &converter, const QByteArray &samples)
{
    static const int kPieces[] = {1, 37, 300, 5, 1024, 64};
    std::vector<unsigned char> frames;
    std::vector<unsigned char> piece(4096 * static_cast<std::size_t>(converter.frameBytes()));
    auto pullSome = [&](int n) {
        const qsizetype made = converter.pull(piece.data(), n);
        frames.insert(frames.end(), piece.begin(), piece.begin() + made * converter.frameBytes());
        return made;
    };
    qsizetype pushed = 0;
    for (int n = 0; pushed < samples.size(); ++n) {
        const qsizetype count = std::min<qsizetype>(kPieces[n % 6], samples.size() - pushed);
        converter.push(samples.constData() + pushed, count);
        pushed += count;
        pullSome(kPieces[(n + 3) % 6] * 4);
    }
    converter.finish();
    while (pullSome(333) > 0) {
    }
    return frames;
}

class ToneConverterFormats : public ::testing::TestWithParam<Format>
{
};

TEST_P(ToneConverterFormats, AClipCutOffByTheNextIsTheirBandLimitedPlayInEveryChannel)
{
    const Format f = GetParam();
    const std::array<QByteArray, 4> clips = padClips();
    ExpectedPlay play;
    play.append(clips[0], 1500);
    play.append(clips[2], kClipSamples);
    QByteArray samples = clips[0].left(1500) + clips[2];

    ToneConverter converter(f.rate, f.channels, f.isFloat, f.bits);
    ASSERT_EQ(converter.frameBytes(), f.channels * f.bits / 8);
    const std::vector<unsigned char> frames = convert(converter, samples);
    const std::size_t count = frames.size() / static_cast<std::size_t>(converter.frameBytes());
    // Every frame up to the last sample's.
    EXPECT_EQ(count, static_cast<std::size_t>((play.size() * qint64{f.rate} + kClipRate - 1) / kClipRate));

    double worst = 0;
    std::size_t worstAt = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double expected = play.at(static_cast<double>(k), 0, f.rate) / 32768.0;
        for (int channel = 0; channel < f.channels; ++channel)
            if (const double error = std::abs(valueAt(frames, f, k, channel) - expected); error > worst) {
                worst = error;
                worstAt = k;
            }
    }
    // Within rounding: a frame off its place or a sample missing is off by a tenth and more.
    EXPECT_LT(worst, 2e-4) << "at frame " << worstAt;
}

INSTANTIATE_TEST_SUITE_P(ToneConverter, ToneConverterFormats,
                         ::testing::Values(Format{44100, 2, true, 32}, Format{48000, 2, false, 16},
                                           Format{48000, 1, false, 24}, Format{96000, 6, false, 32},
                                           Format{22050, 2, true, 32}),
                         [](const ::testing::TestParamInfo<Format> &f) { return name(f.param); });

TEST(ToneConverter, AfterResetTheNextClipStartsAfreshFromItsFirstSample)
{
    const std::array<QByteArray, 4> clips = padClips();
    ToneConverter fresh(48000, 2, true, 32);
    const std::vector<unsigned char> alone = convert(fresh, clips[3]);

    ToneConverter used(48000, 2, true, 32);
    convert(used, clips[1].left(2000));
    used.reset();
    EXPECT_EQ(convert(used, clips[3]), alone);
}

} // namespace

// A clip converted whole for the Linux output, at the rates sinks run at: each of its frames,
// its silent half exactly zero (the silence the server pads the stream with), and nothing of
// a clip converted before it.
TEST(ToneConverter, AWholeClipIsItsBandLimitedFramesWithExactSilence)
{
    const std::array<QByteArray, 4> clips = padClips();
    for (const int rate : {44100, 48000}) {
        SCOPED_TRACE(std::to_string(rate) + " Hz");
        ToneConverter converter(rate, 1, false, 16);
        converter.convert(clips[1]);
        const QByteArray frames = converter.convert(clips[0]);
        ExpectedFrames expected(rate);
        expected.append(clips[0]);
        ASSERT_EQ(static_cast<std::size_t>(frames.size() / 2), expected.size());
        const auto value = [&](std::size_t k) {
            std::int16_t v;
            std::memcpy(&v, frames.constData() + 2 * k, sizeof v);
            return v;
        };
        double worst = 0;
        for (std::size_t k = 0; k < expected.size(); ++k)
            worst = std::max(worst, std::abs(value(k) - expected[k]));
        EXPECT_LE(worst, 1.5) << "steps off the clip's band-limited value";
        // From 3 ms after the tone on, past the filter's reach, the clip's silence.
        const std::size_t toneEnd = std::size_t{kToneSamples} * static_cast<std::size_t>(rate) / kClipRate;
        for (std::size_t k = toneEnd + static_cast<std::size_t>(rate) * 3 / 1000; k < expected.size(); ++k)
            ASSERT_EQ(value(k), 0) << "frame " << k;
    }
}
