#pragma once
// Shared by the press benchmarks: a settings store that keeps nothing, the window point of
// a pad's centre, and quantiles.

#include "bench/Measure.h"
#include "game/Board.h"
#include "settings/SettingsStore.h"

#include <QPoint>

#include <algorithm>
#include <array>
#include <vector>

namespace korvala::bench {

class MemoryStore : public SettingsStore {
public:
    QString read() const override { return {}; }
    void write(const QString &) override {}
};

// Top-left corners of the pads' 125 x 125 controls in the main window, by colour code.
inline constexpr std::array<QPoint, 5> kPadCorner{QPoint{}, {173, 30}, {173, 167}, {36, 167}, {36, 30}};

// The point the engine itself presses, (60, 60) of the pad, in window coordinates.
inline QPoint padCentre(Colour c)
{
    return kPadCorner[static_cast<std::size_t>(c)] + QPoint(60, 60);
}

} // namespace korvala::bench
