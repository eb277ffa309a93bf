// The main window's pictures at the device pixel ratio the test runs at (QT_SCALE_FACTOR,
// set per run in tests/CMakeLists.txt): at ratio 1 the window is, picture for picture, what
// it was before pictures were drawn at other ratios; above it, what is on screen is the
// generator's drawing at that ratio laid over what lies beneath, smooth along the pads'
// arcs and not the 1x picture enlarged.
#include "board/MainWindow.h"
#include "assets/Pictures.h"
#include "toolkit/PictureControl.h"
#include "drawing/BoardBody.h"
#include "drawing/Faces.h"
#include "drawing/Icons.h"
#include "drawing/Pads.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace korvala {
namespace {

class MemoryStore : public SettingsStore {
public:
    QString read() const override { return {}; }
    void write(const QString &) override {}
};

class Scaled : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<MainWindow>(std::make_unique<MemoryStore>());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ratio = window->devicePixelRatioF();
    }
    QImage shot() { return window->grab().toImage().convertToFormat(QImage::Format_ARGB32); }
    // Shows only the given controls of the window.
    void showOnly(std::initializer_list<QWidget *> shown)
    {
        for (QObject *o : window->children())
            if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow())
                w->setVisible(std::find(shown.begin(), shown.end(), w) != shown.end());
    }
    QWidget *control(const char *name) { return window->findChild<QWidget *>(QLatin1String(name)); }

    std::unique_ptr<MainWindow> window;
    qreal ratio = 1;
};

// Pixels of `shot` inside `area` (device pixels) that differ, by more than the painter's
// rounding, from `picture` (premultiplied) laid with its top-left at `at` over `under`.
int mismatches(const QImage &shot, const QImage &under, const QImage &picture, QPoint at, QRect area)
{
    const QImage pic = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int bad = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb below = under.pixel(x, y);
            const QPoint p(x - at.x(), y - at.y());
            const QRgb src = pic.valid(p) ? pic.pixel(p) : 0;
            const int keep = 255 - qAlpha(src);
            auto expect = [&](int s, int d) { return s + (d * keep + 127) / 255; };
            const QRgb got = shot.pixel(x, y);
            const bool near = std::abs(qRed(got) - expect(qRed(src), qRed(below))) <= 2
                && std::abs(qGreen(got) - expect(qGreen(src), qGreen(below))) <= 2
                && std::abs(qBlue(got) - expect(qBlue(src), qBlue(below))) <= 2;
            bad += near ? 0 : 1;
        }
    return bad;
}

// The fewest mismatches over the device positions a control at logical `pos` can land on.
int bestMismatches(const QImage &shot, const QImage &under, const QImage &picture, QPoint pos, QRect area,
                   qreal ratio)
{
    int best = area.width() * area.height();
    for (const double fx : {std::floor(pos.x() * ratio), std::ceil(pos.x() * ratio)})
        for (const double fy : {std::floor(pos.y() * ratio), std::ceil(pos.y() * ratio)})
            best = std::min(best, mismatches(shot, under, picture, QPoint(int(fx), int(fy)), area));
    return best;
}

// Device rectangle of a logical one, shrunk by a device pixel where a neighbour's rounding
// may fall.
QRect deviceArea(QRect logical, qreal ratio)
{
    return QRect(QPoint(int(std::ceil(logical.left() * ratio)) + 1, int(std::ceil(logical.top() * ratio)) + 1),
                 QPoint(int(std::floor((logical.right() + 1) * ratio)) - 2,
                        int(std::floor((logical.bottom() + 1) * ratio)) - 2));
}

TEST_F(Scaled, AtRatioOneThePicturesAreAsBefore)
{
    if (ratio != 1.0)
        GTEST_SKIP() << "only at ratio 1";
    const QImage before = QImage(QString::fromLocal8Bit(qgetenv("KORVALA_SOURCE_DIR")) + "/tests/board/board-before.png")
                              .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(before.isNull());
    const QImage now = shot();
    ASSERT_EQ(now.size(), before.size());
    // Everything but the captions, which come from the installed fonts.
    QRegion compared(now.rect());
    for (const char *name : {"Label1", "Label2", "Label3", "SpeedButtonG1", "SpeedButtonG2", "SpeedButtonG3",
                             "SpeedButtonL1", "SpeedButtonL2", "SpeedButtonL3", "SpeedButtonL4"})
        compared -= control(name)->geometry();
    int differ = 0;
    for (const QRect &r : compared)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                differ += now.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differ, 0);
}

