// The tone stream's sample logic, without any sound server: which clip, from where, and
// what comes after it.
#include "board/ToneStream.h"
#include "tests/board/ToneTestClips.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using korvala::ToneStream;

namespace {

// Short clips whose every sample tells its colour and position: colour c, sample j -> 16c + j.
std::array<QByteArray, 4> markedClips(int length = 6)
{
    std::array<QByteArray, 4> clips;
    for (int c = 1; c <= 4; ++c)
        for (int j = 0; j < length; ++j)
            clips[c - 1].append(static_cast<char>(16 * c + j));
    return clips;
}

QByteArray clipPart(int colour, int from, int to)
{
    return markedClips()[colour - 1].mid(from, to - from);
}

QByteArray silence(int n)
{
    return QByteArray(n, ToneStream::kSilence);
}

TEST(ToneStream, GivesSilenceUntilTheFirstRequest)
{
    ToneStream stream(markedClips());
    EXPECT_EQ(stream.read(10), silence(10));
}

TEST(ToneStream, PlaysTheRequestedClipOnceFromItsFirstSampleThenSilence)
{
    ToneStream stream(markedClips());
    stream.read(4);
    stream.request(3);
    EXPECT_EQ(stream.read(2), clipPart(3, 0, 2));
    EXPECT_EQ(stream.read(10), clipPart(3, 2, 6) + silence(6));
    EXPECT_EQ(stream.read(8), silence(8));
}

TEST(ToneStream, RequestInTheMiddleOfAClipSwitchesAtTheNextRead)
{
    ToneStream stream(markedClips());
    stream.request(1);
    EXPECT_EQ(stream.read(3), clipPart(1, 0, 3));
    stream.request(4);
    EXPECT_EQ(stream.read(8), clipPart(4, 0, 6) + silence(2));
}

TEST(ToneStream, SameClipRequestedAgainRestartsIt)
{
    ToneStream stream(markedClips());
    stream.request(2);
    EXPECT_EQ(stream.read(4), clipPart(2, 0, 4));
    stream.request(2);
    EXPECT_EQ(stream.read(6), clipPart(2, 0, 6));
}

TEST(ToneStream, OnlyTheLatestOfSeveralRequestsBetweenReadsSounds)
{
    ToneStream stream(markedClips());
    stream.request(1);
    stream.request(3);
    EXPECT_EQ(stream.read(6), clipPart(3, 0, 6));
}

TEST(ToneStream, IgnoresColourCodesOutsideOneToFourAndKeepsTheSoundingClip)
{
    for (const int code : {0, 5, -1, 1000}) {
        SCOPED_TRACE(code);
        ToneStream stream(markedClips());
        EXPECT_FALSE(stream.request(code));
        EXPECT_EQ(stream.read(3), silence(3));
        EXPECT_TRUE(stream.request(2));
        EXPECT_EQ(stream.read(2), clipPart(2, 0, 2));
        stream.request(code);
        EXPECT_EQ(stream.read(2), clipPart(2, 2, 4));
    }
}

TEST(ToneStream, ColourWithoutAClipStaysSilentAndCutsNothing)
{
    auto clips = markedClips();
    clips[1].clear();
    ToneStream stream(clips);
    stream.request(1);
    EXPECT_EQ(stream.read(2), clipPart(1, 0, 2));
    EXPECT_FALSE(stream.request(2));
    EXPECT_EQ(stream.read(4), clipPart(1, 2, 6));
}

TEST(ToneStream, HandsOutSilenceInChunksButClipsWhole)
{
    ToneStream stream(markedClips());
    stream.setSilenceChunk(4);
    EXPECT_EQ(stream.read(10), silence(4));
    stream.request(1);
    // The clip's end is followed by at most one chunk of silence in the same read.
    EXPECT_EQ(stream.read(20), clipPart(1, 0, 6) + silence(4));
}

TEST(ToneStream, ReportsQuietOnceAfterTheSilentSpan)
{
    ToneStream stream(markedClips());
    stream.setQuietAfter(10);
    QSignalSpy quiet(&stream, &ToneStream::quiet);
    stream.request(1);
    stream.read(6 + 9); // the clip, then one sample short of the span
    EXPECT_EQ(quiet.count(), 0);
    EXPECT_FALSE(stream.isQuiet());
    stream.read(1);
    EXPECT_EQ(quiet.count(), 1);
    EXPECT_TRUE(stream.isQuiet());
    stream.read(50);
    EXPECT_EQ(quiet.count(), 1);

    // A waiting request ends the quiet at once, before any read.
    stream.request(2);
    EXPECT_FALSE(stream.isQuiet());
    stream.read(6 + 10);
    EXPECT_EQ(quiet.count(), 2);
}

TEST(ToneStream, ClipsSilentEndCountsTowardsTheQuietSpan)
{
    auto clips = markedClips();
    clips[0] = QByteArray("\x10\x11") + silence(4) + QByteArray("\x12") + silence(3);
    ToneStream stream(clips);
    stream.setQuietAfter(5);
    QSignalSpy quiet(&stream, &ToneStream::quiet);
    stream.request(1);
    stream.read(6); // four silent samples, then sound again
    stream.read(4); // three silent at the clip's end
    EXPECT_EQ(quiet.count(), 0);
    stream.read(2);
    EXPECT_EQ(quiet.count(), 1);
}

TEST(ToneStream, PadClipComesOutBitExactInOutputSizedReads)
{
    const auto clips = korvala::test::padClips();
    ToneStream stream(clips);
    stream.request(4);
    QByteArray out;
    while (out.size() < clips[3].size() + 1000)
        out += stream.read(220);
    EXPECT_EQ(out.left(clips[3].size()), clips[3]);
    EXPECT_EQ(out.mid(clips[3].size()), silence(static_cast<int>(out.size() - clips[3].size())));
}

} // namespace
