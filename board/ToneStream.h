#pragma once

#include <QByteArray>
#include <QIODevice>

#include <array>
#include <atomic>

namespace korvala {

// The endless sound the tone player hands to the audio output: silence (sample value 128),
// or one pad's clip played once from its first sample. A request may come from any thread
// and only marks the clip to start; the audio thread's next read switches to it, which is
// what cuts a sounding tone off at once.
class ToneStream : public QIODevice
{
    Q_OBJECT

public:
    static constexpr char kSilence = static_cast<char>(128);

    // One clip per colour code 1..4, unsigned 8-bit samples without any header. An empty
    // clip makes its colour silent.
    explicit ToneStream(std::array<QByteArray, 4> clips, QObject *parent = nullptr);

    // Starts the clip of the given colour at the next read; other colour codes, and colours
    // without a clip, are ignored. True when the request was taken.
    bool request(int colour);

    // At most this many bytes of silence per read while no clip sounds (0: no limit), so
    // that the output does not queue much silence ahead of the next clip.
    void setSilenceChunk(qint64 bytes);
    // After this many bytes of silence in a row, a clip's silent end included, quiet() is
    // emitted once (0: never).
    void setQuietAfter(qint64 bytes);
    // True while the stream has given only silence for the quiet span and nothing waits.
    bool isQuiet() const;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

signals:
    void quiet();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    const std::array<QByteArray, 4> m_clips;
    std::atomic<int> m_requested{0};
    // Read side only.
    int m_current = 0;
    qint64 m_position = 0;
    qint64 m_silenceChunk = 0;
    qint64 m_quietAfter = 0;
    qint64 m_silentBytes = 0;
    bool m_quietSent = false;
};

} // namespace korvala
