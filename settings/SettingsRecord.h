#pragma once
// The settings record: the chosen game, the chosen level and the three best scores, kept as
// one line of five comma-separated fields, e.g. "1,2,7,12,0" for game 1 at level 2 with best
// scores of 7, 12 and 0 colours.

#include "game/Board.h"
#include "game/Engine.h"
#include "game/GameState.h"
#include "settings/SettingsStore.h"

#include <cstdint>
#include <optional>
#include <string>

#include <QStringView>

namespace korvala {

// The main window's activation. The first activation after start-up applies the stored record
// by pressing the stored GAME and LEVEL buttons by code, so the selector rules hold for stored
// values too, then takes the best scores. A malformed record stops the load silently at its
// first bad field; what came before stays applied. Whatever the outcome the record is applied
// once per run (SettingsLoaded), so a bad record never presses the selectors again later, which
// would stop a game under way. Every activation then remembers the level of game 1 while game 1
// is selected (Game1Level).
void loadSettings(Engine &engine, const SettingsStore &store);

// The five fields of the record for the selectors that are down and the best scores.
std::string settingsRecord(const Board &board, const GameState &state);

// The record to store over `stored`: the selectors that are down, and for each game the higher
// of the stored best score and this run's, so that another copy of the program sharing the
// store never has its best score lowered. A stored field that does not convert counts as none.
std::string mergedRecord(const Board &board, const GameState &state, const QString &stored);

// Writes the record, merged with the stored one (as a best score is reached, and at close),
// in this copy's turn among the copies sharing the store (RecordLock). Throws
// SettingsWriteError when the store cannot be written.
void saveSettings(Engine &engine, SettingsStore &store);

// A best score as stored: an optional minus sign and decimal digits only, within 32 bits.
std::optional<std::int32_t> parseBestScore(QStringView text);

} // namespace korvala
