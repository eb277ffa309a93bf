// Handlers run inside the engine's waits: a stop, a change of game or a new start made
// there leaves nothing of the old game running on.
#include "EngineFixture.h"

namespace korvala::test {
namespace {

using S = Selector;

class Nesting : public EngineTest {
protected:
    std::size_t tonesAfter(std::int64_t t) const
    {
        return static_cast<std::size_t>(std::count_if(board.toneTrace.begin(), board.toneTrace.end(),
                                                      [t](const auto &tone) { return tone.first > t; }));
    }
    // Repeats turns of game 1 or 3 until the turn under way has `length` colours.
    void playUntilLength(std::int32_t length)
    {
        while (st().Running && st().LSeq < length)
            repeatTurn();
    }
};

TEST_F(Nesting, AStopDuringAPlaybackLeavesTheNextGameWhole)
{
    for (S game : {S::G1, S::G3}) {
        click(game);
        click(S::Start);
        playUntilLength(2);
        // Stop inside the second turn's playback, which starts 1000 ms after the last press.
        const auto stopAt = board.now() + 60 + 1000 + 200;
        board.at(stopAt, [&] { click(S::Start); });
        repeatTurn();
        EXPECT_EQ(tonesAfter(stopAt), 0u) << "no further colour is played";
        EXPECT_EQ(st().ISeq, 0);
        EXPECT_FALSE(board.responseTimerEnabled());
        board.runFor(6000);
        EXPECT_EQ(board.timerFirings(), 0) << "the timer never fires on a stopped game";
        EXPECT_NE(board.face(), Face::Sad);

        click(S::Start); // a fresh game: drawn anew, its first press judged as usual
        EXPECT_EQ(st().LSeq, 1);
        tap(st().expected());
        EXPECT_TRUE(st().Running);
        EXPECT_EQ(st().LSeq, 2);
        click(S::Start);
    }
}

TEST_F(Nesting, AStopInThePauseAfterACompleteTurnPlaysNothingMore)
{
    click(S::Start);
    const auto stopAt = board.now() + 500;
    board.at(stopAt, [&] { click(S::Start); });
    repeatTurn();
    EXPECT_EQ(tonesAfter(stopAt), 0u);
    EXPECT_EQ(st().ISeq, 0);
    EXPECT_FALSE(board.responseTimerEnabled());
}

TEST_F(Nesting, AChangeOfGameDuringTheFirstPlaybackRunsNoOtherGame)
{
    const std::pair<S, S> changes[] = {{S::G1, S::G2}, {S::G1, S::G3}, {S::G2, S::G3}};
    for (auto [from, to] : changes) {
        click(from);
        const auto changeAt = board.now() + 100;
        board.at(changeAt, [&, to = to] { click(to); });
        click(S::Start);
        EXPECT_FALSE(st().Running);
        EXPECT_EQ(tonesAfter(changeAt), 0u);
        EXPECT_EQ(st().ISeq, 0);
        EXPECT_FALSE(board.responseTimerEnabled());
    }
}

TEST_F(Nesting, AStopDuringGameTwosFirstColourOpensNoTurn)
{
    click(S::G2);
    board.after(100, [&] { click(S::Start); });
    click(S::Start);
    EXPECT_EQ(st().ISeq, 0);
    EXPECT_EQ(st().LSeq, 0);
    EXPECT_FALSE(board.responseTimerEnabled());
    board.runFor(6000);
    EXPECT_EQ(board.timerFirings(), 0);
}

TEST_F(Nesting, NotesOfAnOlderSignalAreNeverJudgedInANewGame)
{
    click(S::Start);
    // During the buzz of a miss: stop, and start a new game whose turn opens inside the buzz.
    board.after(250, [&] { click(S::Start); });
    board.after(260, [&] { click(S::Start); });
    tap(wrongColour());
    // The buzz has played on through the new game's open turn.
    EXPECT_TRUE(st().Running);
    EXPECT_EQ(st().LSeq, 1);
    EXPECT_EQ(st().ISeq, 1);
    EXPECT_TRUE(board.responseTimerEnabled());
    tap(st().expected());
    EXPECT_EQ(st().LSeq, 2) << "the new game goes on normally";
}

TEST_F(Nesting, NotesOfAnOlderSignalAreNeverTakenAsGameTwosAddedColour)
{
    // A miss in game 1; during its buzz game 2 is chosen and started, and the player repeats
    // its first colour while the buzz still plays on.
    click(S::Start);
    const auto missAt = board.now();
    board.at(missAt + 250, [&] { click(S::G2); });
    board.at(missAt + 260, [&] { click(S::Start); });
    board.at(missAt + 900, [&] { board.userPress(st().sequenceAt(1)); });
    board.at(missAt + 950, [&] { board.userRelease(st().sequenceAt(1)); });
    tap(wrongColour());
    ASSERT_TRUE(st().Running);
    ASSERT_TRUE(board.isDown(S::G2));
    const auto lastBuzz = std::find_if(board.toneTrace.rbegin(), board.toneTrace.rend(),
                                       [&](const auto &tone) { return tone.first > missAt + 900; });
    ASSERT_NE(lastBuzz, board.toneTrace.rend()) << "the buzz went on after the repeat";
    // The colour to add is still awaited: the buzz's notes were not it.
    EXPECT_TRUE(st().AwaitingAddition);
    EXPECT_EQ(st().LSeq, 1);
    EXPECT_EQ(st().sequenceAt(2), NoColour);
    EXPECT_TRUE(board.responseTimerEnabled());
}

TEST_F(Nesting, ABestScoreCountsEvenWhenTheGameIsStoppedDuringItsSignal)
{
    // A win at level 1 stopped during the victory show.
    click(S::Start);
    playUntilLength(8);
    board.after(1000, [&] { click(S::Start); });
    repeatTurn();
    EXPECT_EQ(st().BestG1, 8);
    EXPECT_EQ(board.bestScoreLabel(1), "8 colors");

    // A miss on turn 4 stopped during the buzz.
    st().BestG1 = 0;
    click(S::Start);
    playUntilLength(4);
    board.after(300, [&] { click(S::Start); });
    tap(wrongColour());
    EXPECT_EQ(st().BestG1, 3);
    EXPECT_EQ(board.bestScoreLabel(1), "3 colors");
}

TEST_F(Nesting, EliminatedPadsStayOutAfterTheVictoryShowOfGameThree)
{
    click(S::G3);
    st().MaxSeq = 3; // a short whole sequence keeps the test small
    click(S::Start);
    const Colour out = st().expected();
    tap(wrongColour());
    ASSERT_EQ(st().Eliminated[static_cast<std::size_t>(out)], 1);
    playUntilLength(3);
    repeatTurn(); // the whole sequence: victory show, then a new sequence
    EXPECT_EQ(st().BestG3, 3);
    EXPECT_TRUE(st().Running);
    EXPECT_TRUE(board.padPictureVisible(out, PadPicture::Out));
    EXPECT_FALSE(board.padPictureVisible(out, PadPicture::Off));
    EXPECT_FALSE(board.padPictureVisible(out, PadPicture::On));
    const auto tones = board.toneTrace.size();
    board.userPress(out);
    EXPECT_EQ(board.toneTrace.size(), tones) << "an eliminated pad takes no press";
}

// A pad pressed during the show or the buzz and held until its colour is out again: its
// release puts the light out but never brings the unlit pad back over the eliminated one.
TEST_F(Nesting, AnEliminatedPadHeldThroughTheSignalStaysOutAfterItsRelease)
{
    for (bool victoryShow : {true, false}) {
        SCOPED_TRACE(victoryShow ? "held through the victory show" : "held through the buzz");
        click(S::G3);
        st().MaxSeq = 3;
        click(S::Start);
        Colour out = st().expected();
        if (victoryShow) {
            tap(wrongColour()); // out is eliminated first
            playUntilLength(3);
            for (int i = 1; i < 3; ++i)
                tap(st().sequenceAt(i));
        }
        // In the show the pads are dark 650 ms after the last press, in the buzz 150 ms after
        // the miss; the show ends 4300 ms after the press, the buzz 2000 ms after the miss.
        const auto from = board.now();
        board.at(from + (victoryShow ? 650 : 150), [&] { board.userPress(out); });
        board.at(from + (victoryShow ? 4500 : 2500), [&] { board.userRelease(out); });
        tap(victoryShow ? st().sequenceAt(3) : wrongColour());
        board.runFor(3000);
        ASSERT_TRUE(st().Running);
        ASSERT_EQ(st().Eliminated[static_cast<std::size_t>(out)], 1);
        EXPECT_FALSE(board.padPictureVisible(out, PadPicture::Off));
        EXPECT_FALSE(board.padPictureVisible(out, PadPicture::On));
        EXPECT_TRUE(board.padPictureVisible(out, PadPicture::Out));
        // Pressed in the player's turn, it is no pad: nothing is judged, no colour goes out.
        const auto eliminated = st().Eliminated;
        const auto tones = board.toneTrace.size();
        board.userPress(out);
        EXPECT_EQ(board.toneTrace.size(), tones);
        EXPECT_EQ(st().Eliminated, eliminated);
        click(S::Start);
    }
}

TEST_F(Nesting, ClosingDuringAPlaybackOrASignalEndsItPromptly)
{
    click(S::L4);
    click(S::Start);
    playUntilLength(6);
    const auto closeAt = board.now() + 60 + 1000 + 300;
    board.at(closeAt, [&] { board.requestClose(); });
    repeatTurn(); // returns as soon as the close is asked for
    EXPECT_EQ(board.now(), closeAt);
    EXPECT_FALSE(st().PlaybackG1);
    EXPECT_FALSE(board.responseTimerEnabled());
}

TEST_F(Nesting, ClosingDuringTheBuzzEndsItPromptly)
{
    click(S::Start);
    const auto closeAt = board.now() + 300;
    board.at(closeAt, [&] { board.requestClose(); });
    tap(wrongColour());
    EXPECT_EQ(board.now(), closeAt);
    EXPECT_EQ(tonesAfter(closeAt), 0u);
}

} // namespace
} // namespace korvala::test
