#include "dialogs/InfoWindow.h"

#include <algorithm>
#include <limits>

#include "dialogs/BuildSettings.h"
#include "dialogs/ButtonPicture.h"
#include "dialogs/LabelUrl.h"
#include "dialogs/OpenAddress.h"
#include "dialogs/SecondaryWindow.h"
#include "assets/Pictures.h"

#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QShowEvent>
#include <QToolButton>

namespace korvala {

namespace {

// The maker's donation page, opened by the piggy-bank button.
const char *const DonationUrl = build::DonationUrl;

const QString Arial = QStringLiteral("Arial");

// A plain-text label placed by hand: names from the build settings are shown as they are.
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A label that sizes itself to its text at the given place inside the score panel.
QLabel *addPanelLabel(QWidget *panel, const char *name, const QString &text, const QFont &font,
                      QPoint position)
{
    QLabel *label = addLabel(panel, name, text, font);
    label->move(position);
    label->adjustSize();
    return label;
}

LabelUrl *addLink(QWidget *parent, const char *name, const char *address, const QFont &font,
                  QRect geometry)
{
    auto *link = new LabelUrl(parent);
    link->setObjectName(QLatin1String(name));
    link->setUrl(QString::fromUtf8(address));
    QFont f = font;
    f.setUnderline(true);
    link->setFont(f);
    link->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    link->setGeometry(geometry);
    return link;
}

// The window's texts' translation context.
struct InfoTexts
{
    Q_DECLARE_TR_FUNCTIONS(Info)
};

// A label too wide for the room it has is drawn a pixel smaller at a time, down to 8 pixels.
void shrinkToWidth(QLabel *label, int room)
{
    QFont f = label->font();
    while (label->sizeHint().width() > room && f.pixelSize() > 8) {
        f.setPixelSize(f.pixelSize() - 1);
        label->setFont(f);
    }
}

// The maker's texts are settings of the build and may be longer than their laid-out boxes: a
// centred label whose text does not fit grows evenly about its centre, within the window.
void fitCentredText(QLabel *label, int windowWidth)
{
    shrinkToWidth(label, windowWidth - 8);
    const int needed = label->sizeHint().width();
    if (needed <= label->width())
        return;
    const int width = std::min(needed, windowWidth - 8);
    const int left = std::clamp(label->geometry().center().x() - width / 2, 4, windowWidth - 4 - width);
    label->setGeometry(left, label->y(), width, label->height());
}

// A single border: a line of one pixel in the window-frame colour around the client area.
class SingleBorder : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QColor(0, 0, 0));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

InfoWindow::InfoWindow(BestScores bestScores, QWidget *parent)
    : QWidget(parent)
    , bestScores_(std::move(bestScores))
{
    setObjectName(QStringLiteral("FormInfo"));
    setUpSecondaryWindow(this, QSize(304, 397), QPoint(553, 106), QStringLiteral(":/assets/icon-info.png"),
                         [](qreal r) { return Pictures::instance().iconInfoAt(r); });
    // On a screen of another device pixel ratio the pictures are drawn for it (Pictures).
    const qreal ratio = devicePixelRatioF();

    // Created in the order they stack: later controls lie above earlier ones.
    const QFont title = pixelFont(Arial, 15, true);
    label1_ = addLabel(this, "Label1", QStringLiteral("     KORVALA"), title);
    label1_->setGeometry(64, 88, 201, 17);
    label1_->setAutoFillBackground(true);

    QLabel *label2 = addLabel(this, "Label2", InfoTexts::tr("by %1", "the author credit: the author's name").arg(QString::fromUtf8(build::Author)),
                              title);
    label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label2->setGeometry(32, 120, 225, 17);

    auto *image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image1->setGeometry(24, 80, 32, 32);
    const QImage programIcon(QStringLiteral(":/assets/icon-program.png"));
    if (!programIcon.isNull())
        image1->setPixmap(QPixmap::fromImage(ratio == 1.0 ? programIcon : Pictures::instance().iconProgramAt(ratio)));

    QLabel *label3 = addLabel(this, "Label3",
                              InfoTexts::tr("%1 Group : Zendrik Software", "the group's heading: the hosting service's name")
                                  .arg(QString::fromUtf8(build::GroupService)),
                              title);
    label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label3->setGeometry(40, 184, 225, 17);

    labelUrl2_ = addLink(this, "LabelUrl2", build::GroupUrl, pixelFont(Arial, 11),
                         QRect(32, 216, 241, 14));
    labelUrl2_->setAutoFillBackground(true);

    speedButton1_ = new PictureButton(this);
    speedButton1_->setObjectName(QStringLiteral("SpeedButton1"));
    speedButton1_->setGeometry(32, 248, 100, 113);
    speedButton1_->setCursor(Qt::PointingHandCursor);
    speedButton1_->setFocusPolicy(Qt::NoFocus);
    // At another device pixel ratio the picture drawn for it, at the same logical size.
    const QImage donation(QStringLiteral(":/assets/donation.png"));
    speedButton1_->setPicture(ratio == 1.0 || donation.isNull() ? donation : Pictures::instance().donationAt(ratio));
    connect(speedButton1_, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    labelUrl3_ = addLink(this, "LabelUrl3", build::WebUrl, title, QRect(80, 152, 131, 18));
    for (QLabel *centred : {label2, label3, static_cast<QLabel *>(labelUrl2_), static_cast<QLabel *>(labelUrl3_)})
        fitCentredText(centred, width());

    auto *panel1 = new QLabel(QStringLiteral("Zendrik"), this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel1->setLineWidth(2);
    panel1->setAlignment(Qt::AlignCenter);
    panel1->setFont(pixelFont(QStringLiteral("Arial Black"), 53, true, true));
    setTextColour(panel1, QColor(128, 128, 128));
    panel1->setAutoFillBackground(true);
    panel1->setGeometry(24, 8, 257, 65);

    // Panel2's single border is a line around its client area; its lowered bevel and its
    // labels lie in that client area, placed as laid out.
    auto *panel2 = new SingleBorder(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setGeometry(136, 248, 145, 113);
    auto *scores = new QFrame(panel2);
    scores->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    scores->setLineWidth(2);
    QPalette moneyGreen = scores->palette();
    moneyGreen.setColor(QPalette::Window, QColor(192, 220, 192));
    scores->setPalette(moneyGreen);
    scores->setAutoFillBackground(true);
    scores->setGeometry(panel2->rect().adjusted(1, 1, -1, -1));

    const QFont heading = pixelFont(Arial, 12, true, false, true);
    scoresHeading_ = addPanelLabel(scores, "Label4", InfoTexts::tr("Best scores"), heading, QPoint(32, 8));
    const char *const headingNames[] = {"Label5", "Label6", "Label7"};
    const QFont score = pixelFont(Arial, 12, true);
    const char *const scoreNames[] = {"LabelBestG1", "LabelBestG2", "LabelBestG3"};
    for (int game = 0; game < 3; ++game) {
        gameHeadings_[static_cast<std::size_t>(game)] =
            addPanelLabel(scores, headingNames[game], InfoTexts::tr("Game %1 :", "a game's best score follows").arg(game + 1),
                          heading, QPoint(8, 32 + 24 * game));
        QLabel *label = addPanelLabel(scores, scoreNames[game], bestScoreText(0), score,
                                      QPoint(64, 32 + 24 * game));
        setTextColour(label, Qt::black);
        labelBest_[static_cast<std::size_t>(game)] = label;
    }
    // A language written right to left runs the window's texts so, aligned to the right.
    if (const Qt::LayoutDirection direction = dialogsDirection(); direction == Qt::RightToLeft)
        setLayoutDirection(direction);
    placeScores();
}

// The score panel as laid out: "Best scores" at 32, each game's heading at 8 and its score at
// 64. A longer word in another language moves the score on past it, and a row still too long
// for the panel is drawn smaller; right to left, the panel reads from its right edge.
void InfoWindow::placeScores()
{
    const int room = scoresHeading_->parentWidget()->width() - 8;
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    auto place = [&](QLabel *label, int x, int y) {
        label->adjustSize();
        label->move(mirrored ? room + 8 - x - label->width() : x, y);
    };
    scoresHeading_->adjustSize();
    shrinkToWidth(scoresHeading_, room);
    const int headingWidth = scoresHeading_->sizeHint().width();
    place(scoresHeading_, 32 + headingWidth <= room + 4 ? 32 : (room + 8 - headingWidth) / 2, 8);
    for (std::size_t game = 0; game < 3; ++game) {
        QLabel *heading = gameHeadings_[game];
        QLabel *score = labelBest_[game];
        auto scoreAt = [&] { return std::max(64, 8 + heading->sizeHint().width() + 4); };
        QFont headingFont = heading->font();
        QFont scoreFont = score->font();
        while (scoreAt() + score->sizeHint().width() > room + 4 && scoreFont.pixelSize() > 8) {
            headingFont.setPixelSize(headingFont.pixelSize() - 1);
            scoreFont.setPixelSize(scoreFont.pixelSize() - 1);
            heading->setFont(headingFont);
            score->setFont(scoreFont);
        }
        const int y = 32 + 24 * static_cast<int>(game);
        place(heading, 8, y);
        place(score, scoreAt(), y);
    }
}

void InfoWindow::openFrom(const QString &mainCaption)
{
    label1_->setText(mainCaption);
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

QLabel *InfoWindow::bestScoreLabel(int game) const
{
    if (game < 1 || game > 3)
        return nullptr;
    return labelBest_[static_cast<std::size_t>(game - 1)];
}

void InfoWindow::setBestScoreText(int game, const QString &text)
{
    if (QLabel *label = bestScoreLabel(game)) {
        label->setText(text);
        label->adjustSize();
        placeScores();
    }
}

QString InfoWindow::bestScoreText(int score)
{
    // In English "N colors" for every N, "1 colors" included; other languages have their forms.
    // The toolkit counts from 0 up: a negative score (a record edited by hand) takes the forms
    // of its size and keeps its sign.
    const int size = score < 0 ? (score == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -score)
                               : score;
    QString text = InfoTexts::tr("%n colors", "a best score: the number of colours repeated", size);
    if (score < 0)
        text.replace(QString::number(size), QString::number(score));
    return text;
}

void InfoWindow::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the desktop (a restore from the task bar); only the
    // program showing a hidden window counts as opening it.
    if (!event->spontaneous())
        FormShow();
    QWidget::showEvent(event);
}

void InfoWindow::FormShow()
{
    if (!bestScores_)
        return;
    const std::array<int, 3> best = bestScores_();
    for (int game = 1; game <= 3; ++game)
        setBestScoreText(game, bestScoreText(best[static_cast<std::size_t>(game - 1)]));
}

void InfoWindow::SpeedButton1Click()
{
    openAddress(QString::fromUtf8(DonationUrl));
}

} // namespace korvala
