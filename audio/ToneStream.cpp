/*
 * A request leaves its colour in one atomic, and the next read takes it and copies from that clip.
 */
#include "audio/ToneStream.h"

#include <algorithm>
#include <cstring>

namespace korvala {

ToneStream::ToneStream(std::array<QByteArray, 4> clips)
    : clips_(std::move(clips))
{
}

bool ToneStream::request(int colour)
{
    if (colour < 1 || colour > 4 || clips_[colour - 1].isEmpty())
        return false;
    requested_.store(colour);
    return true;
}

qint64 ToneStream::read(char *data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    // Taking and clearing in one step loses no request made meanwhile; of several waiting, the
    // latest wins.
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
    // Cleared along with the last byte, so isSounding() can turn false without a further, empty
    // read.
    if (position_ >= clip.size())
        current_ = 0;
    return count;
}

} // namespace korvala
