// The tone stream's sample logic, without any sound server: which clip, from where, and
// that nothing comes after it.
#include "audio/ToneStream.h"
#include "tests/audio/ToneTestClips.h"

#include <gtest/gtest.h>

using korvala::ToneStream;

namespace {

// Short clips whose every sample tells its colour and position: colour c, sample j -> 16c + j.
std::array<QByteArray, 4> markedClips(int length = 6)
{
    // Lengths up to 16 keep the colours apart: with 6, clip 1 holds 16..21 and clip 4 holds
    // 64..69. At 17, clip 1's last sample would be 32, the same as clip 2's first.
    std::array<QByteArray, 4> clips;
    for (int c = 1; c <= 4; ++c)
        for (int j = 0; j < length; ++j)
            clips[c - 1].append(static_cast<char>(16 * c + j));
    return clips;
}

// The range is half-open: clipPart(3, 2, 6) gives samples 2 to 5, the bytes 50..53. It is cut from
// clips of the default length, so it only fits streams built with that length.
QByteArray clipPart(int colour, int from, int to)
{
    return markedClips()[colour - 1].mid(from, to - from);
}

// What the output gets from one read of up to n bytes.
QByteArray read(ToneStream &stream, qint64 n)
{
    QByteArray out(n, '\0');
    // Trimmed to the count read() returned, so each comparison checks the length as well as the
    // bytes.
    out.resize(stream.read(out.data(), n));
    return out;
}

TEST(ToneStream, GivesNothingUntilTheFirstRequest)
{
    ToneStream stream(markedClips());
    EXPECT_EQ(read(stream, 10), QByteArray());
    EXPECT_FALSE(stream.isSounding());
}

TEST(ToneStream, PlaysTheRequestedClipOnceFromItsFirstSampleThenNothing)
{
    ToneStream stream(markedClips());
    // Reading while idle must not move the position: the clip requested next still starts at
    // sample 0.
    read(stream, 4);
    stream.request(3);
    EXPECT_TRUE(stream.isSounding());
    EXPECT_EQ(read(stream, 2), clipPart(3, 0, 2));
    // Ten bytes are asked for but four are left, so the read comes back short instead of padded.
    EXPECT_EQ(read(stream, 10), clipPart(3, 2, 6));
    // The output falls silent: there is nothing more to hand out.
    EXPECT_FALSE(stream.isSounding());
    EXPECT_EQ(read(stream, 8), QByteArray());
}

TEST(ToneStream, RequestInTheMiddleOfAClipSwitchesAtTheNextRead)
{
    ToneStream stream(markedClips());
    stream.request(1);
    EXPECT_EQ(read(stream, 3), clipPart(1, 0, 3));
    stream.request(4);
    // Clip 1's last three samples are dropped, not played first.
    EXPECT_EQ(read(stream, 8), clipPart(4, 0, 6));
}

TEST(ToneStream, SameClipRequestedAgainRestartsIt)
{
    ToneStream stream(markedClips());
    stream.request(2);
    EXPECT_EQ(read(stream, 4), clipPart(2, 0, 4));
    stream.request(2);
    EXPECT_EQ(read(stream, 6), clipPart(2, 0, 6));
}

TEST(ToneStream, OnlyTheLatestOfSeveralRequestsBetweenReadsSounds)
{
    ToneStream stream(markedClips());
    stream.request(1);
    stream.request(3);
    EXPECT_EQ(read(stream, 6), clipPart(3, 0, 6));
}

TEST(ToneStream, IgnoresColourCodesOutsideOneToFourAndKeepsTheSoundingClip)
{
    // 0 and 5 are the nearest codes on either side of the valid range.
    for (const int code : {0, 5, -1, 1000}) {
        SCOPED_TRACE(code);
        ToneStream stream(markedClips());
        EXPECT_FALSE(stream.request(code));
        EXPECT_EQ(read(stream, 3), QByteArray());
        EXPECT_TRUE(stream.request(2));
        EXPECT_EQ(read(stream, 2), clipPart(2, 0, 2));
        stream.request(code);
        // Going on from sample 2 shows that the refused code neither switched nor restarted the
        // clip.
        EXPECT_EQ(read(stream, 2), clipPart(2, 2, 4));
    }
}

TEST(ToneStream, ColourWithoutAClipStaysSilentAndCutsNothing)
{
    auto clips = markedClips();
    // Colours count from 1 and the array from 0, so this empties colour 2.
    clips[1].clear();
    ToneStream stream(clips);
    stream.request(1);
    EXPECT_EQ(read(stream, 2), clipPart(1, 0, 2));
    EXPECT_FALSE(stream.request(2));
    EXPECT_EQ(read(stream, 4), clipPart(1, 2, 6));
}

// A clip with a tone of five samples, one of them silence inside it, then three of silence.
QByteArray toneThenSilence(char mark)
{
    const char c = static_cast<char>(128);
    QByteArray clip;
    for (const char v : {mark, c, mark, mark, mark, c, c, c})
        clip.append(v);
    return clip;
}

TEST(ToneStream, SkipSilenceEndsTheClipOnlyOnceItsWholeToneIsOut)
{
    std::array<QByteArray, 4> clips = markedClips();
    clips[0] = toneThenSilence(40);
    // After how many samples read, whether the clip is ended, and what a later read gives.
    const struct
    {
        qint64 readFirst;
        bool ends;
        QByteArray rest;
    } cases[] = {
        {1, false, clips[0].mid(1)}, // the silent sample inside the tone is not its end
        {2, false, clips[0].mid(2)},
        {4, false, clips[0].mid(4)}, // one tone sample still to come
        {5, true, QByteArray()},
        {7, true, QByteArray()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.readFirst);
        ToneStream stream(clips);
        stream.request(1);
        ASSERT_EQ(read(stream, c.readFirst), clips[0].left(c.readFirst));
        EXPECT_EQ(stream.skipSilence(), c.ends);
        EXPECT_EQ(stream.isSounding(), !c.ends);
        EXPECT_EQ(read(stream, 10), c.rest);
    }
}

TEST(ToneStream, SkipSilenceKeepsARequestWaitingAndEndsNothingBetweenClips)
{
    std::array<QByteArray, 4> clips = markedClips();
    clips[0] = toneThenSilence(40);
    ToneStream stream(clips);
    EXPECT_FALSE(stream.skipSilence());
    stream.request(1);
    ASSERT_EQ(read(stream, 5), clips[0].left(5));
    stream.request(3);
    EXPECT_TRUE(stream.skipSilence());
    EXPECT_TRUE(stream.isSounding());
    EXPECT_EQ(read(stream, 3), clipPart(3, 0, 3));
    // A clip that is tone to its last sample ends only by being read to its end.
    EXPECT_FALSE(stream.skipSilence());
    EXPECT_EQ(read(stream, 10), clipPart(3, 3, 6));
}

TEST(ToneStream, PadClipComesOutBitExactInOutputSizedReads)
{
    const auto clips = korvala::test::padClips();
    ToneStream stream(clips);
    stream.request(4);
    QByteArray out;
    // Only an empty read ends the loop, so the last piece may be shorter than 220 bytes.
    for (QByteArray piece = read(stream, 220); !piece.isEmpty(); piece = read(stream, 220))
        out += piece;
    EXPECT_EQ(out, clips[3]);
}

} // namespace
