#pragma once
// The engine's one window onto the board. The Qt main window implements it; the tests
// implement it on a virtual clock. The engine knows no widget beyond this.

#include <cstdint>
#include <string>

namespace korvala {

// Colour codes: 1 = B (blue), 2 = J (yellow), 3 = V (green), 4 = R (red); 0 = no colour.
using Colour = std::int32_t;
inline constexpr Colour NoColour = 0;
inline constexpr bool isPadColour(Colour c) { return c >= 1 && c <= 4; }

// The stacked pictures whose visibility is the whole display state of a pad and of the face.
enum class PadPicture { Off, On, Out };
enum class Face { Neutral, Happy, Sad };

// The grouped toggle buttons the engine reads and sets (START, LEVEL 1-4, GAME 1-3).
enum class Selector { Start, L1, L2, L3, L4, G1, G2, G3 };

// Mouse buttons as the pads see them.
enum class MouseButton { Left, Middle, Right };

// The text labels the engine writes.
enum class TextLabel { Sequence /* Label4 */, Positions /* Label5 */ };

// What a player who does not see the board is told as it happens.
enum class NoticeKind {
    Won,         // the whole sequence repeated
    Lost,        // a wrong colour or a late one ended the game
    ColourOut,   // game 3: a wrong colour or a late one put the colour due out
    Winner,      // game 3: the one colour left
    LevelForced, // games 2 and 3 play level 4; levels 1 to 3 cannot be chosen
    LevelsFreed, // back to game 1: every level can be chosen again
};
struct Notice {
    NoticeKind kind;
    int game = 0;
    Colour colour = NoColour;    // ColourOut, Winner
    bool late = false;           // Lost, ColourOut: no colour within the turn's five seconds
    std::int32_t newBest = 0;    // the game's best score as this outcome raises it; 0: unchanged
};

class Board {
public:
    virtual ~Board() = default;

    // Pads and face: visibility of stacked pictures.
    virtual void setPadPictureVisible(Colour c, PadPicture p, bool visible) = 0;
    virtual bool padPictureVisible(Colour c, PadPicture p) const = 0;
    virtual void setFacePictureVisible(Face f, bool visible) = 0;
    virtual bool facePictureVisible(Face f) const = 0;
    // True when pixel (x, y) of pad c's Off picture is pure white; a point outside the
    // picture is never white.
    virtual bool offPictureIsWhiteAt(Colour c, int x, int y) const = 0;

    // Starts pad c's tone at once, cutting off any tone that sounds; returns at once.
    virtual void playTone(Colour c) = 0;

    // Grouped toggle buttons. Setting a button down by code raises the others of its
    // group and runs no click handler; setting it to the value it has does nothing.
    virtual bool isDown(Selector s) const = 0;
    virtual void setDown(Selector s, bool down) = 0;
    virtual void setSelectorEnabled(Selector s, bool enabled) = 0;

    // The response timer: enabling a disabled timer starts a full interval, disabling
    // cancels it, enabling an enabled timer changes nothing.
    virtual void setResponseTimerEnabled(bool enabled) = 0;
    virtual bool responseTimerEnabled() const = 0;

    virtual void setLabelText(TextLabel l, const std::string &text) = 0;
    // Best-score label of game 1, 2 or 3 in the info window.
    virtual void setBestScoreText(int game, const std::string &text) = 0;
    // The best score of game 1, 2 or 3 has just been raised, at the end of the win or miss
    // that reached it: the board keeps it at once.
    virtual void bestScoreRaised(int game) = 0;

    // Tells the player what has just happened, once, wherever the keyboard focus is.
    virtual void notice(const Notice &n) = 0;

    // Waits ms milliseconds while handling every event that arrives; ms <= 0 returns at
    // once without handling anything.
    virtual void wait(int ms) = 0;
    // Waits ms milliseconds without handling any event.
    virtual void pauseWithoutEvents(int ms) = 0;
    // A value from a fast-running clock, used to seed the colour generator.
    virtual std::uint64_t seedFromClock() = 0;
    // True once the program has been asked to end: the engine then unwinds at once.
    virtual bool closing() const = 0;
};

} // namespace korvala
