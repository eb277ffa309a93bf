#pragma once
// The game engine: starting and stopping games, the selectors, playback, the pads' press and
// release behaviour, judging, outcomes and signals. It runs on the user-interface thread and
// reaches the board only through the Board interface; its waits handle events, so handlers
// nest inside one another.

#include "game/Board.h"
#include "game/GameState.h"

#include <cstdint>
#include <random>
#include <string>

namespace korvala {

// Who pressed a pad: the player's mouse, or the engine playing a colour or a signal.
enum class PressSource { Player, Engine };

class Engine {
public:
    explicit Engine(Board &board);
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    GameState &state() { return s_; }
    const GameState &state() const { return s_; }
    Board &board() { return board_; }

    // Click handlers of the selectors, run after the button's Down state has been toggled
    // by a user click, or directly when clicked by code.
    void SpeedbuttonStartClick();
    void SpeedButtonL1Click() { levelClick(1); }
    void SpeedButtonL2Click() { levelClick(2); }
    void SpeedButtonL3Click() { levelClick(3); }
    void SpeedButtonL4Click() { levelClick(4); }
    void SpeedButtonG1Click();
    void SpeedButtonG2Click() { game23Click(Selector::G2); }
    void SpeedButtonG3Click() { game23Click(Selector::G3); }
    void levelClick(int level);

    // Runs the click handler of a selector without touching its Down state.
    void clickByCode(Selector s);
    // Sets a selector down by code (raising the others of its group), then runs its handler.
    void pressByCode(Selector s);

    // The response timer's event.
    void TimerReponseTimer();

    // The pads' press and release behaviour, for the player's mouse and the engine alike.
    // (x, y) is the point in the pad's control.
    void PressPad(Colour c, MouseButton button, int x, int y, PressSource source);
    void ReleasePad(Colour c, MouseButton button, PressSource source);

    // Engine operations, public so that tests can drive them one by one.
    void StopIfStarted();
    void ResetBoard();
    void setFace(Face f);
    void PlayColour(Colour c);
    void PlaySequenceG1() { playSequence(1); }
    void PlaySequenceG3() { playSequence(3); }
    void StartGame2();
    void Judge(Colour c);
    void EliminateColour(Colour c);
    void ContinueGame3();
    void ShowWin();
    void ShowLoss();
    void ErrorBuzz(Colour c);
    void VictoryShow();
    void WinnerFanfare(Colour c);

    // Lit time of each played colour for a turn of lseq colours.
    static std::int32_t tempoFor(std::int32_t lseq);
    // "N colors", the text of a best-score label.
    static std::string bestScoreText(std::int32_t score);
    // The text of the sequence label: entries 1 to 31, each followed by a blank.
    std::string sequenceText() const;

private:
    // Every start and every stop begins a new game ticket: a routine that belongs to a game
    // goes on only while its ticket is still the current one.
    using Ticket = std::uint64_t;
    bool current(Ticket t) const { return t == ticket_ && s_.Running && !board_.closing(); }

    void game23Click(Selector own);
    void startGame();
    void stopGame();
    int selectedGame() const;
    void playSequence(int game);
    void drawSequence(bool avoidEliminated);
    Colour drawColour();
    void reseed();
    void note(Colour c, int litMs, int darkMs);
    void showPadLit(Colour c, bool lit);
    // The best score an outcome raises the game's to; 0 when it does not raise it.
    std::int32_t raisedBest(int game, std::int32_t reached, bool won) const;
    void recordOutcome(int game, std::int32_t reached, bool won);
    void continueGame3(Ticket t);
    void lose(int game, Ticket t, bool judged, std::int32_t reached);

    Board &board_;
    GameState s_;
    Ticket ticket_ = 0;
    std::uint64_t boardResets_ = 0;
    // Levels 1 to 3 are out of reach (games 2 and 3).
    bool levelForced_ = false;
    std::mt19937 rng_;
};

} // namespace korvala
