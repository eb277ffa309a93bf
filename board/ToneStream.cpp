#include "board/ToneStream.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

namespace korvala {

ToneStream::ToneStream(std::array<QByteArray, 4> clips, QObject *parent)
    : QIODevice(parent), m_clips(std::move(clips))
{
    // Unbuffered: QIODevice would otherwise read far ahead, and a request would reach the
    // output only after everything already read.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool ToneStream::request(int colour)
{
    if (colour < 1 || colour > 4 || m_clips[colour - 1].isEmpty())
        return false;
    m_requested.store(colour);
    return true;
}

void ToneStream::setSilenceChunk(qint64 bytes)
{
    m_silenceChunk = std::max<qint64>(0, bytes);
}

void ToneStream::setQuietAfter(qint64 bytes)
{
    m_quietAfter = std::max<qint64>(0, bytes);
}

bool ToneStream::isQuiet() const
{
    return m_quietAfter > 0 && m_requested.load() == 0 && m_silentBytes >= m_quietAfter;
}

qint64 ToneStream::bytesAvailable() const
{
    // Never runs dry: silence follows every clip.
    return std::numeric_limits<int>::max();
}

qint64 ToneStream::readData(char *data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    if (const int colour = m_requested.exchange(0); colour != 0) {
        m_current = colour;
        m_position = 0;
        m_silentBytes = 0;
        m_quietSent = false;
    }

    qint64 written = 0;
    if (m_current != 0) {
        const QByteArray &clip = m_clips[m_current - 1];
        written = std::min(maxSize, clip.size() - m_position);
        std::memcpy(data, clip.constData() + m_position, static_cast<size_t>(written));
        m_position += written;
        if (m_position >= clip.size())
            m_current = 0;
        // A clip's silent end counts towards the quiet span like the silence after it.
        const char *begin = data;
        const char *end = data + written;
        const char *afterSound = std::find_if(std::make_reverse_iterator(end),
                                              std::make_reverse_iterator(begin),
                                              [](char c) { return c != kSilence; })
                                     .base();
        m_silentBytes = afterSound == begin ? m_silentBytes + written : end - afterSound;
    }
    if (written < maxSize && m_current == 0) {
        qint64 silent = maxSize - written;
        if (m_silenceChunk > 0)
            silent = std::min(silent, m_silenceChunk);
        std::memset(data + written, kSilence, static_cast<size_t>(silent));
        written += silent;
        m_silentBytes += silent;
    }
    if (!m_quietSent && isQuiet()) {
        m_quietSent = true;
        emit quiet();
    }
    return written;
}

qint64 ToneStream::writeData(const char *, qint64)
{
    return -1;
}

} // namespace korvala
