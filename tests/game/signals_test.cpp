// The light-and-tone signals as timed traces of pad events.
#include "EngineFixture.h"

namespace korvala::test {
namespace {

// The engine's signals are called on an idle board whose clock starts at 0, and each note's
// colour, lighting and darkening are compared with exact times. The notes come from the pad trace;
// the tone trace is checked beside it, since a pad can flash without a sound. The last test plays
// a buzz within a game instead and stops it midway.
class Signals : public EngineTest {
protected:
    using Span = std::pair<std::int64_t, std::int64_t>;
    // (colour, lit at, dark at) for every lit span since the start, in order.
    std::vector<std::tuple<Colour, std::int64_t, std::int64_t>> notes() const
    {
        std::vector<std::tuple<Colour, std::int64_t, std::int64_t>> out;
        // Holds the latest lighting of each colour, so pads lit together are still paired
        // correctly. Spans are listed in the order they go dark.
        std::map<Colour, std::int64_t> litAt;
        for (const auto &e : board.padTrace) {
            if (e.lit)
                litAt[e.colour] = e.t;
            else
                out.emplace_back(e.colour, litAt[e.colour], e.t);
        }
        return out;
    }
};

TEST_F(Signals, ErrorBuzzIsTenNotesOfOneColour)
{
    engine.ErrorBuzz(2);
    const auto n = notes();
    ASSERT_EQ(n.size(), 10u);
    for (std::size_t i = 0; i < n.size(); ++i)
        EXPECT_EQ(n[i], std::make_tuple(2, std::int64_t(200 * i), std::int64_t(200 * i + 100)));
    EXPECT_EQ(board.toneTrace.size(), 10u);
    // The tenth note is lit from 1800 to 1900 ms, and its 100 ms of dark complete the 2000.
    EXPECT_EQ(board.now(), 2000);
    EXPECT_EQ(st().Tempo, 100) << "the buzz does not restore the tempo";
}

TEST_F(Signals, ErrorBuzzOfNoColourIsSilentAndTakesNoTime)
{
    engine.ShowLoss(); // ISeq is 0: the expected colour is none
    EXPECT_EQ(board.face(), Face::Sad);
    EXPECT_TRUE(board.padTrace.empty());
    EXPECT_EQ(board.now(), 0);
    EXPECT_FALSE(st().Buzzing);
}

TEST_F(Signals, VictoryShowFlashesSilentlyThenPlaysThreePasses)
{
    engine.ShowWin();
    EXPECT_EQ(board.face(), Face::Happy);
    EXPECT_FALSE(st().Celebrating);
    const auto n = notes();
    // Four flashes of all four pads make 16 spans, and three passes over the pads add 12. Flash 2
    // of colour 3, for example, is span 10, lit from 900 to 1000 ms.
    ASSERT_EQ(n.size(), 4u * 4 + 12);
    for (int flash = 0; flash < 4; ++flash)
        for (Colour c = 1; c <= 4; ++c)
            EXPECT_EQ(n[static_cast<std::size_t>(flash * 4 + c - 1)],
                      std::make_tuple(c, std::int64_t(500 + 200 * flash), std::int64_t(600 + 200 * flash)));
    for (std::size_t i = 0; i < 12; ++i) {
        // The passes follow the flashes at 1300 ms with a note every 250 ms. The last starts at
        // 4050, and its 250 ms end the show at 4300.
        const std::int64_t at = 1300 + 250 * static_cast<std::int64_t>(i);
        EXPECT_EQ(n[16 + i], std::make_tuple(Colour(i % 4 + 1), at, at + 100));
    }
    ASSERT_EQ(board.toneTrace.size(), 12u) << "the flashes make no sound";
    EXPECT_EQ(board.toneTrace[0].first, 1300);
    EXPECT_EQ(board.now(), 4300);
    for (Colour c = 1; c <= 4; ++c)
        EXPECT_TRUE(board.padPictureVisible(c, PadPicture::Off));
}

TEST_F(Signals, WinnerFanfareIsThreeGroupsOfThree)
{
    engine.WinnerFanfare(4);
    const auto n = notes();
    ASSERT_EQ(n.size(), 9u);
    // Notes start 200 ms apart, and 300 ms more follow each group: 400 + 200 + 300 gives 900. The
    // last group has this pause too, hence the end at 2700.
    const std::int64_t starts[] = {0, 200, 400, 900, 1100, 1300, 1800, 2000, 2200};
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(n[i], std::make_tuple(4, starts[i], starts[i] + 100));
    EXPECT_EQ(board.now(), 2700);
}

TEST_F(Signals, StartDuringABuzzStopsTheGameAndSlowsTheRest)
{
    board.userClick(Selector::Start);
    const auto missAt = board.now();
    const Colour expected = st().expected();
    // At 250 ms the second note is lit. The stop sets Tempo back to 500, and the notes from the
    // third on, index 2 below, take their length from it.
    board.after(250, [&] {
        board.userClick(Selector::Start);
        EXPECT_FALSE(st().Running);
        EXPECT_FALSE(st().Buzzing);
    });
    tap(wrongColour());
    // Notes 1 and 2 at 100 ms lit, the remaining eight at 500 ms each.
    std::vector<std::int64_t> lit;
    // The time limit leaves out the playback of the same colour before the miss, and the colour
    // test leaves out the wrong press.
    for (const auto &[c, on, off] : notes())
        if (on >= missAt && c == expected)
            lit.push_back(off - on);
    ASSERT_EQ(lit.size(), 10u);
    EXPECT_EQ(lit[0], 100);
    EXPECT_EQ(lit[2], 500);
    EXPECT_EQ(lit[9], 500);
    EXPECT_EQ(board.face(), Face::Sad);
}

} // namespace
} // namespace korvala::test
