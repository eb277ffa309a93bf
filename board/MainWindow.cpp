#include "board/MainWindow.h"

#include "board/ControlTexts.h"
#include "toolkit/AccessibleControls.h"
#include "toolkit/Announcement.h"
#include "toolkit/GroupedToggleButton.h"
#include "toolkit/PictureControl.h"
#include "toolkit/PictureStack.h"
#include "assets/Pictures.h"
#include "toolkit/PointerCapture.h"
#include "toolkit/PressKeys.h"
#include "toolkit/ResponseTimer.h"
#include "toolkit/ToggleGroup.h"
#include "audio/TonePlayer.h"
#include "toolkit/Wait.h"
#include "toolkit/WindowKeys.h"
#include "settings/SettingsRecord.h"
#include "settings/SettingsStore.h"
#include "toolkit/Fonts.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/InfoWindow.h"
#include "dialogs/SecondaryWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace korvala {

namespace {

constexpr QSize kClientSize{344, 474};
constexpr QPoint kPosition{199, 107};

// Pad controls by colour code: left, top of the 125 x 125 control.
constexpr std::array<QPoint, 5> kPadAt{QPoint{}, {173, 30}, {173, 167}, {36, 167}, {36, 30}};

// The pads' keys by colour code: the colour's initial in English, and the pad's corner of the
// numeric keypad with Num Lock on and off. A key presses its pad where a click in the middle
// of the pad's colour would.
struct PadKey {
    char letter;
    int keypadOn;
    int keypadOff;
};
constexpr std::array<PadKey, 5> kPadKeys{PadKey{}, {'b', Qt::Key_9, Qt::Key_PageUp}, {'y', Qt::Key_3, Qt::Key_PageDown},
                                         {'g', Qt::Key_1, Qt::Key_End}, {'r', Qt::Key_7, Qt::Key_Home}};
constexpr QPoint kKeyPressPoint{60, 60};

std::optional<MouseButton> padButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::MiddleButton: return MouseButton::Middle;
    case Qt::RightButton: return MouseButton::Right;
    default: return std::nullopt; // the pads know only these three buttons
    }
}

std::unique_ptr<TonePlayer> makeTonePlayer()
{
    const Pictures &pic = Pictures::instance();
    return std::make_unique<TonePlayer>(
        std::array<QByteArray, 4>{pic.clipSamples(1), pic.clipSamples(2), pic.clipSamples(3), pic.clipSamples(4)},
        TonePlayer::Settings{}, TonePlayer::Opening::WhenAsked);
}

std::size_t at(PadPicture p) { return static_cast<std::size_t>(p); }
std::size_t at(Face f) { return static_cast<std::size_t>(f); }
std::size_t at(Selector s) { return static_cast<std::size_t>(s); }

} // namespace

MainWindow::MainWindow(std::unique_ptr<SettingsStore> store, std::unique_ptr<TonePlayer> tones)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      store_(store ? std::move(store) : std::make_unique<UserSettingsStore>()),
      tones_(std::move(tones))
{
    setObjectName("Form1");
    setWindowTitle("KORVALA V1.1");
    setFixedSize(kClientSize);
    // The window as a whole, frame included, opens at this place, as a window manager places
    // windows (a client-area position would put the title bar above it).
    move(kPosition);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(windowFont());

    // A press on a pad keeps the pointer until its release, wherever that happens.
    PointerCapture::install();
    // Screen readers see the controls, each pad and the face once, not the pictures.
    AccessibleControls::install();
    AccessibleControls::showAsPanel(this);
    buildControls();
    showPictures();
    if (!tones_)
        tones_ = makeTonePlayer();
    FormCreate();
}

QFont MainWindow::windowFont()
{
    QFont font(installedFamily(QStringLiteral("MS Sans Serif")));
    font.setPointSize(8);
    return font;
}

// The secondary windows stay hidden until their icon is clicked, so they are made then,
// not before the board's first frame. The info window reads the best scores each time
// it comes up, so nothing it shows is lost meanwhile.
InfoWindow *MainWindow::infoWindow()
{
    if (!FormInfo)
        FormInfo = new InfoWindow([this] {
            const GameState &s = engine_.state();
            return std::array<int, 3>{s.BestG1, s.BestG2, s.BestG3};
        });
    return FormInfo;
}

HelpWindow *MainWindow::helpWindow()
{
    if (!Formhelp)
        Formhelp = new HelpWindow();
    return Formhelp;
}