TEST_F(Scaled, TheBoardIsTheGeneratorsDrawingAtThisRatio)
{
    if (ratio == 1.0)
        GTEST_SKIP() << "above ratio 1";
    QWidget *board = control("ImageFond");
    showOnly({});
    const QImage background = shot();
    showOnly({board});
    const QRect area = deviceArea(QRect(board->pos(), QSize(300, 441)), ratio);
    EXPECT_EQ(bestMismatches(shot(), background, drawing::drawBoardAt(ratio), board->pos(), area, ratio), 0);
}

TEST_F(Scaled, APadUnlitAndLitIsTheGeneratorsDrawingAtThisRatio)
{
    if (ratio == 1.0)
        GTEST_SKIP() << "above ratio 1";
    for (const Colour c : {1, 2}) {
        PictureControl *off = window->padPicture(c, PadPicture::Off);
        const QRect area = deviceArea(QRect(off->pos(), QSize(123, 123)), ratio);
        showOnly({control("ImageFond")});
        const QImage board = shot();
        for (const PadPicture state : {PadPicture::Off, PadPicture::On}) {
            SCOPED_TRACE(testing::Message() << "pad " << c << (state == PadPicture::On ? " lit" : " unlit"));
            showOnly({control("ImageFond")});
            window->setPadPictureVisible(c, state, true);
            EXPECT_EQ(bestMismatches(shot(), board, drawing::drawPadAt(c, state, ratio), off->pos(), area, ratio), 0);
        }
    }
}

TEST_F(Scaled, TheFaceAndTheIconsAreTheGeneratorsDrawingsAtThisRatio)
{
    if (ratio == 1.0)
        GTEST_SKIP() << "above ratio 1";
    struct Case {
        const char *control;
        QImage drawing;
    };
    const Case cases[] = {{"ImageVisage", drawing::drawFaceAt(Face::Neutral, ratio)},
                          {"Image1", drawing::drawInfoIconAt(ratio)},
                          {"Imagehelp", drawing::drawHelpIconAt(ratio)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        QWidget *picture = control(c.control);
        picture->hide();
        const QImage under = shot();
        picture->show();
        const QRect area = deviceArea(picture->geometry(), ratio);
        EXPECT_EQ(bestMismatches(shot(), under, c.drawing, picture->pos(), area, ratio), 0);
    }
}

// Points along pad B's outer arc, in the window's logical pixels.
std::vector<QPointF> arcOfPadB()
{
    const QPointF ring(173 - 11.8, 30 + 133.8);
    std::vector<QPointF> points;
    for (double degrees = 8; degrees <= 82; degrees += 0.5) {
        const double a = degrees * 3.14159265358979 / 180;
        points.emplace_back(ring.x() + 135.2 * std::cos(a), ring.y() - 135.2 * std::sin(a));
    }
    return points;
}

TEST_F(Scaled, AtRatioTwoThePadsArcsAreSmoothNotEnlarged)
{
    if (ratio != 2.0)
        GTEST_SKIP() << "only at ratio 2";
    const QImage now = shot();
    // Each 1x pixel the arc passes through covers a 2 x 2 block: enlarged, the block is one
    // colour; drawn at this ratio, the arc cuts most of them.
    int blocks = 0, plain = 0;
    QPoint last(-1, -1);
    for (const QPointF &p : arcOfPadB()) {
        const QPoint block(int(p.x()) * 2, int(p.y()) * 2);
        if (block == last)
            continue;
        last = block;
        ++blocks;
        const QRgb c = now.pixel(block);
        plain += now.pixel(block + QPoint(1, 0)) == c && now.pixel(block + QPoint(0, 1)) == c
                && now.pixel(block + QPoint(1, 1)) == c ? 1 : 0;
    }
    ASSERT_GT(blocks, 100);
    EXPECT_LT(plain, blocks / 4) << plain << " of " << blocks << " blocks along the arc are one colour";

    // Nor are the arc's pixels those of the 1x picture enlarged, by nearest pixel or smoothly.
    showOnly({control("ImageFond")});
    const QImage board = shot();
    const QImage drawable = [] {
        QImage img = Pictures::instance().padOff(1).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == 0xffffffffu)
                    img.setPixel(x, y, 0);
        return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }();
    const QSize twice = drawable.size() * 2;
    for (const Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
        const QImage enlarged = drawable.scaled(twice, Qt::IgnoreAspectRatio, mode);
        int same = 0, pixels = 0;
        for (const QPointF &p : arcOfPadB()) {
            const QPoint d(int(p.x() * 2), int(p.y() * 2));
            ++pixels;
            same += mismatches(now, board, enlarged, QPoint(173 * 2, 30 * 2), QRect(d, QSize(1, 1))) == 0 ? 1 : 0;
        }
        EXPECT_LT(same, pixels / 2) << (mode == Qt::FastTransformation ? "nearest" : "smooth") << " enlargement: "
                                    << same << " of " << pixels << " arc pixels";
    }
}

} // namespace
} // namespace korvala
