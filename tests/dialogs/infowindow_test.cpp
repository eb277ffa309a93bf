// The info window: its layout, the scores it shows when it comes up, and what it opens.
#include "UrlRecorder.h"

#include "dialogs/BuildSettings.h"
#include "dialogs/ButtonPicture.h"
#include "dialogs/InfoWindow.h"
#include "dialogs/LabelUrl.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// Positions and addresses in failure messages.
inline void PrintTo(const QPoint &p, std::ostream *os)
{
    *os << "(" << p.x() << "," << p.y() << ")";
}
// This overload and the one for QPoint sit in the global namespace, beside the Qt types they
// print. GoogleTest finds PrintTo by argument-dependent lookup, which searches the namespace of
// the printed type, so inside korvala they would not be found.
inline void PrintTo(const QUrl &url, std::ostream *os)
{
    *os << url.toString().toStdString();
}

namespace korvala {
namespace {

// Members are built in the order they are declared, so the scores, the read counter and the
// recorder exist before the window, whose score source reaches back into the fixture through this.
// They are destroyed after it too, so the window can't outlive what its callback uses.
class InfoWindowTest : public ::testing::Test
{
protected:
    // The score source counts its calls in scoreReads, which lets a test tell a label that was
    // refreshed from one that merely kept its text. It returns the array by value, so a test
    // changes what the next reading shows by assigning to scores.
    InfoWindowTest()
        : window([this] {
            ++scoreReads;
            return scores;
        })
    {
    }

    // Games are numbered from 1 to 3. The labels are dereferenced unchecked, which holds for this
    // range, whereas bestScoreLabel() gives null for 0 and 4.
    QStringList scoreTexts() const
    {
        QStringList texts;
        for (int game = 1; game <= 3; ++game)
            texts.append(window.bestScoreLabel(game)->text());
        return texts;
    }

    // Waits until the window is on screen, because clickAt() and the key tests send events to its
    // native window. A failed ASSERT returns from this helper, not from the test that called it.
    void openAndWait(const QString &caption = "KORVALA V1.1")
    {
        window.openFrom(caption);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The click goes to the native window at the control's centre in window coordinates, so Qt
    // itself has to find the widget under the mouse. windowHandle() is null until the native
    // window exists, so openAndWait() has to run first.
    void clickAt(QWidget *control)
    {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          control->mapTo(&window, control->rect().center()));
    }

