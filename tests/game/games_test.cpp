// Whole games of the three kinds, played on the virtual clock.
#include "EngineFixture.h"

namespace korvala::test {
namespace {

using S = Selector;

// Whole games are played here through button clicks and pad taps, then judged by the engine's
// state, the labels and the traces of tones and pad lights. A click or tap returns only when the
// waits it set going are over, so the next playback has by then been heard and the new turn is
// open. Times must therefore be read before the tap whose effects they measure. Some tests write
// to the state directly, to shorten a game or to reach a position that play would not give.
class Games : public EngineTest {
protected:
    // Plays game 1 or 3 turn by turn until the turn under way has `length` colours.
    void playUntilLength(std::int32_t length)
    {
        // Running ends the loop when a game is over before the wanted length; LSeq alone might
        // then never reach it.
        while (st().Running && st().LSeq < length)
            repeatTurn();
    }
};

TEST_F(Games, GameOneLevelOneIsWonAfterEightTurns)
{
    // Level 1 is the start state, so no level button is needed to get eight turns.
    click(S::Start);
    for (std::int32_t turn = 1; turn <= 8; ++turn) {
        ASSERT_TRUE(st().Running);
        ASSERT_EQ(st().LSeq, turn);
        ASSERT_EQ(st().ISeq, 1);
        ASSERT_TRUE(board.responseTimerEnabled());
        // The playback just played Sequence[1..LSeq], in order.
        std::vector<Colour> played, sequence;
        // The trace also holds the earlier turns, so only its last `turn` tones are compared. In
        // turn 3 these are the three colours just played.
        for (auto it = board.toneTrace.end() - turn; it != board.toneTrace.end(); ++it)
            played.push_back(it->second);
        for (std::int32_t i = 1; i <= turn; ++i)
            sequence.push_back(st().sequenceAt(i));
        ASSERT_EQ(played, sequence) << "turn " << turn;
        repeatTurn();
    }
    EXPECT_EQ(board.face(), Face::Happy);
    EXPECT_EQ(st().BestG1, 8);
    EXPECT_EQ(board.bestScoreLabel(1), "8 colors");
    // tap runs the clock 60 ms further once the press has been handled, and that handling includes
    // the whole show. The show therefore ended at now() minus 60.
    EXPECT_EQ(board.raisedBest.back(), std::make_pair(board.now() - 60, 1)) << "raised at the end of the show";
    EXPECT_FALSE(st().Running);
    EXPECT_FALSE(board.isDown(S::Start));
    EXPECT_EQ(board.timerFirings(), 0);
}

TEST_F(Games, PlaybackTempoFollowsTheLength)
{
    // Both ends of each tempo band are listed, so a limit moved by one shows up: 5 colours still
    // give 500, 6 already give 400.
    const std::pair<std::int32_t, std::int32_t> table[] = {{1, 500}, {5, 500}, {6, 400}, {8, 400},
                                                           {9, 300}, {12, 300}, {13, 200}, {31, 200}};
    for (auto [length, tempo] : table)
        EXPECT_EQ(Engine::tempoFor(length), tempo) << length;

    // A game at level 1 would be won at 8 colours and never reach the 13 needed here.
    click(S::L4);
    click(S::Start);
    playUntilLength(12);
    for (int i = 1; i < 12; ++i)
        tap(st().sequenceAt(i));
    // Read before the last tap, because that tap returns only after the pause and the playback of
    // turn 13. The window opened 1000 ms later leaves out the light of the tap itself.
    const auto lastPress = board.now();
    tap(st().sequenceAt(12));
    // A second's pause, then thirteen colours, each lit 200 ms, 100 ms apart.
    const auto spans = litSpans(lastPress + 1000);
    ASSERT_EQ(spans.size(), 13u);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(spans[i].second - spans[i].first, 200);
        // The first span has no predecessor, so the gaps are checked from the second on.
        if (i > 0) {
            EXPECT_EQ(spans[i].first - spans[i - 1].second, 100);
        }
    }
}

TEST_F(Games, EachColourHasItsOwnFiveSeconds)
{
    // After the first press of a turn, each press comes 4.9 s after the one before.
    std::int64_t lastPress = 0;
    // Runs the clock on to `gap` ms after the previous press and notes the time before tapping.
    // Noted after the tap it would be late by at least 60 ms, and by a whole pause and playback
    // when the tap completes a turn.
    const auto press = [&](Colour c, std::int64_t gap) {
        board.runFor(lastPress + gap - board.now());
        lastPress = board.now();
        tap(c);
    };
    click(S::Start);
    playUntilLength(4);
    ASSERT_EQ(st().LSeq, 4);
    press(st().sequenceAt(1), 0);
    for (std::int32_t i = 2; i <= 4; ++i)
        press(st().sequenceAt(i), 4900);
    // Presses two to four are spread over 14.7 s, so a single limit of five seconds for the whole
    // turn would have fired. Each press has to start the time afresh.
    EXPECT_EQ(board.timerFirings(), 0);
    EXPECT_TRUE(st().Running);
    EXPECT_EQ(st().LSeq, 5) << "the whole turn was repeated";
    // This stops the running game, so that game 2 is chosen on an idle board.
    click(S::Start);

    // Game 2: the repeat, the added colour and the next repeat likewise.
    click(S::G2);
    click(S::Start);
    press(st().sequenceAt(1), 0);
    ASSERT_TRUE(st().AwaitingAddition);
    press(2, 4900);
    ASSERT_EQ(st().LSeq, 2);
    press(st().sequenceAt(1), 4900);
    press(st().sequenceAt(2), 4900);
    ASSERT_TRUE(st().AwaitingAddition);
    EXPECT_EQ(board.timerFirings(), 0);
    EXPECT_TRUE(st().Running);

    // Five seconds of nothing after a press is a timeout, not a moment earlier.
    board.runFor(lastPress + 4999 - board.now());
    EXPECT_EQ(board.timerFirings(), 0);
    board.runFor(1);
    EXPECT_EQ(board.timerFirings(), 1);
    EXPECT_EQ(board.face(), Face::Sad);
}

TEST_F(Games, EachNewSequenceIsDrawnFromTheClockAtThatMoment)
{
    // The colours a game deals when its first sequence is drawn with the clock at `seed`.
    const auto dealt = [&](S game, std::uint64_t seed) {
        // The seed has to be set before START, because the start draws from it. Entry 0 is left
        // out since the sequence counts from 1, and the second START click stops the game so that
        // the next call starts a new one.
        click(game);
        board.setSeed(seed);
        click(S::Start);
        std::vector<Colour> colours(st().Sequence.begin() + 1, st().Sequence.end());
        click(S::Start);
        return colours;
    };
    // The same clock readings deal the same colours, whatever was drawn before them (game 2
    // deals one colour a game: six games make the comparison tell).
    const std::uint64_t clock[] = {1000, 2000, 3000, 4000, 5000, 6000};
    for (S game : {S::G1, S::G2, S::G3}) {
        SCOPED_TRACE(static_cast<int>(game));
        std::vector<std::vector<Colour>> first, again;
        for (std::uint64_t seed : clock)
            first.push_back(dealt(game, seed));
        for (std::uint64_t seed : clock)
            again.push_back(dealt(game, seed));
        EXPECT_EQ(again, first);
    }

    // Game 3 draws a new sequence after a whole one is repeated: from the clock at that moment.
    click(S::G3);
    // Set after game 3 is chosen, because that click puts MaxSeq at 31. With 3, the whole sequence
    // is done after turns of one, two and three colours.
    st().MaxSeq = 3;
    board.setSeed(1000);
    click(S::Start);
    const auto firstSequence = st().Sequence;
    playUntilLength(3);
    for (int i = 1; i < 3; ++i)
        tap(st().sequenceAt(i));
    // The new sequence is drawn inside the next tap, so the seed must go back to 1000 before it. A
    // draw that carried on from the first one would give other colours.
    board.setSeed(1000);
    tap(st().sequenceAt(3));
    ASSERT_TRUE(st().Running);
    ASSERT_EQ(st().LSeq, 1) << "a new sequence has started";
    EXPECT_EQ(st().Sequence, firstSequence);
}

TEST_F(Games, DrawnSequencesNeverHoldFourEqualColoursInARow)
{
    // Level 4 has a MaxSeq of 31, so all the entries read below belong to the game.
    click(S::L4);
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        board.setSeed(seed * 7919);
        click(S::Start);
        // Entry 4 is the first with three entries before it, so no run of four can end earlier.
        for (int i = 4; i <= 31; ++i) {
            const Colour c = st().sequenceAt(i);
            ASSERT_TRUE(isPadColour(c));
            const bool fourInARow = c == st().sequenceAt(i - 1) && c == st().sequenceAt(i - 2)
                                    && c == st().sequenceAt(i - 3);
            ASSERT_FALSE(fourInARow) << "seed " << seed << " entry " << i;
        }
        // Stops the game; otherwise the next START click would be a stop and draw nothing.
        click(S::Start);
    }
}

