#pragma once
// One start of the program against an arbitrary stored settings value, with what must hold
// whatever the value: the load neither crashes nor throws, it applies the record once, and
// the close writes a well-formed five-field record of what the board shows and of the higher
// of the stored and this run's best scores.
// The fuzz target runs it on generated inputs; the tests replay the kept inputs.

#include "common/FakeBoard.h"
#include "game/Engine.h"
#include "game/GameState.h"
#include "settings/SettingsRecord.h"
#include "settings/SettingsStore.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace korvala::fuzz {

// A store in memory: the fuzzer's bytes are the stored value, whatever their length.
class MemoryStore final : public SettingsStore {
public:
    explicit MemoryStore(QString text) : text_(std::move(text)) {}
    QString read() const override { return text_; }
    void write(const QString &record) override { text_ = record; }

private:
    QString text_;
};

// The number (1 to n) of the one selector of the group that is down; 0 when none or several are.
template <std::size_t N>
int onlyDown(const Board &board, const std::array<Selector, N> &group)
{
    int found = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (board.isDown(group[i])) {
            if (found != 0)
                return 0;
            found = static_cast<int>(i + 1);
        }
    }
    return found;
}

// Empty when everything held, else what went wrong.
// The first byte chooses how the rest is decoded and what happens before the first activation:
// bit 0: Latin-1 (one character per byte) or UTF-8; bits 1-2: game 2 or 3 chosen, or a game
// started, before the window is first activated.
inline std::string checkSettingsLoad(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return {};
    const std::uint8_t mode = data[0];
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const auto length = static_cast<qsizetype>(size - 1);
    MemoryStore store((mode & 1) != 0 ? QString::fromLatin1(bytes, length) : QString::fromUtf8(bytes, length));

    test::FakeBoard board;
    Engine engine(board);
    board.attach(engine);
    switch ((mode >> 1) & 3) {
    case 1: board.userClick(Selector::G2); break;
    case 2: board.userClick(Selector::G3); break;
    case 3: board.userClick(Selector::Start); break;
    default: break;
    }

    try {
        loadSettings(engine, store);
    } catch (...) {
        return "the load let an error through";
    }
    const GameState &st = engine.state();
    if (!st.SettingsLoaded)
        return "the record does not count as loaded after the first activation";
    constexpr std::array<Selector, 3> games{Selector::G1, Selector::G2, Selector::G3};
    constexpr std::array<Selector, 4> levels{Selector::L1, Selector::L2, Selector::L3, Selector::L4};
    const int game = onlyDown(board, games);
    const int level = onlyDown(board, levels);
    if (game == 0 || level == 0)
        return "not exactly one game and one level are down";
    if (st.MaxSeq != levelLength(level))
        return "the sequence length does not match the level that is down";
    if (game != 1 && level != 4)
        return "game 2 or 3 is chosen without level 4";
    if (game == 1 && st.Game1Level != level)
        return "game 1 does not remember the level that is down";

    // A later activation must not read or apply the record again.
    const std::array before{st.BestG1, st.BestG2, st.BestG3, st.MaxSeq, st.Game1Level};
    store.write(QStringLiteral("3,4,11,22,33"));
    loadSettings(engine, store);
    if ((std::array{st.BestG1, st.BestG2, st.BestG3, st.MaxSeq, st.Game1Level}) != before
        || onlyDown(board, games) != game || onlyDown(board, levels) != level)
        return "a later activation applied the record again";

    saveSettings(engine, store);
    const QStringList fields = store.read().split(QLatin1Char(','));
    if (fields.size() != 5)
        return "the record written at close does not have five fields";
    if (fields[0] != QString::number(game) || fields[1] != QString::number(level))
        return "the record written at close does not name the game and level that are down";
    // The store holds 11, 22, 33 by now: each best score written is the higher one.
    const std::array bests{std::max(st.BestG1, 11), std::max(st.BestG2, 22), std::max(st.BestG3, 33)};
    for (std::size_t i = 0; i < bests.size(); ++i)
        if (parseBestScore(fields[static_cast<qsizetype>(i) + 2]) != bests[i])
            return "a best score written at close is not the higher of the stored one and this run's";
    return {};
}

} // namespace korvala::fuzz
