#pragma once
// What a picture of the main window's client area shows of the board: the pads' states,
// the face, the START lamp. Points are client pixels.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace korvala::e2e {

inline constexpr int kPads[] = {1, 2, 3, 4}; // B, J, V, R

// A point in the middle of each pad (colour code 1 to 4), where its plain fill shows.
QPoint padPoint(int colour);
QColor padOffColour(int colour);
QString padName(int colour);

inline constexpr QPoint kStartLamp{166, 338};
inline constexpr QPoint kFacePoint{165, 162};
inline const QColor kSilver{192, 192, 192};
inline const QColor kRed{255, 0, 0};
inline const QColor kNeutralFace{221, 221, 219};
inline const QColor kSadFace{255, 72, 72};

QColor colourAt(const QImage &shot, QPoint at);
QString describe(const QColor &c);

enum class PadState { Off, Lit, Other };
// Lit: the pad's own colour channels at full strength (the On fill, or its highlight, which
// raises the other channels); Off: exactly the Off fill.
PadState padState(const QImage &shot, int colour);
// The pads that are lit in this picture.
std::vector<int> litPads(const QImage &shot);

} // namespace korvala::e2e
