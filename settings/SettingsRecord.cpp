#include "settings/SettingsRecord.h"

#include "settings/RecordLock.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace korvala {

namespace {

// How much of the record each step looks at after a comma.
constexpr qsizetype kFieldWindow = 100;

constexpr std::array<Selector, 3> kGames{Selector::G1, Selector::G2, Selector::G3};
constexpr std::array<Selector, 4> kLevels{Selector::L1, Selector::L2, Selector::L3, Selector::L4};

// Runs one step that applies a field; false when it raised an error. An error from anything
// the step ran (a click handler included) ends the load there, silently, like a malformed
// field does.
template <typename Step>
bool guarded(Step &&step)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (...) {
        return false;
    }
}

// "1" to "n" exactly, as an index into the selector group; anything else is none.
std::optional<std::size_t> selectorIndex(QStringView field, std::size_t count)
{
    if (field.size() != 1)
        return std::nullopt;
    const int n = field.front().unicode() - u'1';
    if (n < 0 || static_cast<std::size_t>(n) >= count)
        return std::nullopt;
    return static_cast<std::size_t>(n);
}

// The record's fields as the load walks them, up to where the walk stops: after each comma
// it looks at no more than the next 100 characters, a field is only taken when a comma
// follows it (the last one excepted: it is all that follows, further commas included), and
// the walk stops at an empty remainder.
QStringList recordFields(QString s)
{
    QStringList fields;
    for (;;) {
        const qsizetype comma = s.indexOf(QLatin1Char(','));
        if (comma < 0)
            return fields;
        fields.append(s.left(comma));
        s = s.mid(comma + 1, kFieldWindow);
        if (s.isEmpty())
            return fields;
        if (fields.size() == 4) {
            fields.append(s);
            return fields;
        }
    }
}

// The record's fields, applied in order until one stops the load.
void applyRecord(Engine &engine, const QString &record)
{
    Board &board = engine.board();
    GameState &state = engine.state();
    const QStringList fields = recordFields(record);

    if (fields.isEmpty())
        return;
    const bool gameApplied = guarded([&] {
        if (const auto game = selectorIndex(fields[0], kGames.size()))
            engine.pressByCode(kGames[*game]);
    });
    if (!gameApplied || fields.size() < 2)
        return;

    // Games 2 and 3 force level 4: their level field is not looked at.
    const bool levelApplied = guarded([&] {
        if (!board.isDown(Selector::G1))
            return;
        if (const auto level = selectorIndex(fields[1], kLevels.size())) {
            board.setDown(kLevels[*level], true);
            state.MaxSeq = kLevelLengths[*level];
            engine.clickByCode(kLevels[*level]);
        }
    });
    if (!levelApplied)
        return;

    for (int game = 1; game <= 3 && fields.size() > game + 1; ++game) {
        const auto score = parseBestScore(fields[game + 1]);
        if (!score)
            return;
        state.best(game) = *score;
    }
}

// Game 1 remembers the level that is down; the last of L1 to L4 that is down wins.
void rememberGame1Level(Board &board, GameState &state)
{
    if (!board.isDown(Selector::G1))
        return;
    for (std::size_t i = 0; i < kLevels.size(); ++i)
        if (board.isDown(kLevels[i]))
            state.Game1Level = static_cast<std::int32_t>(i + 1);
}

// "1" for the first selector of the group that is down, ...; a later one overrides; empty if
// none is down.
std::string downText(const Board &board, const auto &group)
{
    std::string text;
    for (std::size_t i = 0; i < group.size(); ++i)
        if (board.isDown(group[i]))
            text = std::to_string(i + 1);
    return text;
}

} // namespace

std::optional<std::int32_t> parseBestScore(QStringView text)
{
    // from_chars takes exactly the standard form: an optional '-' then digits, no '+', no
    // blanks; it reports overflow. Anything outside ASCII cannot be part of a number.
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
        ascii.push_back(static_cast<char>(c.unicode()));
    }
    std::int32_t value = 0;
    const char *end = ascii.data() + ascii.size();
    const auto [ptr, ec] = std::from_chars(ascii.data(), end, value, 10);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

void loadSettings(Engine &engine, const SettingsStore &store)
{
    GameState &state = engine.state();
    if (!state.SettingsLoaded) {
        // Marked before anything is applied: the selector handlers may handle events, and an
        // activation arriving among them must not start a second load.
        state.SettingsLoaded = true;
        const QString record = store.read();
        if (!record.isEmpty())
            applyRecord(engine, record);
    }
    rememberGame1Level(engine.board(), state);
}

std::string settingsRecord(const Board &board, const GameState &state)
{
    return downText(board, kGames) + ',' + downText(board, kLevels) + ',' + std::to_string(state.BestG1) + ','
        + std::to_string(state.BestG2) + ',' + std::to_string(state.BestG3);
}

std::string mergedRecord(const Board &board, const GameState &state, const QString &stored)
{
    GameState merged = state;
    const QStringList fields = recordFields(stored);
    for (int game = 1; game <= 3 && fields.size() > game + 1; ++game)
        if (const auto score = parseBestScore(fields[game + 1]))
            merged.best(game) = std::max(merged.best(game), *score);
    return settingsRecord(board, merged);
}

void saveSettings(Engine &engine, SettingsStore &store)
{
    const RecordLock turn(store.lockPath());
    store.write(QString::fromStdString(mergedRecord(engine.board(), engine.state(), store.read())));
}

} // namespace korvala
