// The pads' press and release: guard, hit test, lighting, tone, diagnostics.
#include "EngineFixture.h"

namespace korvala::test {
namespace {

using S = Selector;

// Single presses and releases are checked for their effect on light, tone, positions label and
// clock, with no game, in the player's turn and between turns. The press helper calls the engine
// directly, so a test can choose the button and the point hit, while taps go through the board. A
// press meant for a pause or a playback is scheduled before the repeatTurn whose waits will run
// it.
class Pads : public EngineTest {
protected:
    void press(Colour c, MouseButton b = MouseButton::Left, int x = 60, int y = 60)
    {
        engine.PressPad(c, b, x, y, PressSource::Player);
    }
};

TEST_F(Pads, WithNoGameEveryPressLightsSoundsAndShowsPositions)
{
    press(3);
    EXPECT_TRUE(board.padLit(3));
    EXPECT_FALSE(board.padPictureVisible(3, PadPicture::Off));
    ASSERT_EQ(board.toneTrace.size(), 1u);
    EXPECT_EQ(board.toneTrace[0].second, 3);
    // With no game both positions are 0, and MaxSeq is the 8 of level 1.
    EXPECT_EQ(board.label(TextLabel::Positions), "ISeq=0 LSeq=0 MaxSeq=8");
    engine.ReleasePad(3, MouseButton::Left, PressSource::Player);
    EXPECT_FALSE(board.padLit(3));
    EXPECT_TRUE(board.padPictureVisible(3, PadPicture::Off));
    EXPECT_EQ(board.now(), 50) << "a release waits 50 ms";
}

TEST_F(Pads, RightButtonDoesNothingAtAll)
{
    press(1, MouseButton::Right);
    engine.ReleasePad(1, MouseButton::Right, PressSource::Player);
    EXPECT_FALSE(board.padLit(1));
    EXPECT_TRUE(board.toneTrace.empty());
    EXPECT_EQ(board.label(TextLabel::Positions), "");
    // The clock still at 0 shows that a right-button release skips even the 50 ms wait.
    EXPECT_EQ(board.now(), 0);
}

TEST_F(Pads, MiddleButtonIsJudgedLikeTheLeft)
{
    click(S::Start);
    tap(st().expected(), MouseButton::Middle);
    EXPECT_EQ(st().LSeq, 2) << "the turn was completed and the next one played";
}

TEST_F(Pads, WhitePixelOfTheOffPictureIsNotThePad)
{
    // The entry is colour, x and y. The press at x 0 misses pad 1, and the one a pixel further
    // right hits it.
    board.whitePoints.insert({1, 0, 122});
    press(1, MouseButton::Left, 0, 122);
    EXPECT_FALSE(board.padLit(1));
    EXPECT_TRUE(board.toneTrace.empty());
    press(1, MouseButton::Left, 1, 122);
    EXPECT_TRUE(board.padLit(1));
}

TEST_F(Pads, OutOfRangeColoursAreIgnored)
{
    // Pad colours run from 1 to 4, so 0 and 5 lie just outside on either side.
    for (Colour c : {0, 5, -1}) {
        press(c);
        engine.ReleasePad(c, MouseButton::Left, PressSource::Player);
        engine.PlayColour(c);
        engine.EliminateColour(c);
    }
    EXPECT_TRUE(board.toneTrace.empty());
    EXPECT_EQ(board.now(), 0);
}

TEST_F(Pads, PressesBetweenTurnsAreIgnoredEntirely)
{
    for (S game : {S::G1, S::G3}) {
        click(game);
        click(S::Start);
        board.after(500, [&] { // inside the second's pause after a complete turn
            const auto tones = board.toneTrace.size();
            // Emptied first, so that a label still empty afterwards proves the press wrote
            // nothing.
            board.setLabelText(TextLabel::Positions, "");
            press(2);
            EXPECT_FALSE(board.padLit(2));
            EXPECT_EQ(board.toneTrace.size(), tones);
            EXPECT_EQ(board.label(TextLabel::Positions), "");
        });
        repeatTurn();
        click(S::Start);
    }
}

TEST_F(Pads, PressesDuringAPlaybackLightButAreNotJudged)
{
    click(S::Start);
    repeatTurn();
    repeatTurn(); // turn 3 is open...
    board.setLabelText(TextLabel::Positions, "");
    board.after(1300, [&] { // ...inside the playback of turn 4, after the pause
        // Picks a colour other than the expected one, 1 after 4 for example, so a judged press
        // would end the game. LSeq has already grown to 4 here, while ISeq keeps the 3 of the
        // finished turn until the new one opens.
        press(st().expected() % 4 + 1);
        EXPECT_EQ(board.label(TextLabel::Positions), "ISeq=3 LSeq=4 MaxSeq=8");
    });
    repeatTurn();
    EXPECT_TRUE(st().Running);
    EXPECT_EQ(st().LSeq, 4);
    EXPECT_EQ(st().ISeq, 1);
}

TEST_F(Pads, AnAwaitedColourIsClearedByAStopAndByAStart)
{
    click(S::G2);
    click(S::Start);
    repeatTurn();
    ASSERT_TRUE(st().AwaitingAddition);
    click(S::Start);
    EXPECT_FALSE(st().AwaitingAddition);

    st().AwaitingAddition = true; // however it was left, a new game starts without it
    click(S::Start);
    EXPECT_FALSE(st().AwaitingAddition);
    // Had the flag survived the start, this tap would be taken as the added colour and LSeq would
    // become 2.
    tap(st().expected());
    EXPECT_EQ(st().LSeq, 1) << "the first press is judged, not added";
    EXPECT_TRUE(st().AwaitingAddition);
}

} // namespace
} // namespace korvala::test
