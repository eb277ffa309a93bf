// Thousands of games with random input on every control at random moments, most of it
// landing inside waits and signals. The board's rules must hold after every event.
#include "EngineFixture.h"

#include <random>

namespace korvala::test {
namespace {

using S = Selector;

struct Soak {
    explicit Soak(std::uint32_t seed) : rng(seed) { board.attach(engine); board.setSeed(seed); }

    void checkInvariants(const char *when)
    {
        const GameState &s = engine.state();
        SCOPED_TRACE(when);
        ASSERT_EQ(s.Running, board.isDown(S::Start));
        int levels = 0, games = 0;
        for (S l : {S::L1, S::L2, S::L3, S::L4})
            levels += board.isDown(l);
        for (S g : {S::G1, S::G2, S::G3})
            games += board.isDown(g);
        ASSERT_LE(levels, 1);
        ASSERT_LE(games, 1);
        ASSERT_GE(s.ISeq, 0);
        ASSERT_LE(s.ISeq, kMaxSequence);
        ASSERT_GE(s.LSeq, 0);
        ASSERT_LE(s.LSeq, kMaxSequence);
        ASSERT_LE(s.LSeq, s.MaxSeq);
        ASSERT_TRUE(!board.responseTimerEnabled() || s.Running) << "the response timer runs only during a game";
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    void act()
    {
        const GameState &s = engine.state();
        const int what = pick(100);
        if (what < 45) { // a player's quick click, mostly the right colour
            const Colour c = pick(3) ? s.expected() : Colour(pick(4) + 1);
            const MouseButton b = pick(10) == 0 ? MouseButton::Middle : pick(20) == 0 ? MouseButton::Right
                                                                                       : MouseButton::Left;
            const Colour pad = isPadColour(c) ? c : 1;
            board.after(pick(200), [this, pad, b] { board.userRelease(pad, b); checkInvariants("release"); });
            board.userPress(pad, b, pick(10) ? 60 : pick(125), pick(125));
        } else if (what < 60) {
            board.userClick(S::Start);
            starts += s.Running;
        } else if (what < 75) {
            board.userClick(static_cast<S>(static_cast<int>(S::G1) + pick(3)));
        } else if (what < 88) {
            board.userClick(static_cast<S>(static_cast<int>(S::L1) + pick(4)));
        } else if (what < 99) {
            // idle: let the response timer run out now and then
        } else {
            board.requestClose();
        }
        checkInvariants("action");
    }

    // Each action schedules the next, so most of them land inside the engine's waits.
    void chain(int remaining)
    {
        if (remaining == 0 || board.closing())
            return;
        const int delay = pick(8) == 0 ? 5000 + pick(1500) : pick(1500);
        board.after(delay, [this, remaining] {
            act();
            chain(remaining - 1);
        });
    }

    void run(int actions)
    {
        chain(actions);
        while (board.hasPendingEvents() && !board.closing())
            board.runFor(10000);
        if (board.closing())
            return;
        checkInvariants("idle");
        board.runFor(20000); // all routines have unwound: nothing is left lit
        for (Colour c = 1; c <= 4; ++c)
            EXPECT_FALSE(board.padLit(c)) << "pad " << c << " left lit";
    }

    std::mt19937 rng;
    FakeBoard board;
    Engine engine{board};
    int starts = 0;
};

TEST(Soak, RandomInputEverywhereKeepsTheBoardConsistent)
{
    int games = 0;
    for (std::uint32_t seed = 1; games < 3000; ++seed) {
        Soak soak(seed);
        soak.run(300);
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "seed " << seed;
        games += soak.starts;
    }
    EXPECT_GE(games, 3000);
}

} // namespace
} // namespace korvala::test