MainWindow::~MainWindow()
{
    delete FormInfo;
    delete Formhelp;
}

PictureControl *MainWindow::addPicture(const char *name, QRect geometry, bool shown)
{
    auto *p = new PictureControl(this);
    p->setObjectName(name);
    p->setGeometry(geometry);
    p->setVisible(shown);
    return p;
}

QLabel *MainWindow::addLabel(const char *name, QPoint pos, const QString &caption, bool board)
{
    auto *l = new QLabel(caption, this);
    l->setObjectName(name);
    l->move(pos);
    if (board) { // white on the black handle
        // Bold 8 pt with a sans-serif hint, as the selectors' captions: where "Arial" and "MS
        // Sans Serif" have the same stand-in, all the board's captions are one font.
        QFont f(installedFamily(QStringLiteral("Arial")), 8, QFont::Bold);
        f.setStyleHint(QFont::SansSerif);
        l->setFont(f);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(pal);
    }
    l->setAutoFillBackground(true);
    // A label without a caption is sized when it gets one (setLabelText), not before the
    // first frame, which never shows it.
    if (!caption.isEmpty())
        l->adjustSize();
    return l;
}

// A label in the player's language keeps to its place on the black handle: centred where the
// English word stands, in a smaller size where the word is wider or taller than the place, so
// that it never covers a selector or its neighbour. The English word is placed as it always was.
QLabel *MainWindow::addBoardLabel(const char *name, QPoint pos, const char *english, const QString &caption,
                                  QRect place)
{
    QLabel *l = addLabel(name, pos, QString::fromLatin1(english), true);
    if (caption == QLatin1String(english))
        return l;
    const int centre = l->x() + l->width() / 2;
    l->setText(caption);
    QFont f = l->font();
    QSize size = l->sizeHint();
    while ((size.width() > place.width() || size.height() > place.height()) && f.pointSizeF() > 5.0) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        l->setFont(f);
        size = l->sizeHint();
    }
    size = size.boundedTo(place.size());
    const int left = std::clamp(centre - size.width() / 2, place.left(), place.left() + place.width() - size.width());
    l->setGeometry(left, pos.y(), size.width(), size.height());
    return l;
}

GroupedToggleButton *MainWindow::addSelector(Selector s, const char *name, QRect geometry, const QString &caption,
                                             ToggleGroup *group, bool down)
{
    auto *b = new GroupedToggleButton(caption, this);
    b->setObjectName(name);
    b->setGeometry(geometry);
    group->addButton(b);
    b->setDown(down);
    selectors_[at(s)] = b;
    b->setToolTip(texts::selectorToolTip(s));
    b->setAccessibleName(texts::selectorName(s));
    b->setAccessibleDescription(texts::selectorDescription(s));
    // Check boxes, whose state screen readers say: START checked while a game runs, a game
    // and a level while chosen.
    b->setAccessibleRole(QAccessible::CheckBox);
    connect(b, &GroupedToggleButton::clicked, this, [this, s] { engine_.clickByCode(s); });
    return b;
}

