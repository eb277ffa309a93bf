#include "UserStoreTest.h"

#include "common/FakeBoard.h"
#include "game/Engine.h"
#include "settings/SettingsRecord.h"
#include "settings/SettingsStore.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <ostream>
#include <string>

namespace korvala::test {
namespace {

// One stored value, and what the first activation and the close that follows make of it,
// starting from the start-up state (game 1, level 1, best scores 0, no level remembered).
struct RecordCase {
    const char *name;
    std::optional<std::string> stored; // none: no record at all
    bool handTyped;                     // stored by hand: typed into the file without quotes, or reg add
    Selector game;
    Selector level;
    std::int32_t maxSeq;
    std::array<std::int32_t, 3> best;
    std::int32_t game1Level;
    const char *written;
};

void PrintTo(const RecordCase &c, std::ostream *os) { *os << c.name; }

std::string operator*(const std::string &s, std::size_t n)
{
    std::string out;
    while (n-- > 0)
        out += s;
    return out;
}
const std::string kX = "x", kZ = "z";

const RecordCase kCases[] = {
    {"NoRecord", std::nullopt, false, Selector::G1, Selector::L1, 8, {0, 0, 0}, 1, "1,1,0,0,0"},
    {"Game3ForcesLevel4", "3,4,5,6,7", false, Selector::G3, Selector::L4, 31, {5, 6, 7}, 0, "3,4,5,6,7"},
    {"Game2SkipsLevelField", "2,1,1,1,1", false, Selector::G2, Selector::L4, 31, {1, 1, 1}, 0, "2,4,1,1,1"},
    {"Game1Level3", "1,3,5,6,7", false, Selector::G1, Selector::L3, 20, {5, 6, 7}, 3, "1,3,5,6,7"},
    {"HandTypedUnquoted", "1,2,7,12,0", true, Selector::G1, Selector::L2, 14, {7, 12, 0}, 2, "1,2,7,12,0"},
    {"UnknownSelectors", "9,9,1,2,3", false, Selector::G1, Selector::L1, 8, {1, 2, 3}, 1, "1,1,1,2,3"},
    {"LeadingZeroLevelMatchesNothing", "1,03,5,6,7", false, Selector::G1, Selector::L1, 8, {5, 6, 7}, 1, "1,1,5,6,7"},
    {"BlankGameMatchesNothing", " 1,3,5,6,7", false, Selector::G1, Selector::L3, 20, {5, 6, 7}, 3, "1,3,5,6,7"},
    {"BadNumberStops", "1,3,x,0,0", false, Selector::G1, Selector::L3, 20, {0, 0, 0}, 3, "1,3,0,0,0"},
    {"EmptyNumberStops", "1,1,,0,0", false, Selector::G1, Selector::L1, 8, {0, 0, 0}, 1, "1,1,0,0,0"},
    {"FourFields", "1,2,3,4", false, Selector::G1, Selector::L2, 14, {3, 0, 0}, 2, "1,2,3,0,0"},
    {"SixFields", "1,2,3,4,5,6", false, Selector::G1, Selector::L2, 14, {3, 4, 0}, 2, "1,2,3,4,0"},
    {"NoComma", "2", false, Selector::G1, Selector::L1, 8, {0, 0, 0}, 1, "1,1,0,0,0"},
    {"HandTypedNoComma", "3", true, Selector::G1, Selector::L1, 8, {0, 0, 0}, 1, "1,1,0,0,0"},
    {"Length255IsRead", "3,4,5,6,7," + kX * 245, false, Selector::G3, Selector::L4, 31, {5, 6, 0}, 0, "3,4,5,6,0"},
    {"Length256IsNoRecord", "3,4,5,6,7," + kX * 246, false, Selector::G1, Selector::L1, 8, {0, 0, 0}, 1, "1,1,0,0,0"},
    // The load looks at no more than the first 100 characters after the game field.
    {"Within100AfterGame", "9," + kZ * 94 + ",1,2,3", false, Selector::G1, Selector::L1, 8, {1, 2, 3}, 1, "1,1,1,2,3"},
    {"CutAt100AfterGame", "9," + kZ * 95 + ",1,2,3", false, Selector::G1, Selector::L1, 8, {1, 2, 0}, 1, "1,1,1,2,0"},
    {"ScoresOutOfGameRange", "1,1,-5,2147483647,40", false, Selector::G1, Selector::L1, 8, {-5, 2147483647, 40}, 1,
     "1,1,-5,2147483647,40"},
    {"Int32Bounds", "2,4,-2147483648,0,2147483648", false, Selector::G2, Selector::L4, 31, {-2147483648, 0, 0}, 0,
     "2,4,-2147483648,0,0"},
};

class RecordTest : public UserStoreTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordTest, FirstActivationAppliesItAndCloseWritesItBack)
{
    const RecordCase &c = GetParam();
    FakeBoard board;
    Engine engine(board);
    board.attach(engine);
    UserSettingsStore store;
    if (c.stored && c.handTyped)
        storeByHand(QByteArray::fromStdString(*c.stored));
    else if (c.stored)
        store.write(QString::fromStdString(*c.stored));

