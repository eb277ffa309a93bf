#pragma once
// An engine on the virtual-clock board, with the moves a player makes.

#include "common/FakeBoard.h"
#include "game/Engine.h"

#include <gtest/gtest.h>

namespace korvala::test {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { board.attach(engine); }

    GameState &st() { return engine.state(); }
    void click(Selector s) { board.userClick(s); }

    // A quick click on a pad: the release comes 50 ms after the press, inside whatever the
    // press set going, as a real mouse's would.
    void tap(Colour c, MouseButton b = MouseButton::Left)
    {
        board.after(50, [this, c, b] { board.userRelease(c, b); });
        board.userPress(c, b);
        board.runFor(60);
    }
    // Repeats the colours of the turn under way, from the current position to its end.
    void repeatTurn()
    {
        const std::int32_t from = st().ISeq, to = st().LSeq;
        for (std::int32_t i = from; i <= to; ++i)
            tap(st().sequenceAt(i));
    }
    // A pad the player can press that is not the expected colour.
    Colour wrongColour() const
    {
        for (Colour c = engine.state().expected() % 4 + 1;; c = c % 4 + 1)
            if (c != engine.state().expected() && board.padPictureVisible(c, PadPicture::Off))
                return c;
    }

    // The pad events of one colour in a window of time: (lit at, dark at) pairs.
    std::vector<std::pair<std::int64_t, std::int64_t>> litSpans(std::int64_t from = 0,
                                                                std::int64_t to = INT64_MAX) const
    {
        std::vector<std::pair<std::int64_t, std::int64_t>> spans;
        std::map<Colour, std::int64_t> litAt;
        for (const auto &e : board.padTrace) {
            if (e.t < from || e.t > to)
                continue;
            if (e.lit)
                litAt[e.colour] = e.t;
            else if (litAt.contains(e.colour))
                spans.emplace_back(litAt[e.colour], e.t), litAt.erase(e.colour);
        }
        return spans;
    }

    FakeBoard board;
    Engine engine{board};
};

} // namespace korvala::test