void MainWindow::buildControls()
{
    auto pad = [&](Colour c, PadPicture p, const char *name, bool shown) {
        pads_[static_cast<std::size_t>(c)][at(p)] =
            addPicture(name, QRect(kPadAt[static_cast<std::size_t>(c)], QSize(125, 125)), shown);
    };
    auto face = [&](Face f, const char *name, bool shown) {
        faces_[at(f)] = addPicture(name, QRect(149, 143, 34, 34), shown);
        faces_[at(f)]->setProportional(true);
    };

    // Created bottom to top: later controls lie above earlier ones and take the pointer.
    ImageFond = addPicture("ImageFond", QRect(16, 8, 305, 441), true);
    pad(2, PadPicture::Out, "ImageJOUT", false);
    pad(2, PadPicture::Off, "ImageJoff", true);
    pad(2, PadPicture::On, "ImageJOn", false);
    pad(3, PadPicture::Out, "ImageVOUT", false);
    pad(1, PadPicture::Out, "ImageBOUT", false);
    pad(4, PadPicture::Out, "ImageROUT", false);
    face(Face::Sad, "ImageVisageHo", false);
    pad(1, PadPicture::Off, "ImageBOff", true);
    pad(4, PadPicture::Off, "ImageROff", true);
    pad(3, PadPicture::Off, "ImageVOff", true);
    pad(1, PadPicture::On, "ImageBOn", false);
    pad(3, PadPicture::On, "ImageVOn", false);
    pad(4, PadPicture::On, "ImageROn", false);
    face(Face::Neutral, "ImageVisage", true);
    face(Face::Happy, "ImageVisageHa", false);

    auto *startGroup = new ToggleGroup(this);
    auto *levelGroup = new ToggleGroup(this);
    auto *gameGroup = new ToggleGroup(this);
    Label1 = addBoardLabel("Label1", {148, 312}, "START", texts::startLabel(), {88, 312, 154, 16});
    addSelector(Selector::Start, "SpeedbuttonStart", QRect(156, 328, 21, 21), QString(), startGroup, false);
    Label2 = addBoardLabel("Label2", {192, 360}, "LEVEL", texts::levelLabel(), {160, 360, 82, 16});
    addSelector(Selector::L1, "SpeedButtonL1", QRect(176, 376, 16, 16), "1", levelGroup, true);
    addSelector(Selector::L2, "SpeedButtonL2", QRect(192, 376, 16, 16), "2", levelGroup, false);
    addSelector(Selector::L3, "SpeedButtonL3", QRect(208, 376, 16, 16), "3", levelGroup, false);
    addSelector(Selector::L4, "SpeedButtonL4", QRect(224, 376, 16, 16), "4", levelGroup, false);
    Image1 = addPicture("Image1", QRect(277, 392, 32, 32), true);
    Image1->setToolTip(texts::infoToolTip());
    Label3 = addBoardLabel("Label3", {104, 360}, "GAME", texts::gameLabel(), {88, 360, 72, 16});
    addSelector(Selector::G1, "SpeedButtonG1", QRect(96, 376, 16, 16), "1", gameGroup, true);
    addSelector(Selector::G2, "SpeedButtonG2", QRect(112, 376, 16, 16), "2", gameGroup, false);
    addSelector(Selector::G3, "SpeedButtonG3", QRect(128, 376, 16, 16), "3", gameGroup, false);
    Imagehelp = addPicture("Imagehelp", QRect(29, 392, 32, 32), true);
    Imagehelp->setToolTip(texts::helpToolTip());
    Label4 = addLabel("Label4", {8, 442}, QString(), false);
    Label4->hide();
    Label5 = addLabel("Label5", {8, 456}, QString(), false);
    Label5->hide();

    auto *padKeys = new PressKeys(this);
    for (Colour c = 1; c <= 4; ++c) {
        connectPad(c);
        const PadKey &k = kPadKeys[static_cast<std::size_t>(c)];
        const auto &pictures = pads_[static_cast<std::size_t>(c)];
        for (PictureControl *picture : pictures) {
            picture->setToolTip(texts::padToolTip(c, QLatin1Char(k.letter), k.keypadOn));
            picture->setAccessibleName(texts::padName(c));
            picture->setAccessibleDescription(texts::padDescription(QLatin1Char(k.letter)));
        }
        new PictureStack(QAccessible::Button, {pictures.begin(), pictures.end()});
        padKeys->addControl(padPicture(c, PadPicture::Off), kKeyPressPoint, QLatin1Char(k.letter),
                            {k.keypadOn, k.keypadOff});
    }
    for (Face f : {Face::Neutral, Face::Happy, Face::Sad})
        faces_[at(f)]->setAccessibleName(texts::faceName(f));
    new PictureStack(QAccessible::Graphic, {faces_.begin(), faces_.end()});
    connect(Image1, &PictureControl::clicked, this, &MainWindow::Image1Click);
    connect(Imagehelp, &PictureControl::clicked, this, &MainWindow::ImagehelpClick);
    Image1->setAccessibleRole(QAccessible::Button);
    Image1->setAccessibleName(texts::infoName());
    Image1->setAccessibleDescription(texts::infoDescription());
    Imagehelp->setAccessibleRole(QAccessible::Button);
    Imagehelp->setAccessibleName(texts::helpName());
    Imagehelp->setAccessibleDescription(texts::helpDescription());
    announcement_ = new Announcement(this);

    // The keyboard focus goes round the controls as a player reads the board: START, the games,
    // the levels, then the two icons, left to right.
    Imagehelp->setFocusPolicy(Qt::TabFocus);
    Image1->setFocusPolicy(Qt::TabFocus);
    const std::array<QWidget *, 10> tabOrder{selector(Selector::Start), selector(Selector::G1), selector(Selector::G2),
                                             selector(Selector::G3),    selector(Selector::L1), selector(Selector::L2),
                                             selector(Selector::L3),    selector(Selector::L4), Imagehelp, Image1};
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Return and the keypad's Enter click START from anywhere in the window; F1 opens the help.
    auto *windowKeys = new WindowKeys(this);
    for (int key : {Qt::Key_Return, Qt::Key_Enter})
        windowKeys->add(key, [this] { selector(Selector::Start)->clickByUser(); });
    windowKeys->add(Qt::Key_F1, [this] { ImagehelpClick(); });

    TimerReponse = new ResponseTimer(this);
    TimerReponse->setInterval(5000);
    connect(TimerReponse, &ResponseTimer::timeout, this, [this] { engine_.TimerReponseTimer(); });

    // The one menu item is never shown; its shortcut still answers while the window is active.
    menutest = new QAction("test", this);
    menutest->setObjectName("menutest");
    menutest->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T));
    menutest->setShortcutContext(Qt::WindowShortcut);
    addAction(menutest);
    connect(menutest, &QAction::triggered, this, &MainWindow::menutestClick);
}

