/*
 * Serves one pad clip at a time as raw bytes: request() leaves a colour code in an atomic, and the
 * next read() takes it and copies from that clip's first byte.
 */
#include "board/ToneStream.h"

#include <algorithm>
#include <cstring>

namespace korvala {

ToneStream::ToneStream(std::array<QByteArray, 4> clips)
    : m_clips(std::move(clips))
{
}

bool ToneStream::request(int colour)
{
    if (colour < 1 || colour > 4 || m_clips[colour - 1].isEmpty())
        return false;
    m_requested.store(colour);
    return true;
}

qint64 ToneStream::read(char *data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    // Exchanging with 0 serves a request once; of two made between reads, the later wins.
    if (const int colour = m_requested.exchange(0); colour != 0) {
        m_current = colour;
        m_position = 0;
    }
    if (m_current == 0)
        return 0;

    const QByteArray &clip = m_clips[m_current - 1];
    const qint64 count = std::min(maxSize, clip.size() - m_position);
    std::memcpy(data, clip.constData() + m_position, static_cast<size_t>(count));
    m_position += count;
    if (m_position >= clip.size())
        m_current = 0;
    return count;
}

} // namespace korvala