    std::array<int, 3> scores{0, 0, 0};
    int scoreReads = 0;
    test::UrlRecorder recorder{test::interceptedSchemes()};
    InfoWindow window;
};

TEST_F(InfoWindowTest, IsAFixedKorvalaWindowWithoutMaximiseAtItsPlace)
{
    EXPECT_EQ(window.windowTitle(), "Korvala");
    EXPECT_EQ(window.size(), QSize(304, 397));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.pos(), QPoint(553, 106));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // Without this attribute, a window closed as the last visible one doesn't make the application
    // quit.
    EXPECT_FALSE(window.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(InfoWindowTest, HiddenWindowHoldsItsLaidOutTexts)
{
    EXPECT_EQ(window.titleLabel()->text(), "     KORVALA");
    EXPECT_EQ(window.findChild<QLabel *>("Label2")->text(),
              QStringLiteral("by ") + QString::fromUtf8(build::Author));
    EXPECT_EQ(window.findChild<QLabel *>("Label3")->text(),
              QString::fromUtf8(build::GroupService) + " Group : Zendrik Software");
    EXPECT_EQ(window.groupLink()->Url(), QString::fromUtf8(build::GroupUrl));
    EXPECT_EQ(window.groupLink()->text(), QString::fromUtf8(build::GroupUrl));
    EXPECT_EQ(window.webLink()->Url(), QString::fromUtf8(build::WebUrl));
    EXPECT_EQ(window.findChild<QLabel *>("Panel1")->text(), "Zendrik");
    EXPECT_EQ(scoreTexts(), QStringList({"0 colors", "0 colors", "0 colors"}));
    // The zeros above are laid-out texts: building the window must not ask for the scores, which
    // happens on opening.
    EXPECT_EQ(scoreReads, 0);
}

TEST_F(InfoWindowTest, ControlsSitWhereTheyAreLaidOut)
{
    // Each entry pairs an object name with the geometry expected relative to the control's parent.
    // A renamed control fails at the null check, before it is dereferenced.
    const struct
    {
        const char *name;
        QRect geometry;
    } placed[] = {
        {"Label1", {64, 88, 201, 17}},       {"Label2", {32, 120, 225, 17}},
        {"Image1", {24, 80, 32, 32}},        {"Label3", {40, 184, 225, 17}},
        {"LabelUrl2", {32, 216, 241, 14}},   {"SpeedButton1", {32, 248, 100, 113}},
        {"LabelUrl3", {80, 152, 131, 18}},   {"Panel1", {24, 8, 257, 65}},
        {"Panel2", {136, 248, 145, 113}},
    };
    // The centred texts come from the build settings: a box too narrow for its text grows
    // evenly about its laid-out centre, staying inside the window.
    const QStringList centred{"Label2", "Label3", "LabelUrl2", "LabelUrl3"};
    for (const auto &p : placed) {
        auto *control = window.findChild<QWidget *>(p.name);
        ASSERT_NE(control, nullptr) << p.name;
        if (!centred.contains(p.name)) {
            EXPECT_EQ(control->geometry(), p.geometry) << p.name;
            continue;
        }
        const QRect g = control->geometry();
        EXPECT_EQ(g.top(), p.geometry.top()) << p.name;
        EXPECT_EQ(g.height(), p.geometry.height()) << p.name;
        EXPECT_GE(g.width(), p.geometry.width()) << p.name;
        // A box may be narrower than its text once it has reached the widest size allowed, the
        // window's width less 4 pixels on each side: 304 - 8 = 296.
        EXPECT_TRUE(control->sizeHint().width() <= g.width() || g.width() == window.width() - 8)
            << p.name << " fits its text";
        // One pixel of drift is allowed because QRect::center() rounds. Label2 spans columns 32 to
        // 256 with its centre at 144; grown by one pixel to 31 to 256, it reports 143. A box
        // stopped by a margin may lose its centre: its left is then 4, or its right is 299, since
        // QRect::right() is the last column inside.
        EXPECT_TRUE(std::abs(g.center().x() - p.geometry.center().x()) <= 1 || g.left() == 4
                    || g.right() == window.width() - 5)
            << p.name << " keeps its centre";
        EXPECT_TRUE(window.rect().contains(g)) << p.name;
    }
    // The score panel's labels sit at their places in its client area, inside its border.
    auto *panel2 = window.findChild<QWidget *>("Panel2");
    // The listed places don't count the one-pixel border, so Label4 at (32, 8) is expected at (33,
    // 9) in Panel2.
    const QPoint client(1, 1);
    const std::pair<const char *, QPoint> inPanel[] = {
        {"Label4", {32, 8}},       {"Label5", {8, 32}},       {"Label6", {8, 56}},
        {"Label7", {8, 80}},       {"LabelBestG1", {64, 32}}, {"LabelBestG2", {64, 56}},
        {"LabelBestG3", {64, 80}},
    };
    // findChild() searches all levels and mapTo() adds up the offsets of the widgets in between,
    // so the check doesn't depend on how deeply the labels are nested in Panel2.
    for (const auto &[name, at] : inPanel) {
        auto *label = panel2->findChild<QLabel *>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->mapTo(panel2, QPoint(0, 0)), client + at) << name;
    }
    for (int game = 1; game <= 3; ++game) {
        QLabel *label = window.bestScoreLabel(game);
        EXPECT_EQ(label->objectName(), QString("LabelBestG%1").arg(game));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    // 0 and 4 are the numbers just outside the range of games, and both must give null rather than
    // a neighbour's label.
    EXPECT_EQ(window.bestScoreLabel(0), nullptr);
    EXPECT_EQ(window.bestScoreLabel(4), nullptr);
}

TEST_F(InfoWindowTest, ScorePanelHasASingleBorderAroundItsLoweredBevel)
{
    auto *panel2 = window.findChild<QWidget *>("Panel2");
    // grab() renders the panel with its children without the window being shown. The image is in
    // device pixels, so the size check below also requires a device pixel ratio of 1, on which the
    // fixed coordinates rely.
    const QImage shot = panel2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(145, 113));
    // The shades are read from the widget that holds the score labels, so the expected bevel
    // follows the palette in use instead of fixed greys.
    const QPalette pal = window.bestScoreLabel(1)->parentWidget()->palette();
    const QColor frame(0, 0, 0), dark = pal.color(QPalette::Dark), light = pal.color(QPalette::Light),
        moneyGreen(192, 220, 192);
    // Ring 0 is the border; rings 1 and 2 the bevel, shaded on the top and left, lit on the
    // bottom and right; inside it the panel's colour.
    struct Ring
    {
        int inset;
        QColor topLeft, bottomRight;
    };
    // The inset moves all four sides inwards: ring 0 ends at column 144 and row 112, ring 2 at
    // column 142 and row 110.
    for (const Ring &r : {Ring{0, frame, frame}, Ring{1, dark, light}, Ring{2, dark, light}}) {
        const int right = shot.width() - 1 - r.inset, bottom = shot.height() - 1 - r.inset;
        QStringList wrong;
        // The top byte is masked off, so the comparison rests on red, green and blue alone.
        // Differences are collected rather than reported one by one, which keeps a wrongly
        // coloured side down to one message.
        auto check = [&](int x, int y, const QColor &expected) {
            if ((shot.pixel(x, y) & 0xFFFFFFu) != (expected.rgb() & 0xFFFFFFu))
                wrong.append(QString("(%1,%2) %3").arg(x).arg(y).arg(shot.pixelColor(x, y).name()));
        };
        // The top row stops before its right corner and the bottom row starts after its left one;
        // the columns below do the same. The two corners where the shades meet are therefore left
        // open: for ring 1, (143, 1) and (1, 111).
        for (int x = r.inset; x < right; ++x) {
            check(x, r.inset, r.topLeft);
            check(x + 1, bottom, r.bottomRight);
        }
        for (int y = r.inset; y < bottom; ++y) {
            check(r.inset, y, r.topLeft);
            check(right, y + 1, r.bottomRight);
        }
        EXPECT_TRUE(wrong.isEmpty()) << "ring " << r.inset << " (" << r.topLeft.name().toStdString() << " and "
                                     << r.bottomRight.name().toStdString() << "): " << wrong.size()
                                     << " pixels differ, first " << wrong.value(0).toStdString();
    }
    // These are the four corner pixels just within the three rings: 3 from the left and top, 144 -
    // 3 = 141 and 112 - 3 = 109 from the right and bottom.
    for (QPoint inside : {QPoint(3, 3), QPoint(141, 3), QPoint(3, 109), QPoint(141, 109)})
        EXPECT_EQ(shot.pixelColor(inside).name(), moneyGreen.name()) << inside.x() << "," << inside.y();
}

TEST_F(InfoWindowTest, LinksAndDonationButtonShowTheHandAndNothingTakesTheFocus)
{
    EXPECT_EQ(window.donationButton()->cursor().shape(), Qt::PointingHandCursor);
    for (LabelUrl *link : {window.groupLink(), window.webLink()}) {
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_TRUE(link->font().underline());
    }
    EXPECT_TRUE(window.webLink()->font().bold());
    // findChildren() descends through all levels, so the labels in the panels are covered, and a
    // control added later without Qt::NoFocus fails here by name.
    for (QWidget *child : window.findChildren<QWidget *>())
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
}

TEST_F(InfoWindowTest, OpeningCopiesTheCaptionAndShowsTheCurrentBestScores)
{
    // The values are set before opening because that is when they are read. They also show that 1
    // keeps the plural and that a negative score is shown as it is, not raised to 0.
    scores = {5, 1, -2};
    openAndWait("KORVALA V1.1");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.titleLabel()->text(), "KORVALA V1.1");
    EXPECT_EQ(scoreTexts(), QStringList({"5 colors", "1 colors", "-2 colors"}));
    EXPECT_EQ(scoreReads, 1);
}

TEST_F(InfoWindowTest, OpeningAnOpenWindowRefreshesTheTitleButNotTheScores)
{
    openAndWait("first caption");
    // Makes the label differ both from the score read at opening, 0, and from the 20 set next, so
    // either kind of refresh would show up in the texts.
    window.setBestScoreText(1, "9 colors");
    scores = {20, 20, 20};

    window.openFrom("second caption");
    EXPECT_EQ(window.titleLabel()->text(), "second caption");
    EXPECT_EQ(scoreTexts(), QStringList({"9 colors", "0 colors", "0 colors"}));
    EXPECT_EQ(scoreReads, 1);
}

TEST_F(InfoWindowTest, ClosingOnlyHidesAndReopeningReadsTheScoresAgain)
{
    openAndWait();
    // A QPointer turns null when its object is destroyed. The window is a member of the fixture,
    // so closing must not delete it.
    QPointer<InfoWindow> alive(&window);
    EXPECT_TRUE(window.close());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(alive);

    scores = {8, 14, 3};
    openAndWait("again");
    EXPECT_EQ(scoreReads, 2);
    EXPECT_EQ(scoreTexts(), QStringList({"8 colors", "14 colors", "3 colors"}));
    EXPECT_EQ(window.titleLabel()->text(), "again");
}

TEST_F(InfoWindowTest, EscapeClosesItAsItsCloseButtonDoes)
{
    openAndWait();
    // Activation is asynchronous, so the test waits for the window to become active before it
    // sends the key.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    openAndWait("again");
    EXPECT_EQ(scoreReads, 2) << "only hidden, as by its close button";
}

TEST_F(InfoWindowTest, GamesKeepTheirLabelCurrentWhileOpen)
{
    openAndWait();
    QLabel *label = window.bestScoreLabel(2);
    window.setBestScoreText(2, "31 colors");
    EXPECT_EQ(label->text(), "31 colors");
    // The label grows with its text instead of cutting it off.
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance("31 colors"));

