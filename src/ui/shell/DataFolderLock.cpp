#include "ui/shell/DataFolderLock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFileInfo>
#include <cstdlib>

#include "ui/text/Text.h"

namespace deedwell::ui {

namespace {

// A lock that names no game: a kill or a power cut while it was being
// written left it empty, and it would otherwise keep the folder for ever.
// One only just made may still be being written by a game starting now.
bool NamesNoGame(const QLockFile& lock, const QString& path) {
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.error() != QLockFile::LockFailedError || lock.getLockInfo(&pid, &host, &application))
        return false;
    const QDateTime written = QFileInfo(path).lastModified();
    return written.isValid() && std::abs(written.secsTo(QDateTime::currentDateTime())) > 10;
}

// Whatever else stands under the lock's name is no game's lock. A pipe
// there would hold the game for ever as the lock is read, so a link, a pipe
// or a socket goes (a link's target stays as it was); a folder stays, and
// the game plays without the lock.
bool ClearNonLock(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return true;
    if (S_ISDIR(info.st_mode)) return false;
    return ::unlink(path.c_str()) == 0;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : lock_(std::make_unique<QLockFile>(Q((folder / kDataFolderLockName).string()))) {
    const QString path = lock_->fileName();
    if (!ClearNonLock(folder / kDataFolderLockName)) return;
    // Stale only when the game that holds it is no longer running.
    lock_->setStaleLockTime(0);

    held_ = lock_->tryLock(0);
    if (!held_ && NamesNoGame(*lock_, path) && lock_->removeStaleLockFile())
        held_ = lock_->tryLock(0);
    inUse_ = !held_ && lock_->error() == QLockFile::LockFailedError;
}

DataFolderLock::~DataFolderLock() = default;

std::string DataFolderLock::InUseMessage(const std::filesystem::path& folder) {
    return "Deedwell is already running with its data folder " + folder.string() +
           ". Only one game at a time can play from a data folder: go on with the one that is "
           "running, or close it and start again.";
}

}  // namespace deedwell::ui
