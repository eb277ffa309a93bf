// START, the GAME and LEVEL selectors and the board they reset.
#include "EngineFixture.h"

namespace korvala::test {
namespace {

using S = Selector;

// The START, game and level buttons are clicked through the board, and the tests check which stay
// down or enabled and what happens to the game, the face and the pads. START works as a toggle:
// one click starts a game, the next stops it. Choosing another game or level also stops a running
// game. Games 2 and 3 put level 4 down, while Game1Level keeps the level to return to in game 1.
class Selectors : public EngineTest {};

TEST_F(Selectors, StartStateIsGameOneLevelOneIdle)
{
    EXPECT_TRUE(board.isDown(S::G1));
    EXPECT_TRUE(board.isDown(S::L1));
    EXPECT_FALSE(board.isDown(S::Start));
    EXPECT_FALSE(st().Running);
    EXPECT_EQ(st().MaxSeq, 8);
}

TEST_F(Selectors, LevelButtonsSetTheLengthAndAreRememberedForGameOne)
{
    // L1 comes last because it is down at the start, and a click on a button that is down changes
    // nothing. Coming from L4, it really has to set the length back to 8.
    const std::pair<S, int> levels[] = {{S::L2, 14}, {S::L3, 20}, {S::L4, 31}, {S::L1, 8}};
    for (auto [button, length] : levels) {
        click(button);
        EXPECT_TRUE(board.isDown(button));
        EXPECT_EQ(st().MaxSeq, length);
        EXPECT_EQ(levelLength(st().Game1Level), length);
    }
}

TEST_F(Selectors, ClickingTheDownButtonKeepsItDownAndChangesNothing)
{
    click(S::Start);
    // An unchanged clock at the end shows that neither click ran a pause or a playback.
    const auto ticks = board.now();
    for (S s : {S::L1, S::G1}) {
        click(s);
        EXPECT_TRUE(board.isDown(s));
        EXPECT_TRUE(st().Running) << "a running game goes on";
    }
    EXPECT_EQ(board.now(), ticks);
}

TEST_F(Selectors, AnotherLevelInGameOneStopsTheGameAndKeepsThePads)
{
    click(S::Start); // plays one colour, opens the turn
    tap(wrongColour()); // sad face, game over
    ASSERT_EQ(board.face(), Face::Sad);
    click(S::Start);
    // Lit by hand because the playback has left the pads dark. A level change that reset the pads,
    // as a game button does, would show here.
    board.setPadPictureVisible(2, PadPicture::On, true); // a lit pad must keep its look
    click(S::L3);
    EXPECT_FALSE(st().Running);
    EXPECT_FALSE(board.isDown(S::Start));
    EXPECT_FALSE(board.responseTimerEnabled());
    EXPECT_EQ(st().MaxSeq, 20);
    EXPECT_EQ(board.face(), Face::Neutral);
    EXPECT_TRUE(board.padLit(2));
}

TEST_F(Selectors, GamesTwoAndThreeForceLevelFourAndGameOneBringsItsLevelBack)
{
    click(S::L2);
    for (S game : {S::G2, S::G3}) {
        click(game);
        EXPECT_TRUE(board.isDown(S::L4));
        EXPECT_EQ(st().MaxSeq, 31);
        for (S l : {S::L1, S::L2, S::L3})
            EXPECT_FALSE(board.selectorEnabled(l));
        EXPECT_TRUE(board.selectorEnabled(S::L4));
        click(S::L2); // disabled: nothing
        EXPECT_TRUE(board.isDown(S::L4));
        click(S::L4); // already down: nothing
        EXPECT_TRUE(board.isDown(S::L4));
        // Forcing level 4 must not overwrite the remembered level, not even on the way from game 2
        // straight to game 3. The return to game 1 below relies on it.
        EXPECT_EQ(st().Game1Level, 2);
    }
    click(S::G1);
    EXPECT_TRUE(board.isDown(S::L2));
    EXPECT_EQ(st().MaxSeq, 14);
    for (S l : {S::L1, S::L2, S::L3, S::L4})
        EXPECT_TRUE(board.selectorEnabled(l));
}

TEST_F(Selectors, GameOneWithNoRememberedLevelKeepsLevelFour)
{
    // With 0 there is no level to bring back, so game 1 keeps the level 4 that game 2 put down.
    st().Game1Level = 0;
    click(S::G2);
    click(S::G1);
    EXPECT_TRUE(board.isDown(S::L4));
    EXPECT_EQ(st().MaxSeq, 31);
}

TEST_F(Selectors, GameButtonStopsAndResetsTheBoardButKeepsEliminated)
{
    click(S::G3);
    click(S::Start);
    tap(wrongColour()); // the expected colour is eliminated
    // Copied before the click for the comparison after it. The pads get their unlit pictures back
    // at once, but the marks stay until the next start.
    const auto eliminated = st().Eliminated;
    click(S::G1);
    EXPECT_FALSE(st().Running);
    EXPECT_EQ(board.face(), Face::Neutral);
    for (Colour c = 1; c <= 4; ++c) {
        EXPECT_TRUE(board.padPictureVisible(c, PadPicture::Off));
        EXPECT_FALSE(board.padPictureVisible(c, PadPicture::Out));
    }
    EXPECT_EQ(st().Eliminated, eliminated);
    click(S::Start);
    EXPECT_EQ(st().Eliminated, (std::array<std::int32_t, 5>{})) << "the next start clears it";
}

TEST_F(Selectors, StartDuringAPlaybackStopsAtOnce)
{
    click(S::Start);
    repeatTurn(); // turn 2 is played: two colours
    const auto before = board.now();
    board.after(1400, [&] { // inside the playback of turn 3, which starts 1060 ms on
        click(S::Start);
        EXPECT_FALSE(st().Running);
        EXPECT_FALSE(board.isDown(S::Start));
        EXPECT_FALSE(board.responseTimerEnabled());
        EXPECT_EQ(st().ISeq, 0);
        EXPECT_EQ(st().Tempo, 500);
    });
    repeatTurn();
    // A clock past 1400 ms proves that the scheduled stop, with its checks, was run.
    EXPECT_GT(board.now(), before + 1400);
    EXPECT_FALSE(st().Running);
    // A colour lit before the stop is not counted: its lighting lies outside the window, and
    // litSpans skips a dark event that has no lighting to pair with.
    EXPECT_TRUE(litSpans(before + 1401).empty()) << "no further colour is played";
    board.runFor(10000);
    EXPECT_EQ(board.timerFirings(), 0);
}

TEST_F(Selectors, StartClearsSequenceAndStopKeepsIt)
{
    click(S::Start);
    const auto drawn = st().Sequence;
    click(S::Start);
    EXPECT_EQ(st().Sequence, drawn);
    EXPECT_EQ(st().ISeq, 0);
    EXPECT_EQ(st().LSeq, 0);
    click(S::G2);
    click(S::Start); // game 2 writes only entry 1
    // Game 1 drew a longer sequence, so empty entries from 2 on show that START cleared the old
    // colours.
    for (int i = 2; i <= kMaxSequence; ++i)
        EXPECT_EQ(st().sequenceAt(i), NoColour);
}

} // namespace
} // namespace korvala::test
