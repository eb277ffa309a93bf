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

// The names are the game's own vocabulary, kept as the design gives them.
struct GameState {
    bool Running = false;                            // a game is under way (START is down)
    std::array<Colour, kMaxSequence + 1> Sequence{}; // the game's colours, entries 1 to 31; entry 0 is never written
    std::int32_t ISeq = 0;                           // position of the colour the player gives next; 0: no turn
    std::int32_t LSeq = 0;                           // colours in play this turn, played back and repeated
    std::int32_t MaxSeq = 8;                         // full length of the level's sequence: 8, 14, 20 or 31
    std::int32_t Tempo = 500;                        // ms a colour stays lit when the engine plays it
    bool AwaitingAddition = false;                   // game 2: the sequence is repeated, a colour must be added
    bool PlaybackG1 = false;                         // a game-1 playback is in progress
    bool PlaybackG3 = false;                         // a game-3 playback is in progress
    bool Buzzing = false;                            // the error buzz of a loss or a timeout is in progress
    bool Celebrating = false;                        // the victory show or the winner fanfare is in progress
    std::array<std::int32_t, 5> Eliminated{};        // game 3: 1 for an eliminated colour, entries 1 to 4 by colour code
    std::int32_t Game1Level = 0;                     // level last chosen in game 1; 0: none remembered yet
    std::int32_t BestG1 = 0;                         // best score of game 1, in colours
    std::int32_t BestG2 = 0;                         // best score of game 2
    std::int32_t BestG3 = 0;                         // best score of game 3
    bool SettingsLoaded = false;                     // the settings record has been applied

    // Sequence[i] for 1 <= i <= 31, otherwise no colour.
    Colour sequenceAt(std::int32_t i) const
    {
        return i >= 1 && i <= kMaxSequence ? Sequence[static_cast<std::size_t>(i)] : NoColour;
    }
    // The colour the player must give next.
    Colour expected() const { return sequenceAt(ISeq); }
    std::int32_t &best(int game) { return game == 1 ? BestG1 : game == 2 ? BestG2 : BestG3; }
    std::int32_t best(int game) const { return game == 1 ? BestG1 : game == 2 ? BestG2 : BestG3; }
};

} // namespace korvala
