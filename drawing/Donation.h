#pragma once
// The donation picture of the info window: a piggy bank taking a coin.

#include <QImage>

namespace korvala::drawing {

inline constexpr int DonationWidth = 101;
inline constexpr int DonationHeight = 100;

QImage drawDonation();

// The same scene drawn at a device pixel ratio (see Sharp.h): each device pixel averages
// its own grid of samples, and the share of them that the drawing covers is its alpha, so
// the soft edges blend with the button beneath instead of with white.
QImage drawDonationAt(double ratio);

} // namespace korvala::drawing