TEST_F(Games, AMissRecordsTheTurnBeforeAndNeverLowersAHigherBest)
{
    // A miss in turn 4 counts the three colours of the turn before. From a best of 0 the score
    // rises to 3, while a best of 10 stays.
    for (std::int32_t oldBest : {0, 10}) {
        st().BestG1 = oldBest;
        // Drops what the first round raised, so that the second round can expect an empty list.
        board.raisedBest.clear();
        click(S::Start);
        playUntilLength(4);
        tap(wrongColour());
        // Raised, and so kept at once, at the end of the miss only when it rose.
        if (oldBest < 3) {
            ASSERT_EQ(board.raisedBest.size(), 1u);
            EXPECT_EQ(board.raisedBest[0].second, 1);
            // The last note of the buzz is lit for 100 ms and followed by 100 ms of dark, so the
            // buzz ends 200 ms after its last tone.
            EXPECT_EQ(board.raisedBest[0].first, board.toneTrace.back().first + 200) << "after the buzz";
        } else {
            EXPECT_TRUE(board.raisedBest.empty());
        }
        EXPECT_EQ(board.face(), Face::Sad);
        EXPECT_FALSE(st().Running);
        EXPECT_EQ(st().BestG1, std::max(oldBest, 3));
        EXPECT_EQ(board.bestScoreLabel(1), Engine::bestScoreText(std::max(oldBest, 3)));
    }
}

