#pragma once
// The one set of game variables of the program. The engine owns it; the settings record and
// the info window read and write the best scores through it.

#include "game/Board.h"

#include <array>
#include <cstdint>

namespace korvala {

inline constexpr int kMaxSequence = 31;

// Full sequence length of levels 1 to 4.
inline constexpr std::array<std::int32_t, 4> kLevelLengths{8, 14, 20, 31};
inline constexpr std::int32_t levelLength(int level) { return kLevelLengths[static_cast<std::size_t>(level - 1)]; }
inline constexpr bool isLevel(std::int32_t n) { return n >= 1 && n <= 4; }

struct GameState {
    bool Running = false;
    std::array<Colour, kMaxSequence + 1> Sequence{}; // entries 1 to 31; entry 0 is never written
    std::int32_t ISeq = 0;
    std::int32_t LSeq = 0;
    std::int32_t MaxSeq = 8;
    std::int32_t Tempo = 500;
    bool AwaitingAddition = false;
    bool PlaybackG1 = false;
    bool PlaybackG3 = false;
    bool Buzzing = false;
    bool Celebrating = false;
    std::array<std::int32_t, 5> Eliminated{}; // entries 1 to 4, by colour code
    std::int32_t Game1Level = 0;              // 0: no level remembered yet
    std::int32_t BestG1 = 0;
    std::int32_t BestG2 = 0;
    std::int32_t BestG3 = 0;
    bool SettingsLoaded = false;

    // Sequence[i] for 1 <= i <= 31, otherwise no colour.
    Colour sequenceAt(std::int32_t i) const
    {
        return i >= 1 && i <= kMaxSequence ? Sequence[static_cast<std::size_t>(i)] : NoColour;
    }
    // The colour the player must give next.
    Colour expected() const { return sequenceAt(ISeq); }
    std::int32_t &best(int game) { return game == 1 ? BestG1 : game == 2 ? BestG2 : BestG3; }
};

} // namespace korvala
