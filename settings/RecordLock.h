#pragma once
// Copies of the program take turns to read, merge and write the record, or one could write
// between another's read and write and lose that copy's best score. The turn is a lock file
// (QLockFile) that one copy holds at a time.
//
// The hold lasts a read and a write of one short line, a few milliseconds. A copy waits for
// its turn at most kWait, on the window's thread; a lock file older than kStaleAfter, or left
// by a copy that has ended, is taken over. A copy that cannot have its turn in time, or cannot
// make the lock file at all, still writes: its scores are then on the disk rather than lost,
// at worst overwritten by a copy stuck in its own turn, and the close merges and writes them
// once more.

#include <QString>

#include <chrono>
#include <memory>

class QLockFile;

namespace korvala {

class RecordLock {
public:
    static constexpr std::chrono::milliseconds kWait{1000};
    static constexpr std::chrono::milliseconds kStaleAfter{5000};

    // Takes the turn at `path` (its folder made if missing); an empty path takes none.
    explicit RecordLock(const QString &path, std::chrono::milliseconds wait = kWait);
    ~RecordLock(); // gives the turn back
    RecordLock(const RecordLock &) = delete;
    RecordLock &operator=(const RecordLock &) = delete;

    bool held() const;

private:
    std::unique_ptr<QLockFile> file_;
};

} // namespace korvala