TEST_F(Games, AMissOnTheFirstColourChangesNoScore)
{
    click(S::Start);
    const Colour expected = st().expected();
    tap(wrongColour());
    EXPECT_EQ(st().BestG1, 0);
    EXPECT_EQ(board.bestScoreLabel(1), "0 colors");
    // The buzz: the expected colour ten times, 100 ms lit, 200 ms apart.
    const auto spans = litSpans(1);
    // At least ten, not exactly ten, leaves room for the light of the wrong press. The timeout
    // test below presses nothing in its window and can ask for the exact count.
    ASSERT_GE(spans.size(), 10u);
    for (std::size_t i = spans.size() - 10; i < spans.size(); ++i)
        EXPECT_EQ(spans[i].second - spans[i].first, 100);
    EXPECT_EQ(board.toneTrace.back().second, expected);
}

TEST_F(Games, ATimeoutShowsTheLossAndKeepsTheBestScore)
{
    // When turn 3 runs out, two colours have been repeated, which only equals this best, so
    // nothing may be raised.
    st().BestG1 = 2;
    click(S::Start);
    playUntilLength(3);
    const Colour expected = st().expected();
    // The tap that opened the turn has already run 60 ms past it, so 5000 ms more are enough for
    // the timeout, and the buzz is played out inside that run.
    const auto turnOpened = board.now();
    board.runFor(5000);
    EXPECT_EQ(board.timerFirings(), 1);
    EXPECT_EQ(board.face(), Face::Sad);
    EXPECT_FALSE(st().Running);
    EXPECT_EQ(st().BestG1, 2);
    EXPECT_TRUE(board.raisedBest.empty());
    const auto spans = litSpans(turnOpened);
    ASSERT_EQ(spans.size(), 10u);
    for (const auto &tone : std::vector(board.toneTrace.end() - 10, board.toneTrace.end()))
        EXPECT_EQ(tone.second, expected);
}

