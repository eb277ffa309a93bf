#pragma once
// The donation picture of the info window: a piggy bank taking a coin.

#include <QImage>

namespace korvala::assetgen {

inline constexpr int DonationWidth = 101;
inline constexpr int DonationHeight = 100;

QImage drawDonation();

} // namespace korvala::assetgen