    loadSettings(engine, store);

    for (Selector s : {Selector::G1, Selector::G2, Selector::G3, Selector::L1, Selector::L2, Selector::L3, Selector::L4})
        EXPECT_EQ(board.isDown(s), s == c.game || s == c.level) << "selector " << static_cast<int>(s);
    const GameState &st = engine.state();
    EXPECT_EQ(st.MaxSeq, c.maxSeq);
    EXPECT_EQ((std::array{st.BestG1, st.BestG2, st.BestG3}), c.best);
    EXPECT_EQ(st.Game1Level, c.game1Level);
    EXPECT_TRUE(st.SettingsLoaded);
    EXPECT_FALSE(st.Running);

    saveSettings(engine, store);
    EXPECT_EQ(store.read().toStdString(), c.written);
    EXPECT_EQ(storedRecord().toStdString(), c.written); // as the player finds it
}

INSTANTIATE_TEST_SUITE_P(Record, RecordTest, ::testing::ValuesIn(kCases),
                         [](const auto &p) { return std::string(p.param.name); });

#ifdef _WIN32
// A value of another type where the record goes, as reg add stores it: the first activation
// applies the text the store reads in it, like any record, and the close stores the record as
// a string, keeping each best score that the value held.
struct TypedValue {
    const char *type;
    std::string data; // as reg add takes it
    Selector game;
    Selector level;
    std::array<std::int32_t, 3> best;
    const char *written;
};

void PrintTo(const TypedValue &v, std::ostream *os) { *os << v.type << ' ' << v.data.substr(0, 20); }

class TypedValueTest : public UserStoreTest, public ::testing::WithParamInterface<TypedValue> {};

TEST_P(TypedValueTest, IsReadAsItsTextAndWrittenBackAsAString)
{
    const TypedValue &v = GetParam();
    storeValueByHand(QString::fromLatin1(v.type), QString::fromStdString(v.data));
    FakeBoard board;
    Engine engine(board);
    board.attach(engine);
    UserSettingsStore store;

    loadSettings(engine, store);
    EXPECT_TRUE(board.isDown(v.game));
    EXPECT_TRUE(board.isDown(v.level));
    const GameState &st = engine.state();
    EXPECT_EQ((std::array{st.BestG1, st.BestG2, st.BestG3}), v.best);

    saveSettings(engine, store);
    const auto value = queryValue();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->type.toStdString(), "REG_SZ");
    EXPECT_EQ(value->data.toStdString(), v.written);
}