// The pictures shown when the board opens. The lit and cut-out pads and the happy and sad
// faces are hidden then: each gets its picture the first time it is shown.
void MainWindow::showPictures()
{
    const Pictures &pic = Pictures::instance();
    ImageFond->setPicture(pic.board(), [&pic](qreal r) { return pic.boardAt(r); });
    for (Colour c = 1; c <= 4; ++c)
        setPadPicture(c, PadPicture::Off);
    setFacePicture(Face::Neutral);
    Image1->setPicture(pic.iconInfo(), [&pic](qreal r) { return pic.iconInfoAt(r); });
    Imagehelp->setPicture(pic.iconHelp(), [&pic](qreal r) { return pic.iconHelpAt(r); });
    selectors_[at(Selector::Start)]->setGlyphStrip(pic.startGlyphs(), [&pic](qreal r) { return pic.startGlyphsAt(r); });
}

void MainWindow::setPadPicture(Colour c, PadPicture p)
{
    const Pictures &pic = Pictures::instance();
    padPicture(c, p)->setPicture(pic.pad(c, p), [&pic, c, p](qreal r) { return pic.padAt(c, p, r); });
}

void MainWindow::setFacePicture(Face f)
{
    const Pictures &pic = Pictures::instance();
    faces_[at(f)]->setPicture(pic.face(f), [&pic, f](qreal r) { return pic.faceAt(f, r); });
}

void MainWindow::connectPad(Colour c)
{
    PictureControl *off = pads_[static_cast<std::size_t>(c)][at(PadPicture::Off)];
    connect(off, &PictureControl::pressed, this, [this, c](Qt::MouseButton b, QPoint p) {
        if (auto button = padButton(b))
            engine_.PressPad(c, *button, p.x(), p.y(), PressSource::Player);
    });
    connect(off, &PictureControl::released, this, [this, c](Qt::MouseButton b, QPoint) {
        if (auto button = padButton(b))
            engine_.ReleasePad(c, *button, PressSource::Player);
    });
}

// ---- window events ----------------------------------------------------------------------

void MainWindow::FormCreate()
{
    // Qt composes every widget off screen and copies the window in one step, so the board
    // never flickers while pictures are switched; nothing more to switch on here.
}

bool MainWindow::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(e);
}

void MainWindow::FormActivate() { loadSettings(engine_, *store_); }

void MainWindow::closeEvent(QCloseEvent *e)
{
    if (closing_) {
        e->accept();
        return;
    }
    FormClose();
    closing_ = true;
    // Routines still running inside a wait unwind at once; the secondary windows go too.
    abandonWaits();
    if (TimerReponse)
        TimerReponse->setEnabled(false);
    if (FormInfo)
        FormInfo->hide();
    if (Formhelp)
        Formhelp->hide();
    e->accept();
    QCoreApplication::quit();
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The sound output is opened once the first frame is done: loading the sound system
    // takes as long as building the board, and nothing can ask for a tone before it shows.
    // The window manager's icon, drawn at each of its sizes, is not needed for that frame either.
    if (!tonesOpening_) {
        tonesOpening_ = true;
        QTimer::singleShot(0, this, [this] {
            tones_->open();
            setWindowIcon(Pictures::windowIcon());
            // The other pictures of the board, for a screen of another ratio: ready before
            // a pad first lights up.
            if (const qreal ratio = devicePixelRatioF(); ratio != 1.0)
                Pictures::instance().drawAhead(ratio, Pictures::Ahead::Board);
        });
    }
}