    // Numbers outside 1 to 3 must be ignored without a crash and without touching a neighbouring
    // label, as the unchanged texts show.
    window.setBestScoreText(0, "x");
    window.setBestScoreText(4, "x");
    EXPECT_EQ(scoreTexts(), QStringList({"0 colors", "31 colors", "0 colors"}));
}

// The text is made by a static function, so no window or fixture is needed here.
TEST(InfoWindowScoreText, IsTheNumberAndColorsWithoutSingular)
{
    const std::pair<int, const char *> cases[] = {
        {0, "0 colors"}, {1, "1 colors"}, {31, "31 colors"}, {-3, "-3 colors"}, {100, "100 colors"}};
    for (const auto &[score, text] : cases)
        EXPECT_EQ(InfoWindow::bestScoreText(score), text);
}

TEST_F(InfoWindowTest, DonationButtonAndLinksOpenTheirAddresses)
{
    openAndWait();
    clickAt(window.donationButton());
    clickAt(window.groupLink());
    clickAt(window.webLink());
    // The whole list is compared, so a wrong order, a missing opening and a second one for the
    // same click all fail.
    EXPECT_EQ(recorder.opened(),
              QList<QUrl>({QUrl(QString::fromUtf8(build::DonationUrl)),
                           QUrl(QString::fromUtf8(build::GroupUrl)),
                           QUrl(QString::fromUtf8(build::WebUrl))}));
}

