// The board and the info window in every language, and in the pseudo-language: each board label
// inside its place on the black handle, over no other control, its word whole; every text of the
// info window inside the window, whole; and with the pseudo-language, every text the player sees
// or hears marked, so none bypasses translation.
#include "Languages.h"

#include "board/MainWindow.h"
#include "dialogs/HelpText.h"
#include "dialogs/InfoWindow.h"
#include "toolkit/PictureControl.h"

#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <memory>

namespace korvala {
namespace {

// Reads as empty and forgets what is written, so the window starts without saved settings and the
// tests leave none behind.
class MemoryStore : public SettingsStore
{
public:
    QString read() const override { return {}; }
    void write(const QString &) override {}
};

std::string describe(const QWidget *w)
{
    // Position and size are in the parent's coordinates, so two widgets can be compared only under
    // one parent.
    const QRect g = w->geometry();
    return w->objectName().toStdString() + " at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " "
        + std::to_string(g.width()) + "x" + std::to_string(g.height());
}

class Look : public ::testing::TestWithParam<QString>
{
protected:
    // Set before the test builds its window, so its texts are made in that language from the
    // start.
    void SetUp() override { test::useLanguage(GetParam()); }
    void TearDown() override { test::useLanguage({}); }
};

TEST_P(Look, BoardLabelsKeepToTheHandleOverNoOtherControlAndShowTheirWordWhole)
{
    MainWindow window(std::make_unique<MemoryStore>());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // grab() paints this widget and its children, not its siblings, so the labels' own letters do
    // not spoil the black looked for below.
    QWidget *background = window.findChild<QWidget *>(QStringLiteral("ImageFond"));
    // The handle as the board's own picture draws it: black under the labels.
    const QImage handle = background->grab().toImage();
    for (const char *name : {"Label1", "Label2", "Label3"}) {
        const auto *label = window.findChild<QLabel *>(QLatin1String(name));
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(describe(label) + " " + label->text().toStdString());
        EXPECT_GE(label->width(), label->sizeHint().width()) << "the word is cut";
        EXPECT_GE(label->height(), label->sizeHint().height()) << "the word is cut";
        // From the window's coordinates to the background's: a label at x 120 over a background at
        // x 20 lies at 100 in its picture.
        const QRect onBoard = label->geometry().translated(-background->pos());
        // The picture is in device pixels: at a ratio of 2, point (10, 5) is read at (20, 10).
        const qreal ratio = handle.devicePixelRatio();
        // Gathered in a flag, so a misplaced label gives one failure, not one for each pixel.
        bool black = true;
        for (int y = onBoard.top(); y <= onBoard.bottom(); ++y)
            for (int x = onBoard.left(); x <= onBoard.right(); ++x)
                if (handle.pixelColor(QPoint(int(x * ratio), int(y * ratio))) != Qt::black)
                    black = false;
        EXPECT_TRUE(black) << "off the black handle";
        for (const QWidget *other : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // The background lies under the labels by design, and a hidden control covers nothing.
            if (other == label || other == background || !other->isVisible())
                continue;
            EXPECT_FALSE(label->geometry().intersects(other->geometry())) << "over " << describe(other);
        }
    }
}

TEST_P(Look, InfoWindowTextsAreWholeAndInsideTheWindow)
{
    InfoWindow info([] { return std::array<int, 3>{31, 22, 5}; });
    info.openFrom(QStringLiteral("KORVALA V1.1"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
    const QRect inside = info.rect();
    std::vector<const QLabel *> scores;
    for (const QLabel *label : info.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        SCOPED_TRACE(describe(label) + " " + label->text().toStdString());
        // Labels sit at different depths, so the position is mapped up to the window before it is
        // compared with the window's area.
        const QRect at(label->mapTo(&info, QPoint()), label->size());
        EXPECT_TRUE(inside.contains(at)) << "outside the window";
        // A panel clips its children, so a label can lie inside the window and still be cut at its
        // panel's edge.
        EXPECT_TRUE(QRect(QPoint(), label->parentWidget()->size()).contains(label->geometry())) << "outside its panel";
        EXPECT_GE(label->width(), label->sizeHint().width()) << "the text is cut";
        // A label whose parent is not the window itself counts as one of the score panel's.
        if (label->parentWidget() != &info)
            scores.push_back(label);
    }
    // The score panel's labels side by side, none over another.
    ASSERT_EQ(scores.size(), 7u);
    // j starts after i, so each pair is checked once: 7 labels make 21 pairs.
    for (std::size_t i = 0; i < scores.size(); ++i)
        for (std::size_t j = i + 1; j < scores.size(); ++j)
            EXPECT_FALSE(scores[i]->geometry().intersects(scores[j]->geometry()))
                << describe(scores[i]) << " over " << describe(scores[j]);
}

// The code becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores; pt_BR fits, pt-BR would not.
INSTANTIATE_TEST_SUITE_P(Languages, Look,
                         ::testing::ValuesIn(test::shippedLanguages() + QStringList{QStringLiteral("pseudo")}),
                         [](const auto &param) { return param.param.toStdString(); });

class Pseudo : public ::testing::Test
{
protected:
    void SetUp() override { test::useLanguage(QStringLiteral("pseudo")); }
    void TearDown() override { test::useLanguage({}); }
};

TEST_F(Pseudo, EveryTextThePlayerSeesOrHearsGoesThroughTranslation)
{
    // The window is not shown, and hidden widgets are not skipped below, so texts of controls
    // hidden at first are checked too.
    MainWindow window(std::make_unique<MemoryStore>());
    // Names stay as they are: the selectors' digits, the hidden test menu's labels.
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        SCOPED_TRACE(describe(w));
        if (!w->toolTip().isEmpty()) {
            EXPECT_TRUE(test::PseudoLanguage::marked(w->toolTip())) << w->toolTip().toStdString();
        }
        if (!w->accessibleName().isEmpty()) {
            EXPECT_TRUE(test::PseudoLanguage::marked(w->accessibleName())) << w->accessibleName().toStdString();
        }
        if (!w->accessibleDescription().isEmpty()) {
            EXPECT_TRUE(test::PseudoLanguage::marked(w->accessibleDescription()))
                << w->accessibleDescription().toStdString();
        }
        if (const auto *label = qobject_cast<const QLabel *>(w); label && !label->text().isEmpty()) {
            EXPECT_TRUE(test::PseudoLanguage::marked(label->text())) << label->text().toStdString();
        }
    }
    for (const QString &line : helpLines()) {
        // A line starting with = has not been translated, as the mark would come first; such
        // rules, blank lines and the last line are exempt.
        const bool rule = line.trimmed().isEmpty() || line.startsWith(QLatin1Char('='));
        if (!rule && line != helpLines().constLast()) {
            EXPECT_TRUE(test::PseudoLanguage::marked(line)) << line.toStdString();
        }
    }
    InfoWindow info([] { return std::array<int, 3>{1, 2, 3}; });
    info.openFrom(QStringLiteral("KORVALA V1.1"));
    // The title, the maker's name on its panel and the links are names, shown as they are.
    const QStringList names = {QStringLiteral("Label1"), QStringLiteral("Panel1"), QStringLiteral("LabelUrl2"),
                               QStringLiteral("LabelUrl3")};
    for (const QLabel *label : info.findChildren<QLabel *>()) {
        // Names are told by object name, not by text, so a change of wording does not matter here.
        if (label->text().isEmpty() || names.contains(label->objectName()))
            continue;
        EXPECT_TRUE(test::PseudoLanguage::marked(label->text())) << describe(label) << " " << label->text().toStdString();
    }
}

} // namespace
} // namespace korvala
