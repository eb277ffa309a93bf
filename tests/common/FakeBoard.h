#pragma once
// A board on a virtual clock. Waits run the events that fall due inside them, in time order,
// so a whole game, with every click nested in a wait, runs in milliseconds and always the
// same way. The pads and the face keep the same stacked-picture visibility as the window.

#include "game/Board.h"
#include "game/Engine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace korvala::test {

class FakeBoard : public Board {
public:
    FakeBoard();

    // The engine whose timer event and click handlers this board runs.
    void attach(Engine &engine) { engine_ = &engine; }

    // Board
    void setPadPictureVisible(Colour c, PadPicture p, bool visible) override;
    bool padPictureVisible(Colour c, PadPicture p) const override;
    void setFacePictureVisible(Face f, bool visible) override;
    bool facePictureVisible(Face f) const override;
    bool offPictureIsWhiteAt(Colour c, int x, int y) const override;
    void playTone(Colour c) override;
    bool isDown(Selector s) const override;
    void setDown(Selector s, bool down) override;
    void setSelectorEnabled(Selector s, bool enabled) override;
    void setResponseTimerEnabled(bool enabled) override;
    bool responseTimerEnabled() const override { return timerEnabled_; }
    void setLabelText(TextLabel l, const std::string &text) override;
    void setBestScoreText(int game, const std::string &text) override;
    void bestScoreRaised(int game) override { raisedBest.emplace_back(now_, game); }
    void notice(const Notice &n) override { notices.emplace_back(now_, n); }
    void wait(int ms) override;
    void pauseWithoutEvents(int ms) override;
    std::uint64_t seedFromClock() override { return seed_++; }
    bool closing() const override { return closing_; }

    // The virtual clock, in milliseconds since the board was made.
    std::int64_t now() const { return now_; }
    // Runs f when the clock reaches time t (inside whatever wait is then running).
    void at(std::int64_t t, std::function<void()> f);
    void after(std::int64_t ms, std::function<void()> f) { at(now_ + ms, std::move(f)); }
    // The idle event loop: handles the events that fall due in the next ms milliseconds.
    void runFor(std::int64_t ms);
    bool hasPendingEvents() const { return !events_.empty(); }

    // What a user does, at the current time. A click on a selector follows the toggle rules:
    // nothing on a disabled button, else the Down state flips and the handler runs.
    void userClick(Selector s);
    void userPress(Colour c, MouseButton b = MouseButton::Left, int x = 60, int y = 60);
    void userRelease(Colour c, MouseButton b = MouseButton::Left);
    void userTap(Colour c) { userPress(c); userRelease(c); }
    void requestClose() { closing_ = true; }

    bool selectorEnabled(Selector s) const { return enabled_[index(s)]; }
    Face face() const;
    // Off, On or Out by which pictures show; a pad whose Off and Out both show reads as Off.
    bool padLit(Colour c) const { return padPictureVisible(c, PadPicture::On); }
    const std::string &label(TextLabel l) const { return labels_.at(static_cast<int>(l)); }
    const std::string &bestScoreLabel(int game) const { return best_.at(game); }
    int timerFirings() const { return timerFirings_; }

    // Points of an Off picture that read as pure white.
    std::set<std::tuple<Colour, int, int>> whitePoints;
    // A seed for the next sequence drawing.
    void setSeed(std::uint64_t seed) { seed_ = seed; }

    struct PadEvent {
        std::int64_t t;
        Colour colour;
        bool lit;
        bool operator==(const PadEvent &) const = default;
    };
    std::vector<PadEvent> padTrace;                        // each change of a pad's On picture
    std::vector<std::pair<std::int64_t, Colour>> toneTrace; // each tone request
    std::vector<std::pair<std::int64_t, int>> raisedBest;   // each best score raised: when, game
    std::vector<std::pair<std::int64_t, Notice>> notices;  // each notice to the player: when, what
    int maxWaitDepth = 0;

private:
    static std::size_t index(Selector s) { return static_cast<std::size_t>(s); }
    static int group(Selector s);
    void runDueUntil(std::int64_t deadline);

    Engine *engine_ = nullptr;
    std::int64_t now_ = 0;
    std::uint64_t seed_ = 1;
    bool closing_ = false;
    std::array<std::array<bool, 3>, 5> pads_{};
    std::array<bool, 3> faces_{};
    std::array<bool, 8> down_{};
    std::array<bool, 8> enabled_{};
    bool timerEnabled_ = false;
    std::int64_t timerDue_ = 0;
    int timerFirings_ = 0;
    int waitDepth_ = 0;
    std::multimap<std::int64_t, std::function<void()>> events_;
    std::map<int, std::string> labels_;
    std::map<int, std::string> best_;
};

} // namespace korvala::test