TEST_F(InfoWindowTest, ADoubleClickOnTheDonationButtonOpensItsAddressOnce)
{
    openAndWait();
    QWidget *button = window.donationButton();
    // A double click delivers two presses and two releases, and the second pair must not count as
    // another click.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {},
                       button->mapTo(&window, button->rect().center()));
    EXPECT_EQ(recorder.opened(), QList<QUrl>({QUrl(QString::fromUtf8(build::DonationUrl))}));
}

TEST_F(InfoWindowTest, PicturesComeFromTheResourcesWhenPresent)
{
    // The test holds with or without the pictures: each widget must have a picture exactly when
    // its resource exists, so a missing file has to leave it empty rather than cause an error.
    const bool hasInfoIcon = QFile::exists(":/assets/icon-info.png");
    EXPECT_EQ(window.windowIcon().isNull(), !hasInfoIcon);
    const bool hasProgramIcon = QFile::exists(":/assets/icon-program.png");
    EXPECT_EQ(window.findChild<QLabel *>("Image1")->pixmap().isNull(), !hasProgramIcon);
    const bool hasDonation = QFile::exists(":/assets/donation.png");
    EXPECT_EQ(window.donationButton()->picture().isNull(), !hasDonation);
}

TEST_F(InfoWindowTest, DonationPictureIsDrawnAtItsOwnSizeOverTheButtonFace)
{
    // Unlike the previous test, this one needs the resource: a missing file gives a null image,
    // and the size check stops the test there.
    const QImage picture = QImage(":/assets/donation.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(101, 100));
    QToolButton *button = window.donationButton();
    // The same button with nothing on it gives the face that pure white lets through.
    QToolButton blank(&window);
    // The blank button takes over the size and focus policy of the real one, so its face can be
    // compared pixel by pixel.
    blank.setGeometry(button->geometry());
    blank.setFocusPolicy(Qt::NoFocus);
    const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage face = blank.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(100, 113));
    ASSERT_EQ(face.size(), shot.size());

    // Centred as a button centres its picture: the one column too many is cut on the right.
    const QPoint origin((100 - 101) / 2, (113 - 100) / 2);
    int differing = 0;
    QString first;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            // The origin works out as (0, 6), since -1 / 2 truncates to 0 and 13 / 2 to 6. Button
            // pixel (10, 20) thus reads picture pixel (10, 14), and picture column 100 falls
            // beyond the last button column, 99.
            const QPoint p = QPoint(x, y) - origin;
            // valid() comes first, so no pixel outside the picture is read. Above row 6, below row
            // 105 and wherever the picture is pure white, the bare face is expected.
            const bool drawn = picture.valid(p) && (picture.pixel(p) & 0xFFFFFFu) != 0xFFFFFFu;
            const QRgb expected = drawn ? picture.pixel(p) : face.pixel(x, y);
            // The increment is reached only when the colours differ, so differing counts them all,
            // while its old value of 0 picks out the first one for the message.
            if ((shot.pixel(x, y) & 0xFFFFFFu) != (expected & 0xFFFFFFu) && differing++ == 0)
                first = QString("(%1,%2): %3 instead of %4")
                            .arg(x)
                            .arg(y)
                            .arg(shot.pixel(x, y) & 0xFFFFFFu, 6, 16, QChar('0'))
                            .arg(expected & 0xFFFFFFu, 6, 16, QChar('0'));
        }
    }
    EXPECT_EQ(differing, 0) << "pixels of the button differ from the picture at its own size, first "
                            << first.toStdString();
}

TEST(ButtonPicture, LeavesOutExactlyThePureWhitePixels)
{
    QImage picture(4, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    picture.setPixel(1, 0, qRgb(255, 254, 255)); // the soft fringe stays visible
    picture.setPixel(2, 0, qRgb(254, 204, 203));
    picture.setPixel(3, 0, qRgb(255, 255, 255));
    // ARGB32 keeps colour and alpha unmultiplied, so the visible pixels can be compared exactly.
    // For the transparent ones only alpha is checked, as their colour doesn't matter.
    const QImage drawn = withoutPureWhite(picture).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(drawn.size(), picture.size());
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
    EXPECT_EQ(drawn.pixel(1, 0), qRgba(255, 254, 255, 255));
    EXPECT_EQ(drawn.pixel(2, 0), qRgba(254, 204, 203, 255));
    EXPECT_EQ(qAlpha(drawn.pixel(3, 0)), 0);

    // A null image passes through as a null picture, which is what a missing resource leads to.
    EXPECT_TRUE(withoutPureWhite(QImage()).isNull());
}

} // namespace
} // namespace korvala