void MainWindow::FormClose()
{
    // A record never read (the window closed before its first activation) is left as it is,
    // unless a best score of this run still waits to be written.
    if (!engine_.state().SettingsLoaded && !recordUnwritten_)
        return;
    try {
        saveSettings(engine_, *store_);
    } catch (const SettingsWriteError &error) {
        QMessageBox::critical(this, QString::fromLatin1(kProgramTitle), QString::fromUtf8(error.what()) + ".");
    }
}

void MainWindow::bestScoreRaised(int)
{
    // Kept at once, so that a program killed or a session lost later keeps it. A store that
    // refuses it now says nothing: the close tries again, and shows the error if it must.
    try {
        saveSettings(engine_, *store_);
        recordUnwritten_ = false;
    } catch (const SettingsWriteError &) {
        recordUnwritten_ = true;
    }
}

void MainWindow::Image1Click() { infoWindow()->openFrom(windowTitle()); }

void MainWindow::ImagehelpClick() { helpWindow()->open(); }

void MainWindow::menutestClick()
{
    Label4->show();
    Label5->show();
}

// ---- the engine's board -------------------------------------------------------------------

PictureControl *MainWindow::padPicture(Colour c, PadPicture p) const
{
    return isPadColour(c) ? pads_[static_cast<std::size_t>(c)][at(p)] : nullptr;
}

PictureControl *MainWindow::facePicture(Face f) const { return faces_[at(f)]; }
GroupedToggleButton *MainWindow::selector(Selector s) const { return selectors_[at(s)]; }
QLabel *MainWindow::label(TextLabel l) const { return l == TextLabel::Sequence ? Label4 : Label5; }

void MainWindow::setPadPictureVisible(Colour c, PadPicture p, bool visible)
{
    PictureControl *pic = padPicture(c, p);
    if (!pic)
        return;
    if (visible && pic->picture().isNull())
        setPadPicture(c, p);
    pic->setVisible(visible);
}

bool MainWindow::padPictureVisible(Colour c, PadPicture p) const
{
    const PictureControl *pic = padPicture(c, p);
    return pic && !pic->isHidden();
}

void MainWindow::setFacePictureVisible(Face f, bool visible)
{
    PictureControl *pic = faces_[at(f)];
    if (visible && pic->picture().isNull())
        setFacePicture(f);
    pic->setVisible(visible);
}
bool MainWindow::facePictureVisible(Face f) const { return !faces_[at(f)]->isHidden(); }

bool MainWindow::offPictureIsWhiteAt(Colour c, int x, int y) const
{
    const PictureControl *off = padPicture(c, PadPicture::Off);
    const std::optional<QRgb> px = off ? off->pixel(x, y) : std::nullopt;
    return px && (*px & 0xFFFFFFu) == 0xFFFFFFu;
}

void MainWindow::playTone(Colour c) { tones_->play(c); }

bool MainWindow::isDown(Selector s) const { return selectors_[at(s)]->isDown(); }
void MainWindow::setDown(Selector s, bool down) { selectors_[at(s)]->setDown(down); }
void MainWindow::setSelectorEnabled(Selector s, bool enabled) { selectors_[at(s)]->setEnabled(enabled); }

void MainWindow::setResponseTimerEnabled(bool enabled) { TimerReponse->setEnabled(enabled); }
bool MainWindow::responseTimerEnabled() const { return TimerReponse->isEnabled(); }

void MainWindow::setLabelText(TextLabel l, const std::string &text)
{
    QLabel *target = label(l);
    target->setText(QString::fromStdString(text));
    target->adjustSize();
}

void MainWindow::setBestScoreText(int game, const std::string &text)
{
    // A window not made yet reads the scores when it first comes up. The engine's words are
    // English ("13 colors"): the window says its number in the player's language.
    if (!FormInfo)
        return;
    const QString english = QString::fromStdString(text);
    bool isScore = false;
    const int score = english.section(QLatin1Char(' '), 0, 0).toInt(&isScore);
    FormInfo->setBestScoreText(game, isScore ? InfoWindow::bestScoreText(score) : english);
}

void MainWindow::notice(const Notice &n) { announcement_->say(texts::noticeText(n)); }

void MainWindow::wait(int ms) { Wait(ms); }
void MainWindow::pauseWithoutEvents(int ms) { korvala::pauseWithoutEvents(ms); }

std::uint64_t MainWindow::seedFromClock()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

bool MainWindow::closing() const { return closing_ || waitsAbandoned(); }

} // namespace korvala
