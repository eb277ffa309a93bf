/*
 * Drives the game engine on a board that exists only in memory, with a clock that moves only
 * inside waits, pauses and runs. One loop serves both the queued events and the response timer,
 * taking whichever is due first; a handler it calls may wait in turn, so the loop nests and shares
 * the clock, queue and timer with its outer runs. Display calls only store state and traces for
 * the tests to read. User actions check that state first and then call the attached engine.
 */
#include "FakeBoard.h"

#include <algorithm>

namespace korvala::test {

FakeBoard::FakeBoard()
{
    for (Colour c = 1; c <= 4; ++c)
        pads_[static_cast<std::size_t>(c)][static_cast<std::size_t>(PadPicture::Off)] = true;
    faces_[static_cast<std::size_t>(Face::Neutral)] = true;
    enabled_.fill(true);
    down_[index(Selector::G1)] = true;
    down_[index(Selector::L1)] = true;
    labels_[0] = labels_[1] = "";
    best_[1] = best_[2] = best_[3] = "0 colors";
}

void FakeBoard::setPadPictureVisible(Colour c, PadPicture p, bool visible)
{
    if (!isPadColour(c))
        return;
    bool &v = pads_[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)];
    // Compared before the assignment below, so that the trace holds real changes only: lighting a
    // lit pad adds no entry.
    if (p == PadPicture::On && v != visible)
        padTrace.push_back({now_, c, visible});
    v = visible;
}

bool FakeBoard::padPictureVisible(Colour c, PadPicture p) const
{
    return isPadColour(c) && pads_[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)];
}

void FakeBoard::setFacePictureVisible(Face f, bool visible) { faces_[static_cast<std::size_t>(f)] = visible; }
bool FakeBoard::facePictureVisible(Face f) const { return faces_[static_cast<std::size_t>(f)]; }

Face FakeBoard::face() const
{
    // The list order decides when several pictures show, so Neutral wins over Happy and Sad.
    for (Face f : {Face::Neutral, Face::Happy, Face::Sad})
        if (facePictureVisible(f))
            return f;
    return Face::Neutral;
}

bool FakeBoard::offPictureIsWhiteAt(Colour c, int x, int y) const { return whitePoints.contains({c, x, y}); }

void FakeBoard::playTone(Colour c) { toneTrace.emplace_back(now_, c); }

int FakeBoard::group(Selector s)
{
    switch (s) {
    case Selector::Start: return 1;
    case Selector::L1: case Selector::L2: case Selector::L3: case Selector::L4: return 2;
    default: return 3;
    }
}

bool FakeBoard::isDown(Selector s) const { return down_[index(s)]; }

void FakeBoard::setDown(Selector s, bool down)
{
    // Pressing one button lifts its whole group: setDown(L3, true) clears L1 to L4, then sets L3,
    // and G1 stays down. Lifting a button leaves the others alone, so a group can end with none
    // down.
    if (down)
        for (std::size_t i = 0; i < down_.size(); ++i)
            if (group(static_cast<Selector>(i)) == group(s))
                down_[i] = false;
    down_[index(s)] = down;
}

void FakeBoard::setSelectorEnabled(Selector s, bool enabled) { enabled_[index(s)] = enabled; }

void FakeBoard::setResponseTimerEnabled(bool enabled)
{
    // Only the change from off to on sets the due time. Enabled at 2000, the timer is due at 7000,
    // and enabling it again at 4000 does not move that.
    if (enabled && !timerEnabled_)
        timerDue_ = now_ + 5000;
    timerEnabled_ = enabled;
}

void FakeBoard::setLabelText(TextLabel l, const std::string &text) { labels_[static_cast<int>(l)] = text; }
void FakeBoard::setBestScoreText(int game, const std::string &text) { best_[game] = text; }

void FakeBoard::at(std::int64_t t, std::function<void()> f) { events_.emplace(t, std::move(f)); }

void FakeBoard::runDueUntil(std::int64_t deadline)
{
    while (!closing_) {
        const bool haveEvent = !events_.empty() && events_.begin()->first <= deadline;
        const bool timerDue = timerEnabled_ && timerDue_ <= deadline;
        if (!haveEvent && !timerDue)
            break;
        // Events posted for the same moment as the timer run first, as they were queued first.
        if (haveEvent && (!timerDue || events_.begin()->first <= timerDue_)) {
            // The event leaves the queue before it runs, so a wait nested in its handler cannot
            // run it a second time.
            auto node = events_.extract(events_.begin());
            now_ = std::max(now_, node.key());
            node.mapped()();
        } else {
            now_ = std::max(now_, timerDue_);
            // Moved on before the engine is called, for the same reason. It counts from the due
            // time, not from now, so late firings do not shift the later ones.
            timerDue_ += 5000;
            ++timerFirings_;
            if (engine_)
                engine_->TimerReponseTimer();
        }
    }
    // A nested wait may have passed this deadline: with a deadline of 100, an event at 90 that
    // waits 50 leaves the clock at 140, and it must not go back.
    if (!closing_)
        now_ = std::max(now_, deadline);
}

void FakeBoard::wait(int ms)
{
    if (ms <= 0 || closing_)
        return;
    ++waitDepth_;
    maxWaitDepth = std::max(maxWaitDepth, waitDepth_);
    runDueUntil(now_ + ms);
    --waitDepth_;
}

void FakeBoard::pauseWithoutEvents(int ms)
{
    if (ms > 0)
        now_ += ms;
}

void FakeBoard::runFor(std::int64_t ms) { runDueUntil(now_ + ms); }

void FakeBoard::userClick(Selector s)
{
    if (!enabled_[index(s)])
        return;
    setDown(s, !isDown(s));
    if (engine_)
        engine_->clickByCode(s);
}

void FakeBoard::userPress(Colour c, MouseButton b, int x, int y)
{
    // A press reaches a pad only while its Off picture shows (the On and Out pictures above
    // or below it take no presses).
    if (engine_ && padPictureVisible(c, PadPicture::Off) && !padPictureVisible(c, PadPicture::On))
        engine_->PressPad(c, b, x, y, PressSource::Player);
}

void FakeBoard::userRelease(Colour c, MouseButton b)
{
    if (engine_)
        engine_->ReleasePad(c, b, PressSource::Player);
}

} // namespace korvala::test
