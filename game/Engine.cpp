/*
 * Three colour-repeating games run here as nested calls on top of waits that handle events. A
 * start plays colours and then enables the response timer, which opens the player's turn; PressPad
 * hands the player's presses to Judge, which moves on, lengthens the turn or ends in a win or a
 * loss. A wait can run a handler that stops the game or starts another, so the routines that carry
 * a game on keep its ticket and test it after waiting. ISeq at 0 makes playSequence draw a new
 * sequence.
 */
#include "game/Engine.h"

#include <algorithm>

namespace korvala {

namespace {
constexpr Colour kPadOrder[] = {1, 2, 3, 4}; // B, J, V, R
// Engine presses pass the same white-pixel test as the mouse, so this point must not be white in a
// pad's Off picture, or playback would be dark and silent.
constexpr int kPlaybackX = 60;
constexpr int kPlaybackY = 60;
} // namespace

Engine::Engine(Board &board) : board_(board) {}

// ---- selectors, start and stop ----------------------------------------------------------

int Engine::selectedGame() const
{
    if (board_.isDown(Selector::G1))
        return 1;
    if (board_.isDown(Selector::G2))
        return 2;
    if (board_.isDown(Selector::G3))
        return 3;
    return 0;
}

void Engine::SpeedbuttonStartClick()
{
    // Decided by Running, not by the button's Down state, so the handler works the same when
    // clicked by code.
    if (s_.Running)
        stopGame();
    else
        startGame();
}

void Engine::startGame()
{
    // Running must be set before any playback: current() and playSequence both read it. ISeq is
    // not reset here; the start relies on the 0 that stopGame leaves, so that a sequence is drawn.
    s_.Running = true;
    const Ticket t = ++ticket_;
    s_.Tempo = 500;
    board_.setDown(Selector::Start, true);
    ResetBoard();
    board_.setLabelText(TextLabel::Sequence, "");
    s_.Sequence.fill(NoColour);
    s_.Eliminated.fill(0);
    // A colour awaited from an earlier game 2 must not swallow this game's first press.
    s_.AwaitingAddition = false;

    // Three separate tests; each runs only while the game this start began is still on.
    if (board_.isDown(Selector::G1))
        PlaySequenceG1();
    // Choosing game 2 during game 1's playback stops that game from inside the wait. G2 is then
    // down here, and without the ticket test its game would start unasked.
    if (current(t) && board_.isDown(Selector::G2))
        StartGame2();
    if (current(t) && board_.isDown(Selector::G3))
        PlaySequenceG3();
}

void Engine::stopGame()
{
    board_.setResponseTimerEnabled(false);
    s_.Running = false;
    // Makes every routine still waiting further up the stack stale. The playback flags are left
    // alone: playSequence clears its own as it unwinds.
    ++ticket_;
    board_.setDown(Selector::Start, false);
    s_.ISeq = 0;
    s_.LSeq = 0;
    s_.Tempo = 500;
    s_.Celebrating = false;
    s_.Buzzing = false;
    s_.AwaitingAddition = false;
}

void Engine::StopIfStarted()
{
    if (board_.isDown(Selector::Start))
        clickByCode(Selector::Start);
}

void Engine::clickByCode(Selector s)
{
    switch (s) {
    case Selector::Start: SpeedbuttonStartClick(); break;
    case Selector::L1: SpeedButtonL1Click(); break;
    case Selector::L2: SpeedButtonL2Click(); break;
    case Selector::L3: SpeedButtonL3Click(); break;
    case Selector::L4: SpeedButtonL4Click(); break;
    case Selector::G1: SpeedButtonG1Click(); break;
    case Selector::G2: SpeedButtonG2Click(); break;
    case Selector::G3: SpeedButtonG3Click(); break;
    }
}

void Engine::pressByCode(Selector s)
{
    board_.setDown(s, true);
    clickByCode(s);
}

void Engine::levelClick(int level)
{
    // Relies on L1 to L4 being consecutive in Selector: level 3 gives L1 + 2, which is L3.
    const Selector own = static_cast<Selector>(static_cast<int>(Selector::L1) + level - 1);
    if (!board_.isDown(own)) { // the click raised the button that was down: keep it down
        board_.setDown(own, true);
        return;
    }
    if (board_.isDown(Selector::G1))
        StopIfStarted();
    s_.MaxSeq = levelLength(level);
    // Only a choice made in game 1 is remembered, so the level 4 forced by games 2 and 3 does not
    // replace it.
    if (board_.isDown(Selector::G1))
        s_.Game1Level = level;
    setFace(Face::Neutral);
}

void Engine::SpeedButtonG1Click()
{
    if (!board_.isDown(Selector::G1)) {
        board_.setDown(Selector::G1, true);
        return;
    }
    StopIfStarted();
    for (Selector l : {Selector::L1, Selector::L2, Selector::L3, Selector::L4})
        board_.setSelectorEnabled(l, true);
    // The record applied at start-up says nothing: the focus reads the board then.
    if (levelForced_ && s_.SettingsLoaded)
        board_.notice({NoticeKind::LevelsFreed});
    levelForced_ = false;
    ResetBoard();
    if (isLevel(s_.Game1Level)) {
        // Set here because levelClick returns early, without touching MaxSeq, when the level's
        // button was up and it has to press it.
        s_.MaxSeq = levelLength(s_.Game1Level);
        levelClick(s_.Game1Level);
    }
}

void Engine::game23Click(Selector own)
{
    if (!board_.isDown(own)) {
        board_.setDown(own, true);
        return;
    }
    StopIfStarted();
    ResetBoard();
    // SpeedButtonL4Click may only press L4 and return, so the length of 31 is set separately.
    s_.MaxSeq = kMaxSequence;
    SpeedButtonL4Click();
    for (Selector l : {Selector::L1, Selector::L2, Selector::L3})
        board_.setSelectorEnabled(l, false);
    if (!levelForced_ && s_.SettingsLoaded)
        board_.notice({NoticeKind::LevelForced});
    // Stays set when going from game 2 to game 3, so the notice is given once and not at each
    // change.
    levelForced_ = true;
}

// ---- board pictures -----------------------------------------------------------------------

void Engine::setFace(Face f)
{
    for (Face other : {Face::Neutral, Face::Happy, Face::Sad})
        if (other != f)
            board_.setFacePictureVisible(other, false);
    board_.setFacePictureVisible(f, true);
}

void Engine::ResetBoard()
{
    // Lets Judge see whether the board was reset during its victory show. Only pictures change
    // here; the Eliminated marks last until the next start.
    ++boardResets_;
    setFace(Face::Neutral);
    for (Colour c : kPadOrder) {
        board_.setPadPictureVisible(c, PadPicture::Off, true);
        board_.setPadPictureVisible(c, PadPicture::On, false);
        board_.setPadPictureVisible(c, PadPicture::Out, false);
    }
}

void Engine::showPadLit(Colour c, bool lit)
{
    // Show the new picture before hiding the old one, so the pad never flickers through.
    board_.setPadPictureVisible(c, lit ? PadPicture::On : PadPicture::Off, true);
    board_.setPadPictureVisible(c, lit ? PadPicture::Off : PadPicture::On, false);
}

// ---- pads -----------------------------------------------------------------------------------

void Engine::PressPad(Colour c, MouseButton button, int x, int y, PressSource source)
{
    if (!isPadColour(c) || button == MouseButton::Right)
        return;

    const bool timer = board_.responseTimerEnabled();
    // In games 1 and 3 a press is ignored while no turn, playback or signal is on, as in the
    // second between two turns. With no game running, the pads still light and sound.
    if (!s_.Buzzing && !s_.Celebrating && s_.Running && !timer) {
        const int game = selectedGame();
        if ((game == 1 && !s_.PlaybackG1) || (game == 3 && !s_.PlaybackG3))
            return;
    }

    if (board_.offPictureIsWhiteAt(c, x, y))
        return;

    showPadLit(c, true);
    board_.playTone(c);

    // Only a player's press is judged or taken as an added colour: notes the engine still plays
    // from an older routine must never count in the game now running.
    const bool player = source == PressSource::Player;
    // The bound on LSeq keeps the new index within the array's last entry, 31. The press returns
    // before Judge, so the added colour is not judged.
    if (player && s_.Running && s_.AwaitingAddition && board_.isDown(Selector::G2) && timer
        && s_.LSeq < kMaxSequence) {
        // Enabling a timer that already runs changes nothing, so it is turned off first to give
        // the player a full interval. With LSeq 3, the new colour becomes entry 4 and the player
        // then repeats all four from entry 1.
        board_.setResponseTimerEnabled(false);
        ++s_.LSeq;
        s_.Sequence[static_cast<std::size_t>(s_.LSeq)] = c;
        s_.AwaitingAddition = false;
        s_.ISeq = 1;
        board_.setResponseTimerEnabled(true);
        board_.setLabelText(TextLabel::Sequence, sequenceText());
        return;
    }

    board_.setLabelText(TextLabel::Positions, "ISeq=" + std::to_string(s_.ISeq) + " LSeq=" + std::to_string(s_.LSeq)
                                                  + " MaxSeq=" + std::to_string(s_.MaxSeq));
    // The judgement runs inside the press handler, so a whole buzz, show or next playback may pass
    // before this call returns.
    if (player && s_.Running && s_.ISeq != 0 && board_.responseTimerEnabled())
        Judge(c);
}

void Engine::ReleasePad(Colour c, MouseButton button, PressSource source)
{
    if (!isPadColour(c) || button == MouseButton::Right)
        return;
    // A player may hold a pad while its colour is put out (during the buzz that eliminates it,
    // or through the victory show that brings every pad back for a while): the release then
    // only puts the light out, and the pad stays out of play.
    const bool heldWhileOut = source == PressSource::Player && s_.Eliminated[static_cast<std::size_t>(c)] == 1
        && board_.padPictureVisible(c, PadPicture::Out);
    if (heldWhileOut)
        board_.setPadPictureVisible(c, PadPicture::On, false);
    else
        showPadLit(c, false);
    board_.wait(50);
}

std::string Engine::sequenceText() const
{
    std::string text;
    // Entries not yet filled appear as 0: a game 2 sequence of 1 and 3 reads "1 3 0 0" and so on.
    for (int i = 1; i <= kMaxSequence; ++i)
        text += std::to_string(s_.sequenceAt(i)) + " ";
    return text;
}

// ---- sequences and playback ---------------------------------------------------------------

std::int32_t Engine::tempoFor(std::int32_t lseq)
{
    // Later tests override earlier ones: up to 5 colours give 500, 6 to 8 give 400, 9 to 12 give
    // 300, and 13 or more give 200.
    std::int32_t tempo = 500;
    if (lseq > 5)
        tempo = 400;
    if (lseq > 8)
        tempo = 300;
    if (lseq > 12)
        tempo = 200;
    return tempo;
}

void Engine::reseed()
{
    const std::uint64_t seed = board_.seedFromClock();
    // Both halves of the 64-bit value go into the seed, as seed_seq takes 32-bit words.
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    rng_.seed(seq);
}

Colour Engine::drawColour()
{
    return std::uniform_int_distribution<Colour>(1, 4)(rng_);
}

void Engine::drawSequence(bool avoidEliminated)
{
    reseed();
    // The level's full length is drawn at once; later turns only reveal more of it by raising
    // LSeq.
    for (int i = 1; i <= s_.MaxSeq && i <= kMaxSequence; ++i) {
        const auto at = [&](int k) { return s_.Sequence[static_cast<std::size_t>(k)]; };
        const auto allowed = [&](Colour c) {
            if (avoidEliminated && s_.Eliminated[static_cast<std::size_t>(c)] == 1)
                return false;
            // Refuses a fourth equal colour in a row: after 2, 2, 2 at entries 1 to 3, entry 4
            // cannot be 2.
            return !(i >= 4 && c == at(i - 1) && c == at(i - 2) && c == at(i - 3));
        };
        // Redraw until the colour is allowed; stop drawing if no colour could ever be.
        if (std::none_of(std::begin(kPadOrder), std::end(kPadOrder), allowed))
            break;
        Colour c = drawColour();
        while (!allowed(c))
            c = drawColour();
        s_.Sequence[static_cast<std::size_t>(i)] = c;
    }
    s_.LSeq = 1;
}

void Engine::PlayColour(Colour c)
{
    if (!isPadColour(c))
        return;
    // One colour takes Tempo plus 100 ms, since ReleasePad waits 50 ms itself before the 50 ms
    // below: 600 ms at a Tempo of 500.
    PressPad(c, MouseButton::Left, kPlaybackX, kPlaybackY, PressSource::Engine);
    board_.wait(s_.Tempo);
    ReleasePad(c, MouseButton::Left, PressSource::Engine);
    board_.wait(50);
}

void Engine::playSequence(int game)
{
    const Ticket t = ticket_;
    // Without a running game the routine can still be called on its own; it then plays to the end
    // unless the program is closing.
    const bool running = s_.Running;
    // A routine that belongs to a running game goes on only while that game does.
    const auto goesOn = [&] { return board_.closing() ? false : !running || current(t); };

    // Later turns arrive with ISeq at the last position repeated, so they keep the sequence and
    // its LSeq.
    if (s_.ISeq == 0)
        drawSequence(game == 3);
    s_.Tempo = tempoFor(s_.LSeq);
    bool &flag = game == 1 ? s_.PlaybackG1 : s_.PlaybackG3;
    flag = true;
    // Copied because a handler run during a wait may change LSeq.
    const std::int32_t n = s_.LSeq;
    for (std::int32_t k = 1; k <= n; ++k) {
        if (!goesOn()) {
            flag = false;
            return;
        }
        PlayColour(s_.sequenceAt(k));
    }
    flag = false;
    // Covers the wait after the last colour, which the test in the loop does not see.
    if (!goesOn())
        return;
    s_.ISeq = 1;
    board_.setResponseTimerEnabled(true);
}

void Engine::StartGame2()
{
    const Ticket t = ticket_;
    const bool running = s_.Running;
    reseed();
    const Colour c = drawColour();
    s_.Tempo = 500;
    PlayColour(c);
    // The state is written only after this test; otherwise a stale start would overwrite what a
    // newer game has set up.
    if (board_.closing() || (running && !current(t)))
        return;
    s_.LSeq = 1;
    s_.ISeq = 1;
    s_.Sequence[1] = c;
    board_.setResponseTimerEnabled(true);
}

// ---- judging and outcomes -------------------------------------------------------------------

std::int32_t Engine::raisedBest(int game, std::int32_t reached, bool won) const
{
    const std::int32_t best = s_.best(game);
    if (best >= reached)
        return 0;
    // A lost turn was not completed, so it counts one less. With a best of 5, losing at 6 colours
    // gives 5 and raises nothing; losing at 7 gives 6.
    const std::int32_t raised = won ? reached : reached - 1;
    return raised != best ? raised : 0;
}

void Engine::recordOutcome(int game, std::int32_t reached, bool won)
{
    std::int32_t &best = s_.best(game);
    const std::int32_t raised = raisedBest(game, reached, won);
    if (raised != 0)
        best = raised;
    board_.setBestScoreText(game, bestScoreText(best));
    // Comes after the new score is stored, so the board can read it from the state.
    if (raised != 0)
        board_.bestScoreRaised(game);
}

std::string Engine::bestScoreText(std::int32_t score) { return std::to_string(score) + " colors"; }

void Engine::Judge(Colour c)
{
    const int game = selectedGame();
    if (game == 0)
        return;
    const Ticket t = ticket_;
    // Off while judging; the branches that leave the turn open enable it again, which starts a
    // full interval for the next colour.
    board_.setResponseTimerEnabled(false);

    if (c != s_.expected()) {
        lose(game, t, true, s_.LSeq);
        return;
    }
    const bool lastOfTurn = game == 2 ? !(s_.ISeq < s_.LSeq) : s_.ISeq == s_.LSeq;
    if (!lastOfTurn) {
        ++s_.ISeq;
        board_.setResponseTimerEnabled(true);
        return;
    }
    const bool wholeSequence = game == 2 ? !(s_.LSeq < s_.MaxSeq) : s_.LSeq == s_.MaxSeq;
    if (!wholeSequence) {
        if (game == 2) {
            // The timer also limits the time for adding a colour: PressPad takes the next press as
            // the addition, and a timeout loses the game.
            s_.AwaitingAddition = true;
            board_.setResponseTimerEnabled(true);
            return;
        }
        // At level 1, a third correct colour with LSeq 3 leads to a turn of 4; at LSeq 8 the whole
        // sequence is done instead.
        ++s_.LSeq;
        board_.wait(1000);
        if (!current(t))
            return;
        playSequence(game);
        return;
    }

    // The whole sequence has been repeated: the score counts from the length reached now,
    // whatever happens during the show.
    const std::int32_t reached = s_.LSeq;
    const std::uint64_t resetsBefore = boardResets_;
    board_.notice({NoticeKind::Won, game, NoColour, false, raisedBest(game, reached, true)});
    ShowWin();
    recordOutcome(game, reached, true);
    if (game == 3) {
        // The show brought every pad's unlit picture back; eliminated pads stay out.
        if (boardResets_ == resetsBefore)
            for (Colour e : kPadOrder)
                if (s_.Eliminated[static_cast<std::size_t>(e)] == 1)
                    EliminateColour(e);
        continueGame3(t);
        return;
    }
    if (current(t))
        StopIfStarted();
}

void Engine::lose(int game, Ticket t, bool judged, std::int32_t reached)
{
    // Said as the buzz begins; a late colour is no judged one and raises no best score.
    board_.notice({game == 3 ? NoticeKind::ColourOut : NoticeKind::Lost, game, s_.expected(), !judged,
                   judged ? raisedBest(game, reached, false) : 0});
    ShowLoss();
    // Recorded before the ticket test, so a loss counts even if the game is stopped during the
    // buzz.
    if (judged)
        recordOutcome(game, reached, false);
    if (!current(t))
        return;
    if (game != 3) {
        StopIfStarted();
        return;
    }
    // The colour that was due goes out, not the one pressed. ISeq still points at it because the
    // ticket is unchanged.
    EliminateColour(s_.expected());
    board_.wait(1000);
    continueGame3(t);
}

void Engine::TimerReponseTimer()
{
    // Turned off first so that it does not run on through the buzz, whose waits handle events.
    board_.setResponseTimerEnabled(false);
    const int game = selectedGame();
    if (!s_.Running || game == 0) {
        // The timer only runs during a player's turn; on anything else it just stops.
        return;
    }
    lose(game, ticket_, false, s_.LSeq);
}

void Engine::EliminateColour(Colour c)
{
    if (!isPadColour(c))
        return;
    board_.setPadPictureVisible(c, PadPicture::On, false);
    board_.setPadPictureVisible(c, PadPicture::Off, false);
    board_.setPadPictureVisible(c, PadPicture::Out, true);
    // Set to 1 rather than counted up, so putting the same colour out twice keeps the total in
    // continueGame3 right.
    s_.Eliminated[static_cast<std::size_t>(c)] = 1;
}

void Engine::ContinueGame3() { continueGame3(ticket_); }

void Engine::continueGame3(Ticket t)
{
    if (!current(t))
        return;
    int eliminated = 0;
    for (Colour c : kPadOrder)
        eliminated += s_.Eliminated[static_cast<std::size_t>(c)];
    // Three colours out leave one winner: with 1, 2 and 4 out, the sum is 3 and colour 3 gets the
    // fanfare.
    if (eliminated > 2) {
        for (Colour c : kPadOrder)
            if (s_.Eliminated[static_cast<std::size_t>(c)] == 0)
                board_.notice({NoticeKind::Winner, 3, c});
        setFace(Face::Happy);
        s_.Celebrating = true;
        for (Colour c : kPadOrder)
            if (s_.Eliminated[static_cast<std::size_t>(c)] == 0)
                WinnerFanfare(c);
        s_.Celebrating = false;
        if (current(t))
            StopIfStarted();
        return;
    }
    // Makes playSequence draw afresh without the eliminated colours, so the game goes on from a
    // turn of one colour after each elimination or full repeat.
    s_.ISeq = 0;
    s_.LSeq = 0;
    s_.Tempo = 500;
    s_.Celebrating = false;
    s_.Buzzing = false;
    setFace(Face::Neutral);
    // No handler can run during this pause, so the ticket tested on entry still holds afterwards.
    board_.pauseWithoutEvents(1000);
    PlaySequenceG3();
}

// ---- signals --------------------------------------------------------------------------------

void Engine::ShowWin()
{
    setFace(Face::Happy);
    // Lets the show's notes past PressPad's test, which would refuse them in games 1 and 3 while
    // the timer is off.
    s_.Celebrating = true;
    VictoryShow();
    s_.Celebrating = false;
}

void Engine::ShowLoss()
{
    setFace(Face::Sad);
    s_.Buzzing = true;
    // The colour is passed by value, so all ten notes stay the same even if a stop sets ISeq to 0
    // meanwhile.
    ErrorBuzz(s_.expected());
    s_.Buzzing = false;
}

void Engine::ErrorBuzz(Colour c)
{
    // Ten notes of 200 ms make a buzz of about two seconds. The next playback sets its own Tempo.
    s_.Tempo = 100;
    for (int i = 0; i < 10 && !board_.closing(); ++i)
        PlayColour(c);
}

void Engine::note(Colour c, int litMs, int darkMs)
{
    PressPad(c, MouseButton::Left, kPlaybackX, kPlaybackY, PressSource::Engine);
    board_.wait(litMs);
    ReleasePad(c, MouseButton::Left, PressSource::Engine);
    // The dark gap is 50 ms longer than darkMs, because ReleasePad waits as well.
    board_.wait(darkMs);
}

void Engine::VictoryShow()
{
    board_.wait(500);
    for (int flash = 0; flash < 4 && !board_.closing(); ++flash) {
        // The flashes change pictures directly and are silent; the three passes below sound each
        // pad. The show lasts about 4.3 seconds: 500 + 4 x 200 + 12 x 250 ms.
        for (Colour c : kPadOrder)
            showPadLit(c, true);
        board_.wait(100);
        for (Colour c : kPadOrder)
            showPadLit(c, false);
        board_.wait(100);
    }
    for (int pass = 0; pass < 3 && !board_.closing(); ++pass)
        for (Colour c : kPadOrder)
            note(c, 100, 100);
}

void Engine::WinnerFanfare(Colour c)
{
    for (int group = 0; group < 3 && !board_.closing(); ++group) {
        // A group takes 3 x 200 + 300 ms, so the fanfare lasts about 2.7 seconds.
        for (int i = 0; i < 3; ++i)
            note(c, 100, 50);
        board_.wait(300);
    }
}

} // namespace korvala
