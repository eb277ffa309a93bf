// What the player who does not see the board is told: each outcome once, as it happens, with
// the best score it raises; game 3's colours put out and its winner; the level games 2 and 3
// force, and its undoing.
#include "EngineFixture.h"

namespace korvala::test {
namespace {

using S = Selector;
using K = NoticeKind;

class Notices : public EngineTest {
protected:
    std::vector<NoticeKind> kinds() const
    {
        std::vector<NoticeKind> out;
        for (const auto &[t, n] : board.notices)
            out.push_back(n.kind);
        return out;
    }
};

// A game 1 lost on its second turn, by a wrong colour and by the turn's five seconds.
struct Loss {
    const char *name;
    bool late;
    std::int32_t newBest; // a wrong colour on turn 2 reaches 1; a late one records nothing
};

class LossNotice : public Notices, public ::testing::WithParamInterface<Loss> {
};

TEST_P(LossNotice, SaidOnceAsTheBuzzBeginsWithTheBestScoreItRaises)
{
    click(S::Start);
    repeatTurn();
    board.runFor(2000); // the pause and the second playback
    ASSERT_EQ(st().LSeq, 2);
    ASSERT_TRUE(board.notices.empty());
    const std::int64_t from = board.now();
    if (GetParam().late)
        board.runFor(5100);
    else
        tap(wrongColour());
    ASSERT_FALSE(st().Running);
    ASSERT_EQ(board.notices.size(), 1u);
    const auto &[t, n] = board.notices.front();
    EXPECT_EQ(n.kind, K::Lost);
    EXPECT_EQ(n.game, 1);
    EXPECT_EQ(n.late, GetParam().late);
    EXPECT_EQ(n.newBest, GetParam().newBest);
    EXPECT_EQ(st().BestG1, GetParam().newBest);
    // Before the two seconds of buzz, not after them.
    EXPECT_LT(t - from, GetParam().late ? 5100 : 100);
}

INSTANTIATE_TEST_SUITE_P(Notices, LossNotice,
                         ::testing::Values(Loss{"WrongColour", false, 1}, Loss{"Late", true, 0}),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(Notices, AWinIsSaidWithTheBestScoreOnlyWhenItRaisesIt)
{
    for (std::int32_t expectedBest : {8, 0}) {
        board.notices.clear();
        click(S::Start);
        while (st().Running)
            repeatTurn();
        ASSERT_EQ(board.notices.size(), 1u);
        const Notice &n = board.notices.front().second;
        EXPECT_EQ(n.kind, K::Won);
        EXPECT_EQ(n.game, 1);
        EXPECT_EQ(n.newBest, expectedBest) << "8 the first time; the same 8 again raises nothing";
    }
}

TEST_F(Notices, GameThreeSaysEachColourPutOutThenTheWinner)
{
    click(S::G3);
    click(S::Start);
    std::vector<Colour> out;
    for (int round = 1; round <= 3; ++round) {
        out.push_back(st().expected());
        tap(wrongColour());
    }
    ASSERT_EQ(kinds(), (std::vector<NoticeKind>{K::ColourOut, K::ColourOut, K::ColourOut, K::Winner}));
    for (std::size_t round = 0; round < 3; ++round) {
        const Notice &n = board.notices[round].second;
        EXPECT_EQ(n.colour, out[round]) << "the colour due is the one put out";
        EXPECT_EQ(n.game, 3);
        EXPECT_FALSE(n.late);
    }
    const Colour winner = board.notices.back().second.colour;
    EXPECT_EQ(st().Eliminated[static_cast<std::size_t>(winner)], 0);
}

TEST_F(Notices, TheForcedLevelIsSaidWhenItComesAndWhenItGoes)
{
    st().SettingsLoaded = true;
    click(S::G2);
    click(S::G3); // still level 4 alone: nothing new
    click(S::G1);
    click(S::G1); // already game 1
    click(S::G3);
    EXPECT_EQ(kinds(), (std::vector<NoticeKind>{K::LevelForced, K::LevelsFreed, K::LevelForced}));
}

TEST_F(Notices, TheRecordAppliedAtStartUpSaysNothing)
{
    engine.pressByCode(S::G2);
    engine.pressByCode(S::G1);
    EXPECT_TRUE(board.notices.empty());
}

} // namespace
} // namespace korvala::test