INSTANTIATE_TEST_SUITE_P(
    Registry, TypedValueTest,
    ::testing::Values(TypedValue{"REG_BINARY", "332C342C352C362C37", Selector::G3, Selector::L4, {5, 6, 7}, "3,4,5,6,7"},
                      TypedValue{"REG_MULTI_SZ", "1,3,5,6,7\\0x", Selector::G1, Selector::L3, {5, 6, 7}, "1,3,5,6,7"},
                      // The load stops at the field it cannot take; the close still keeps the
                      // best scores after it.
                      TypedValue{"REG_EXPAND_SZ", "1,2,%A%,3,4", Selector::G1, Selector::L2, {0, 0, 0}, "1,2,0,3,4"},
                      TypedValue{"REG_DWORD", "7", Selector::G1, Selector::L1, {0, 0, 0}, "1,1,0,0,0"},
                      // Longer than a read takes: no record, as on every platform.
                      TypedValue{"REG_SZ", "2,4,9,9,9," + kX * 290, Selector::G1, Selector::L1, {0, 0, 0},
                                 "1,1,0,0,0"}));
#endif

using ActivationTest = UserStoreTest;

// A record that stops the load is applied at the first activation only: later activations,
// one of them arriving inside the game's playback, leave a running game alone.
TEST_F(ActivationTest, StoppedLoadIsNotAppliedAgain)
{
    FakeBoard board;
    Engine engine(board);
    board.attach(engine);
    UserSettingsStore store;
    store.write(QStringLiteral("1,3,x,0,0"));
    loadSettings(engine, store);
    ASSERT_TRUE(board.isDown(Selector::L3));
    EXPECT_TRUE(engine.state().SettingsLoaded);

    store.write(QStringLiteral("2,4,9,9,9")); // would show if the record were read again
    board.after(250, [&] { loadSettings(engine, store); });
    board.userClick(Selector::Start);
    ASSERT_FALSE(board.hasPendingEvents()); // the activation came inside the playback's waits
    ASSERT_TRUE(engine.state().Running);
    ASSERT_TRUE(board.responseTimerEnabled()); // the playback ran to its end: the player's turn
    const auto sequence = engine.state().Sequence;

    loadSettings(engine, store);
    const GameState &st = engine.state();
    EXPECT_TRUE(st.Running);
    EXPECT_TRUE(board.isDown(Selector::Start));
    EXPECT_TRUE(board.responseTimerEnabled());
    EXPECT_EQ(st.ISeq, 1);
    EXPECT_EQ(st.LSeq, 1);
    EXPECT_EQ(st.Sequence, sequence);
    EXPECT_TRUE(board.isDown(Selector::G1));
    EXPECT_TRUE(board.isDown(Selector::L3));
    EXPECT_EQ(st.MaxSeq, 20);
    EXPECT_EQ((std::array{st.BestG1, st.BestG2, st.BestG3}), (std::array{0, 0, 0}));
    EXPECT_EQ(st.Game1Level, 3);

    // The close writes this run's game and level; the best scores stored meanwhile are higher.
    saveSettings(engine, store);
    EXPECT_EQ(store.read(), QStringLiteral("1,3,9,9,9"));
}

// Two copies of the program with one store: each writes its own game and level, and for each
// game the higher of the stored best score and its own.
TEST_F(ActivationTest, TwoCopiesNeverLowerEachOthersBestScores)
{
    UserSettingsStore store;
    store.write(QStringLiteral("1,1,2,0,7"));
    FakeBoard boardA, boardB;
    Engine a(boardA), b(boardB);
    boardA.attach(a);
    boardB.attach(b);
    loadSettings(a, store);
    loadSettings(b, store);

    a.state().BestG1 = 3; // A reaches 3 in game 1 and keeps it at once
    saveSettings(a, store);
    EXPECT_EQ(store.read().toStdString(), "1,1,3,0,7");

    boardB.userClick(Selector::G2); // B, still at 2 in game 1, reaches 5 in game 2 and closes
    b.state().BestG2 = 5;
    saveSettings(b, store);
    EXPECT_EQ(store.read().toStdString(), "2,4,3,5,7");

    boardA.userClick(Selector::L3); // A closes last, on its own choice
    saveSettings(a, store);
    EXPECT_EQ(store.read().toStdString(), "1,3,3,5,7");

    // A stored field that does not convert counts as none.
    store.write(QStringLiteral("1,1,x,1,-4"));
    saveSettings(b, store);
    EXPECT_EQ(store.read().toStdString(), "2,4,2,5,7");
}