TEST_F(Games, GameTwoGrowsByAdditionsToThirtyOneAndIsWon)
{
    click(S::G2);
    click(S::Start);
    ASSERT_EQ(st().LSeq, 1);
    ASSERT_TRUE(isPadColour(st().sequenceAt(1)));
    Colour add = 3;
    // Each round repeats the turn and adds one colour, so thirty rounds take LSeq from 1 to 31.
    // The full turn is repeated after the loop, where it wins the game instead of asking for
    // another colour.
    while (st().LSeq < 31) {
        repeatTurn();
        ASSERT_TRUE(st().AwaitingAddition);
        const std::int32_t before = st().LSeq;
        // Goes round the pads: after 3 come 4, 1, 2 and 3 again, so each colour is added in its
        // turn.
        add = add % 4 + 1;
        tap(add); // the added colour is not judged
        ASSERT_EQ(st().LSeq, before + 1);
        ASSERT_EQ(st().sequenceAt(st().LSeq), add);
        ASSERT_EQ(st().ISeq, 1);
        ASSERT_FALSE(st().AwaitingAddition);
    }
    // Each of the 31 entries takes a digit and a space, 62 characters in all.
    EXPECT_EQ(board.label(TextLabel::Sequence).size(), 2u * 31);
    repeatTurn();
    EXPECT_EQ(board.face(), Face::Happy);
    EXPECT_EQ(st().BestG2, 31);
    EXPECT_FALSE(st().Running);
}

TEST_F(Games, GameTwoAdditionTextListsTheSequence)
{
    click(S::G2);
    click(S::Start);
    // The first colour is drawn, so it is replaced by a known one before it is repeated. With the
    // added 4 and 1 the text starts "2 4 1", and 28 zeros stand for the empty entries.
    st().Sequence[1] = 2; // yellow
    repeatTurn();
    tap(4);
    repeatTurn();
    tap(1);
    EXPECT_EQ(board.label(TextLabel::Sequence), "2 4 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ");
}

TEST_F(Games, GameTwoTimeoutWhileAColourShouldBeAddedBuzzesTheLastColour)
{
    click(S::G2);
    click(S::Start);
    repeatTurn();
    ASSERT_TRUE(st().AwaitingAddition);
    const Colour last = st().sequenceAt(st().LSeq);
    board.runFor(5000);
    EXPECT_EQ(board.face(), Face::Sad);
    EXPECT_FALSE(st().Running);
    EXPECT_EQ(board.toneTrace.back().second, last);
    // The one-colour turn was repeated in full, yet a timeout before the addition leaves the best
    // score at 0.
    EXPECT_EQ(st().BestG2, 0);
}

