// The choice of the player's language, and what a chosen one changes: the system's preferred
// languages in their order, the region's fallback, the command line's override, the plural forms.
#include "Languages.h"

#include "board/ControlTexts.h"
#include "dialogs/HelpText.h"
#include "dialogs/InfoWindow.h"
#include "translations/Language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <vector>

namespace korvala {
namespace {

TEST(Language, ShipsTheTenLanguagesBuiltIn)
{
    QStringList built = language::available();
    QStringList shipped = test::shippedLanguages();
    // Sorted before comparing, since only the set of languages matters, not its order.
    built.sort();
    shipped.sort();
    EXPECT_EQ(built, shipped);
}

struct Choice
{
    QStringList preferred;
    QString chosen; // empty: English
};

class Chooses : public ::testing::TestWithParam<Choice>
{
};

TEST_P(Chooses, TheFirstPreferredLanguageItHas)
{
    // Both the preferences and the languages on offer are passed in, so the machine's own settings
    // play no part.
    EXPECT_EQ(language::choose(GetParam().preferred, test::shippedLanguages()).toStdString(),
              GetParam().chosen.toStdString())
        << GetParam().preferred.join(QLatin1Char(':')).toStdString();
}

// Encoding, modifier and country fall away when only the language matches: fr_BE.UTF-8@euro gives
// fr, and pt_PT gives pt_BR. Chinese is stricter: zh and zh-Hans-CN give zh_CN, but zh_TW does not
// and stays English. In a list, unknown languages are passed over, while English ends the search
// even with French after it.
INSTANTIATE_TEST_SUITE_P(
    Environment, Chooses,
    ::testing::Values(Choice{{"fr_FR.UTF-8"}, "fr"}, Choice{{"fr_CA"}, "fr"}, Choice{{"fr_BE.UTF-8@euro"}, "fr"},
                      Choice{{"de-AT"}, "de"}, Choice{{"pt"}, "pt_BR"}, Choice{{"pt_PT.UTF-8"}, "pt_BR"},
                      Choice{{"pt_BR.UTF-8"}, "pt_BR"}, Choice{{"zh_CN.UTF-8"}, "zh_CN"}, Choice{{"zh"}, "zh_CN"},
                      Choice{{"zh-Hans-CN"}, "zh_CN"}, Choice{{"ar_EG.UTF-8"}, "ar"}, Choice{{"ja_JP.UTF-8"}, "ja"},
                      // The first it has, in order; English or C first means English.
                      Choice{{"xx", "tlh_XX.UTF-8", "pl_PL.UTF-8", "de_DE.UTF-8"}, "pl"},
                      Choice{{"en_GB.UTF-8", "fr_FR.UTF-8"}, ""}, Choice{{"C.UTF-8", "fr_FR.UTF-8"}, ""},
                      Choice{{"POSIX"}, ""}, Choice{{"xx"}, ""}, Choice{{"zh_TW.UTF-8"}, ""}, Choice{{}, ""}));

#ifndef Q_OS_WIN
// On Windows they are the user's display languages, which the system keeps.
TEST(Language, PreferredAreLanguageThenLcAllThenLcMessagesThenLang)
{
    const std::vector<std::pair<const char *, const char *>> environment = {
        {"LANGUAGE", "ja:fr_CA"}, {"LC_ALL", ""}, {"LC_MESSAGES", "pl_PL.UTF-8"}, {"LANG", "de_DE.UTF-8"}};
    // The old values are kept because these variables belong to the whole test process.
    std::vector<std::pair<const char *, QByteArray>> saved;
    for (const auto &[name, value] : environment) {
        saved.emplace_back(name, qgetenv(name));
        qputenv(name, value);
    }
    // Read once, and the environment put back before anything is checked. The empty LC_ALL adds no
    // entry, and LANGUAGE, split at its colon, adds two.
    const QStringList preferred = language::preferred();
    // A null value means the variable was not set, which differs from set but empty, so it is
    // removed again.
    for (const auto &[name, value] : saved)
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    EXPECT_EQ(preferred, QStringList({"ja", "fr_CA", "pl_PL.UTF-8", "de_DE.UTF-8"}));
}
#endif

TEST(Language, CommandLineNamesOneInEitherSpelling)
{
    char program[] = "korvala", option[] = "--language", code[] = "ja", joined[] = "--language=pt", other[] = "-x";
    char *separate[] = {program, other, option, code};
    char *oneWord[] = {program, joined};
    char *without[] = {program, other};
    char *dangling[] = {program, option};
    EXPECT_EQ(language::fromArguments(4, separate), "ja");
    EXPECT_EQ(language::fromArguments(2, oneWord), "pt");
    EXPECT_EQ(language::fromArguments(2, without), "");
    // The option as the last word has no code after it; the count of 2 must stop the search before
    // it reads beyond the array.
    EXPECT_EQ(language::fromArguments(2, dangling), "");
}

#ifdef Q_OS_WIN
// Under Wine the display language follows LANG, where the machine has that locale: the suite
// runs this test again with LANG in French and in German (tests/CMakeLists.txt).
TEST(Language, TheDisplayLanguageIsTheOneChosen)
{
    // LANG gives the expected language, the system's display languages the actual one. Where
    // Korvala lacks the language there is nothing to compare, so the test skips.
    const QString lang = qEnvironmentVariable("LANG");
    const QString expected = language::choose({lang}, language::available());
    if (expected.isEmpty())
        GTEST_SKIP() << "LANG names no language Korvala has: " << lang.toStdString();
    const QStringList preferred = language::preferred();
    EXPECT_EQ(language::choose(preferred, language::available()), expected)
        << preferred.join(QLatin1Char(' ')).toStdString();
    // Taken while English is still in place, to show below that the install really changed the
    // texts.
    const QStringList english = helpLines();
    ASSERT_TRUE(language::install(language::choose(preferred, language::available())));
    EXPECT_NE(helpLines(), english);
    // This test has no Translated fixture to put English back, so it does so itself.
    test::useLanguage({});
}
#endif

// TearDown runs after a failed ASSERT as well, so the next test starts in English.
class Translated : public ::testing::Test
{
protected:
    void TearDown() override { test::useLanguage({}); }
};

TEST_F(Translated, BestScoresTakeTheLanguagesPluralForms)
{
    struct Case
    {
        const char *language;
        std::vector<std::pair<int, const char *>> texts;
    };
    // The counts probe each language's rule: French 0 is singular, Polish takes one form for 2 and
    // 22 and another for 5 and 12, German -1 counts as 1. English has no plural rule here and says
    // "1 colors".
    const Case cases[] = {
        {"", {{0, "0 colors"}, {1, "1 colors"}, {2, "2 colors"}, {-2, "-2 colors"}}},
        {"fr", {{0, "0 couleur"}, {1, "1 couleur"}, {2, "2 couleurs"}, {31, "31 couleurs"}}},
        {"pl", {{1, "1 kolor"}, {2, "2 kolory"}, {5, "5 kolorów"}, {12, "12 kolorów"}, {22, "22 kolory"}, {0, "0 kolorów"}}},
        {"ja", {{1, "1 色"}, {2, "2 色"}, {31, "31 色"}}},
        {"zh_CN", {{1, "1 个颜色"}, {8, "8 个颜色"}}},
        {"de", {{1, "1 Farbe"}, {0, "0 Farben"}, {-1, "-1 Farbe"}}},
    };
    for (const Case &c : cases) {
        test::useLanguage(QString::fromLatin1(c.language));
        for (const auto &[score, text] : c.texts)
            EXPECT_EQ(InfoWindow::bestScoreText(score).toStdString(), text) << c.language;
    }
}

TEST_F(Translated, AnnouncementsAreSaidInTheLanguageWithTheirPluralForms)
{
    struct Case
    {
        const char *language;
        Notice notice;
        const char *text;
    };
    // The Lost cases differ in the flag after the colour: false says wrong colour, true says too
    // late. The last number is the best score, which picks the plural form: 22 gives kolory, 5
    // gives kolorów.
    const Case cases[] = {
        {"fr", {NoticeKind::Lost, 1, NoColour, false, 1}, "Mauvaise couleur, partie terminée. Meilleur score du jeu 1 : 1 couleur."},
        {"fr", {NoticeKind::ColourOut, 3, 4, true}, "Le rouge est éliminé, trop tard."},
        {"pl", {NoticeKind::Won, 2, NoColour, false, 22}, "Wygrana! Najlepszy wynik w grze 2: 22 kolory."},
        {"pl", {NoticeKind::Lost, 1, NoColour, true, 5}, "Za późno, koniec gry. Najlepszy wynik w grze 1: 5 kolorów."},
        {"ja", {NoticeKind::Winner, 3, 3}, "緑の勝ち。"},
        {"de", {NoticeKind::LevelForced, 2}, "Stufe 4, Stufen 1 bis 3 nicht wählbar."},
    };
    for (const Case &c : cases) {
        test::useLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(texts::noticeText(c.notice).toStdString(), c.text) << c.language;
    }
}

TEST_F(Translated, ALanguageItLacksLeavesEveryTextEnglish)
{
    // Fetched before the failed installs, so the comparison shows that they changed nothing.
    const QStringList help = helpLines();
    const QString pad = texts::padToolTip(4, QLatin1Char('r'), Qt::Key_7);
    EXPECT_FALSE(language::install(QStringLiteral("xx")));
    EXPECT_FALSE(language::install(QString()));
    EXPECT_EQ(helpLines(), help);
    EXPECT_EQ(help.size(), 77);
    EXPECT_EQ(pad, "Red pad: R or keypad 7");
    EXPECT_EQ(texts::startLabel(), "START");
}

TEST_F(Translated, TheHelpTextFlowsInParagraphsOfTheLanguage)
{
    ASSERT_TRUE(language::install(QStringLiteral("de")));
    const QStringList help = helpLines();
    EXPECT_TRUE(help.first().startsWith(QStringLiteral("Korvala ist ein Gedächtnisspiel"))) << help.first().toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("Spiel 3 :")) || help.contains(QStringLiteral("Spiel 3:")));
    // Fewer lines than the English 77: each paragraph is one, however long.
    EXPECT_LT(help.size(), 77);
    EXPECT_EQ(texts::padToolTip(4, QLatin1Char('r'), Qt::Key_7), "Rote Taste: R oder Ziffernblock 7");
}

TEST_F(Translated, TheToolkitsOwnTextsComeInTheSameLanguage)
{
    // The help text box's context menu.
    const QString english = QCoreApplication::translate("QWidgetTextControl", "Select All");
    // This context belongs to Qt, not the program, so the text changes only if language::install
    // also brings in a translation of Qt's own texts.
    ASSERT_TRUE(language::install(QStringLiteral("fr")));
    EXPECT_NE(QCoreApplication::translate("QWidgetTextControl", "Select All"), english);
}

TEST_F(Translated, ArabicTurnsTheDialogsRightToLeftButNotTheApplication)
{
    ASSERT_TRUE(language::install(QStringLiteral("ar")));
    // Handled before the check, so that a change of direction arriving as an event would be seen.
    QCoreApplication::processEvents(); // the toolkit's language change
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    // Made after the install, so it takes the direction of Arabic; the one made after the switch
    // to French runs left to right again.
    InfoWindow info({});
    EXPECT_EQ(info.layoutDirection(), Qt::RightToLeft);
    test::useLanguage(QStringLiteral("fr"));
    InfoWindow french({});
    EXPECT_EQ(french.layoutDirection(), Qt::LeftToRight);
}

} // namespace
} // namespace korvala
