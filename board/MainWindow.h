#pragma once
// The main window: the board with its pads, face, START, the GAME and LEVEL selectors, the
// info and help icons and the hidden diagnostics. It is the engine's board and routes every
// control event to the engine's handlers.

#include "game/Board.h"
#include "game/Engine.h"
#include "audio/TonePlayer.h"
#include "settings/SettingsStore.h"

#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QLabel;

namespace korvala {

class Announcement;
class GroupedToggleButton;
class HelpWindow;
class InfoWindow;
class PictureControl;
class ResponseTimer;
class ToggleGroup;

class MainWindow : public QWidget, public Board {
    Q_OBJECT
public:
    // The settings store and the tone player may be given for tests; by default the
    // per-user store and the sound output are used.
    explicit MainWindow(std::unique_ptr<SettingsStore> store = {}, std::unique_ptr<TonePlayer> tones = {});
    ~MainWindow() override;

    // The window's own font, which its controls inherit: "MS Sans Serif" 8 pt, or its
    // installed stand-in.
    static QFont windowFont();

    Engine &engine() { return engine_; }
    // Made on first use.
    InfoWindow *infoWindow();
    HelpWindow *helpWindow();
    PictureControl *padPicture(Colour c, PadPicture p) const;
    PictureControl *facePicture(Face f) const;
    GroupedToggleButton *selector(Selector s) const;
    QLabel *label(TextLabel l) const;
    ResponseTimer *responseTimer() const { return TimerReponse; }
    QAction *testAction() const { return menutest; }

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
    bool responseTimerEnabled() const override;
    void setLabelText(TextLabel l, const std::string &text) override;
    void setBestScoreText(int game, const std::string &text) override;
    void bestScoreRaised(int game) override;
    void notice(const Notice &n) override;
    void wait(int ms) override;
    void pauseWithoutEvents(int ms) override;
    std::uint64_t seedFromClock() override;
    bool closing() const override;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void FormClose();
    void Image1Click();
    void ImagehelpClick();
    void menutestClick();
    void buildControls();
    PictureControl *addPicture(const char *name, QRect geometry, bool shown);
    void showPictures();
    void setPadPicture(Colour c, PadPicture p);
    void setFacePicture(Face f);
    QLabel *addLabel(const char *name, QPoint at, const QString &caption, bool board);
    QLabel *addBoardLabel(const char *name, QPoint at, const char *english, const QString &caption, QRect place);
    GroupedToggleButton *addSelector(Selector s, const char *name, QRect geometry, const QString &caption,
                                     ToggleGroup *group, bool down);
    void connectPad(Colour c);

    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<TonePlayer> tones_;
    Engine engine_{*this};
    bool closing_ = false;
    // A best score reached in play could not be written then: the close tries again.
    bool recordUnwritten_ = false;
    bool tonesOpening_ = false;

    // Controls, named as laid out: the game's vocabulary.
    PictureControl *ImageFond = nullptr;                     // the board's body
    std::array<std::array<PictureControl *, 3>, 5> pads_{}; // each pad's Off, On, Out pictures by colour code (1 B, 2 J, 3 V, 4 R)
    std::array<PictureControl *, 3> faces_{};               // ImageVisage, ImageVisageHa, ImageVisageHo
    QLabel *Label1 = nullptr;                                // "START" caption
    QLabel *Label2 = nullptr;                                // "LEVEL" caption
    QLabel *Label3 = nullptr;                                // "GAME" caption
    QLabel *Label4 = nullptr;                                // hidden diagnostics: the sequence
    QLabel *Label5 = nullptr;                                // hidden diagnostics: ISeq, LSeq, MaxSeq
    std::array<GroupedToggleButton *, 8> selectors_{};      // START, LEVEL 1-4, GAME 1-3, by Selector
    PictureControl *Image1 = nullptr;                        // the info icon
    PictureControl *Imagehelp = nullptr;                     // the help icon
    ResponseTimer *TimerReponse = nullptr;                   // the player's 5000 ms to give a colour; enabled while a turn runs
    QAction *menutest = nullptr;                             // hidden menu item, Ctrl+Alt+T: shows Label4 and Label5
    InfoWindow *FormInfo = nullptr;                          // the info window, made when first opened
    HelpWindow *Formhelp = nullptr;                          // the help window, made when first opened
    Announcement *announcement_ = nullptr;                   // what screen readers say of the game as it goes
};

} // namespace korvala
