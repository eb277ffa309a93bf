// The settings record through the real window: applied at its first activation, written
// back at close, and a store that refuses the write shown in the standard error box.
#include "toolkit/GroupedToggleButton.h"
#include "board/MainWindow.h"
#include "toolkit/ToggleGroup.h"
#include "settings/UserStoreTest.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace korvala {
namespace {

// The settings tests' own store: on Linux a config folder whose hand-written files Qt's
// settings cache never mistakes for the one it read last, on Windows the user's registry,
// looked at with reg.exe.
class WindowSettings : public test::UserStoreTest {
protected:
    std::unique_ptr<MainWindow> open()
    {
        auto w = std::make_unique<MainWindow>();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
};

TEST_F(WindowSettings, TheRecordIsAppliedAtTheFirstActivationAndWrittenAtClose)
{
    struct Case {
        QByteArray record;
        Selector game, level;
        std::int32_t maxSeq;
        std::array<int, 3> best;
        const char *written;
    };
    const Case cases[] = {
        {"", Selector::G1, Selector::L1, 8, {0, 0, 0}, "1,1,0,0,0"},
        {"3,4,5,6,7", Selector::G3, Selector::L4, 31, {5, 6, 7}, "3,4,5,6,7"},
        {"1,3,5,6,7", Selector::G1, Selector::L3, 20, {5, 6, 7}, "1,3,5,6,7"},
        {"1,3,x,0,0", Selector::G1, Selector::L3, 20, {0, 0, 0}, "1,3,0,0,0"},
        {"1,1,-5,2147483647,40", Selector::G1, Selector::L1, 8, {-5, 2147483647, 40}, "1,1,-5,2147483647,40"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.record.toStdString());
        SetUp();
        if (!c.record.isEmpty())
            storeByHand(c.record);
        auto w = open();
        const GameState &s = w->engine().state();
        EXPECT_TRUE(w->isDown(c.game));
        EXPECT_TRUE(w->isDown(c.level));
        EXPECT_EQ(s.MaxSeq, c.maxSeq);
        EXPECT_EQ((std::array<int, 3>{s.BestG1, s.BestG2, s.BestG3}), c.best);
        w->close();
        EXPECT_EQ(storedRecord().toStdString(), c.written);
    }
}

TEST_F(WindowSettings, AWindowClosedBeforeItsFirstActivationLeavesTheRecordAlone)
{
    storeByHand("3,4,5,6,7");
    const QString before = storeView();
    ASSERT_TRUE(before.contains(QStringLiteral("3,4,5,6,7"))) << before.toStdString();
    auto w = std::make_unique<MainWindow>();
    w->close();
    EXPECT_EQ(storeView().toStdString(), before.toStdString());
}

// The modal box shown while `f` runs, if any (closed at once); empty when none came up.
QString boxShownDuring(const std::function<void()> &f)
{
    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    f();
    QCoreApplication::processEvents();
    return shown;
}

TEST_F(WindowSettings, ABestScoreIsKeptWhenReachedAndARefusedWriteIsTriedAgainAtClose)
{
    auto w = open();
    GameState &s = w->engine().state();
    s.BestG1 = 4;
    w->bestScoreRaised(1);
    EXPECT_EQ(storedRecord().toStdString(), "1,1,4,0,0");

    // Refused in play without a word...
    refuseWrites();
    s.BestG2 = 6;
    EXPECT_EQ(boxShownDuring([&] { w->bestScoreRaised(2); }), QString());

    // ...and written at close once the store takes it again.
    acceptWrites();
    EXPECT_EQ(boxShownDuring([&] { w->close(); }), QString());
    EXPECT_EQ(storedRecord().toStdString(), "1,1,4,6,0");
}

TEST_F(WindowSettings, ARefusedWriteShowsTheErrorBoxAndTheProgramStillEnds)
{
    auto w = open();
    refuseWrites();

    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            box->accept();
        }
    });
    w->close();
    EXPECT_EQ(shown, QString::fromUtf8("Erreur à la création de l'entrée de registre système."));
    EXPECT_FALSE(w->isVisible());
}

} // namespace
} // namespace korvala