TEST_F(ActivationTest, EveryActivationRemembersTheLevelOfGame1)
{
    FakeBoard board;
    Engine engine(board);
    board.attach(engine);
    UserSettingsStore store;
    store.write(QStringLiteral("1,3,5,6,7"));
    loadSettings(engine, store);
    ASSERT_EQ(engine.state().Game1Level, 3);

    board.setDown(Selector::L2, true); // changed without its handler
    loadSettings(engine, store);
    EXPECT_EQ(engine.state().Game1Level, 2);

    board.userClick(Selector::G2); // forces level 4; game 1's level is kept
    loadSettings(engine, store);
    EXPECT_EQ(engine.state().Game1Level, 2);
    EXPECT_EQ(engine.state().BestG1, 5);
}

// A board whose selector handlers fail once they try to enable or disable a level button.
class FailingBoard : public FakeBoard {
public:
    void setSelectorEnabled(Selector, bool) override { throw std::runtime_error("selector failed"); }
};

TEST_F(ActivationTest, ErrorFromAHandlerStopsTheLoadSilently)
{
    FailingBoard board;
    Engine engine(board);
    board.attach(engine);
    UserSettingsStore store;
    store.write(QStringLiteral("3,4,5,6,7"));

    EXPECT_NO_THROW(loadSettings(engine, store));
    // What the game handler did before it failed stays; the best scores were never reached.
    EXPECT_TRUE(board.isDown(Selector::G3));
    EXPECT_TRUE(board.isDown(Selector::L4));
    EXPECT_EQ(engine.state().MaxSeq, 31);
    EXPECT_EQ(engine.state().BestG1, 0);
    EXPECT_TRUE(engine.state().SettingsLoaded);
    EXPECT_EQ(settingsRecord(board, engine.state()), "3,4,0,0,0");
}

TEST(SettingsRecord, EmptyFieldsForSelectorsThatAreUp)
{
    FakeBoard board;
    Engine engine(board);
    board.setDown(Selector::G1, false);
    board.setDown(Selector::L1, false);
    engine.state().BestG2 = -12;
    EXPECT_EQ(settingsRecord(board, engine.state()), ",,0,-12,0");
}

struct ScoreText {
    const char *text;
    std::optional<std::int32_t> value;
};

void PrintTo(const ScoreText &t, std::ostream *os) { *os << '"' << t.text << '"'; }

class BestScoreTest : public ::testing::TestWithParam<ScoreText> {};

TEST_P(BestScoreTest, OnlyPlainDecimal32BitIntegersConvert)
{
    EXPECT_EQ(parseBestScore(QString::fromUtf8(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsRecord, BestScoreTest,
    ::testing::Values(ScoreText{"0", 0}, ScoreText{"31", 31}, ScoreText{"-5", -5}, ScoreText{"007", 7},
                      ScoreText{"-0", 0}, ScoreText{"2147483647", 2147483647},
                      ScoreText{"-2147483648", -2147483647 - 1}, ScoreText{"", std::nullopt},
                      ScoreText{"-", std::nullopt}, ScoreText{"+5", std::nullopt}, ScoreText{" 5", std::nullopt},
                      ScoreText{"5 ", std::nullopt}, ScoreText{"2147483648", std::nullopt},
                      ScoreText{"-2147483649", std::nullopt}, ScoreText{"99999999999999999999", std::nullopt},
                      ScoreText{"5x", std::nullopt}, ScoreText{"0x10", std::nullopt}, ScoreText{"1e3", std::nullopt},
                      ScoreText{"--5", std::nullopt}, ScoreText{"\xef\xbc\x95", std::nullopt} /* fullwidth 5 */,
                      ScoreText{"\xd9\xa3", std::nullopt} /* Arabic-Indic 3 */));

} // namespace
} // namespace korvala::test
