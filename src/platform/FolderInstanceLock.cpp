#include "FolderInstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString lockFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

std::string lockFileFor(const std::string &programFolder)
{
    const QFileInfo folder(QString::fromStdString(programFolder));
    QString canonical = folder.canonicalFilePath();
    if (canonical.isEmpty())
        canonical = folder.absoluteFilePath();
    const QByteArray key
        = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return (lockFolder() + QStringLiteral("/belfry-") + QString::fromLatin1(key)
        + QStringLiteral(".lock"))
        .toStdString();
}

bool sameFile(int fd, const std::string &path)
{
    struct stat opened
    {
    };
    struct stat named
    {
    };
    return fstat(fd, &opened) == 0 && stat(path.c_str(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A few tries are enough: another try is needed only when a copy that was ending removed the
// file between our open and our lock.
constexpr int kAttempts = 5;

} // namespace

FolderInstanceLock::FolderInstanceLock(const std::string &programFolder)
    : m_path(lockFileFor(programFolder))
{
}

FolderInstanceLock::~FolderInstanceLock()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so no other copy can lock the old file after we let go.
    unlink(m_path.c_str());
    close(m_fd);
}

bool FolderInstanceLock::PrevInstance()
{
    if (m_fd >= 0)
        return false;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        switch (tryTake()) {
        case Attempt::Taken:
            return false;
        case Attempt::HeldByAnother:
            return true;
        case Attempt::Failed:
            // A lock that cannot be made for another reason (no writable folder) is no sign of
            // another copy: the program starts rather than refusing to.
            return false;
        case Attempt::Retry:
            break;
        }
    }
    return false;
}

FolderInstanceLock::Attempt FolderInstanceLock::tryTake()
{
    int fd = open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EACCES) {
        // A file we may not open cannot be held by a copy of ours; it goes, and a fresh one
        // takes its place.
        if (unlink(m_path.c_str()) != 0)
            return Attempt::Failed;
        return Attempt::Retry;
    }
    if (fd < 0)
        return Attempt::Failed;

    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        return error == EWOULDBLOCK ? Attempt::HeldByAnother : Attempt::Failed;
    }
    if (!sameFile(fd, m_path)) {
        // The copy that held it removed the file after we opened it: the lock we hold is on a
        // file no one else will open.
        close(fd);
        return Attempt::Retry;
    }

    // Whatever an earlier, killed copy left in the file is of no account now; the process id is
    // written for a person who looks.
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
    }
    m_fd = fd;
    return Attempt::Taken;
}
