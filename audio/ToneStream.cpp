/*
 * Hands out one clip at a time from a single request slot: request fills it and read empties it,
 * so of several requests between two reads the latest wins. skipSilence drops a clip once only its
 * trailing silence is left.
 */
#include "audio/ToneStream.h"

#include <algorithm>
#include <cstring>

namespace korvala {

ToneStream::ToneStream(std::array<QByteArray, 4> clips)
    : clips_(std::move(clips))
{
    for (std::size_t c = 0; c < clips_.size(); ++c)
        toneEnds_[c] = toneEnd(clips_[c]);
}

qint64 ToneStream::toneEnd(const QByteArray &clip)
{
    qint64 end = clip.size();
    // 128 is the zero level of unsigned 8-bit samples; a wholly silent clip gives 0.
    while (end > 0 && static_cast<unsigned char>(clip[end - 1]) == 128)
        --end;
    return end;
}

bool ToneStream::request(int colour)
{
    if (colour < 1 || colour > 4 || clips_[colour - 1].isEmpty())
        return false;
    requested_.store(colour);
    return true;
}

bool ToneStream::skipSilence()
{
    if (current_ == 0 || position_ < toneEnds_[current_ - 1])
        return false;
    current_ = 0;
    return true;
}

qint64 ToneStream::read(char *data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    // Taken before copying, so a request cuts off the current clip, and the same colour restarts
    // from its first sample.
    if (const int colour = requested_.exchange(0); colour != 0) {
        current_ = colour;
        position_ = 0;
    }
    if (current_ == 0)
        return 0;

    const QByteArray &clip = clips_[current_ - 1];
    const qint64 count = std::min(maxSize, clip.size() - position_);
    std::memcpy(data, clip.constData() + position_, static_cast<size_t>(count));
    position_ += count;
    if (position_ >= clip.size())
        current_ = 0;
    return count;
}

} // namespace korvala