TEST_F(Games, GameThreeEliminatesDownToTheWinnerAndItsFanfare)
{
    click(S::G3);
    click(S::Start);
    // Three misses leave one of the four pads. In the third round two are still in play, so
    // wrongColour finds one to press; with only the expected pad left it would search forever.
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(st().Running);
        for (int i = 1; i <= 31; ++i)
            ASSERT_EQ(st().Eliminated[static_cast<std::size_t>(st().sequenceAt(i))], 0)
                << "a new sequence never holds an eliminated colour";
        // The colour that should have been pressed goes out, not the one that was pressed. It is
        // noted first because the tap moves the game on.
        const Colour expected = st().expected();
        tap(wrongColour());
        EXPECT_EQ(st().Eliminated[static_cast<std::size_t>(expected)], 1);
        EXPECT_TRUE(board.padPictureVisible(expected, PadPicture::Out));
        EXPECT_FALSE(board.padPictureVisible(expected, PadPicture::Off));
    }
    EXPECT_EQ(board.face(), Face::Happy);
    EXPECT_FALSE(st().Running);
    Colour winner = 0;
    for (Colour c = 1; c <= 4; ++c)
        if (st().Eliminated[static_cast<std::size_t>(c)] == 0)
            winner = c;
    // The fanfare: the winner nine times, in three groups of three.
    std::vector<std::int64_t> fanfare;
    for (auto it = board.toneTrace.end() - 9; it != board.toneTrace.end(); ++it) {
        EXPECT_EQ(it->second, winner);
        fanfare.push_back(it->first);
    }
    // Notes 3 and 6 open a new group and come 500 ms after the note before, the other notes 200
    // ms. The starts are thus 0, 200, 400, 900 and so on.
    for (std::size_t i = 1; i < 9; ++i)
        EXPECT_EQ(fanfare[i] - fanfare[i - 1], i % 3 == 0 ? 500 : 200);
}

TEST_F(Games, GameThreeWaitsTwoSecondsBetweenAnEliminationAndTheNewFirstColour)
{
    click(S::G3);
    click(S::Start);
    tap(wrongColour());
    // The buzz takes ten notes of 200 ms; then 1000 ms handled, 1000 ms blocked.
    const auto spans = litSpans();
    ASSERT_GE(spans.size(), 12u);
    const auto &lastBuzz = spans[spans.size() - 2];
    const auto &newFirst = spans.back();
    // The last buzz note's own 100 ms of dark come before the two pauses, which makes 2100 ms from
    // dark to light.
    EXPECT_EQ(newFirst.first - lastBuzz.second, 100 + 2000);
    EXPECT_EQ(st().LSeq, 1);
    EXPECT_EQ(board.face(), Face::Neutral);
}

TEST_F(Games, GameThreeWithAllFourEliminatedDeclaresAWinnerWithoutFanfare)
{
    click(S::G3);
    click(S::Start);
    // Play already ends at the third elimination, so four marks have to be set by hand and
    // ContinueGame3 called directly. Entry 0 belongs to no colour.
    st().Eliminated = {0, 1, 1, 1, 1};
    const auto tones = board.toneTrace.size();
    engine.ContinueGame3();
    EXPECT_EQ(board.face(), Face::Happy);
    // No pad is left to be the winner, so there is no colour to play and the tone count must not
    // move.
    EXPECT_EQ(board.toneTrace.size(), tones);
    EXPECT_FALSE(st().Running);
}

TEST_F(Games, GameThreeGoesOnAfterAWholeSequenceOfThirtyOne)
{
    click(S::G3);
    click(S::Start);
    // Stops with turn 31 open, and the repeat after it completes the sequence. Looping on Running
    // alone would not end, because game 3 goes on with a new sequence.
    while (st().LSeq < 31)
        repeatTurn();
    repeatTurn();
    EXPECT_EQ(st().BestG3, 31);
    EXPECT_EQ(board.bestScoreLabel(3), "31 colors");
    EXPECT_TRUE(st().Running);
    EXPECT_EQ(st().LSeq, 1) << "a new sequence has started";
    EXPECT_EQ(st().ISeq, 1);
    EXPECT_TRUE(board.responseTimerEnabled());
    EXPECT_EQ(board.face(), Face::Neutral);
}

} // namespace
} // namespace korvala::test
