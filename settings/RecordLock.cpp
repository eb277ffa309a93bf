/*
 * Takes a lock file on construction and keeps it until destruction; failing to get it is logged,
 * not thrown.
 */
#include "settings/RecordLock.h"

#include "base/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace korvala {

RecordLock::RecordLock(const QString &path, std::chrono::milliseconds wait)
{
    if (path.isEmpty())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    file_ = std::make_unique<QLockFile>(path);
    file_->setStaleLockTime(kStaleAfter);
    if (!file_->tryLock(wait))
        qCWarning(logSettings) << "writing the record without the lock" << path << "error" << file_->error();
}

// Defined here because unique_ptr needs the complete QLockFile, whose own destructor releases the
// lock.
RecordLock::~RecordLock() = default;

bool RecordLock::held() const { return file_ && file_->isLocked(); }

} // namespace korvala
