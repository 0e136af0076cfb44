#include "FolderInstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace {

QString lockFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

QString lockFileFor(const std::string &programFolder)
{
    const QFileInfo folder(QString::fromStdString(programFolder));
    QString canonical = folder.canonicalFilePath();
    if (canonical.isEmpty())
        canonical = folder.absoluteFilePath();
    const QByteArray key
        = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return lockFolder() + QStringLiteral("/belfry-") + QString::fromLatin1(key)
        + QStringLiteral(".lock");
}

} // namespace

FolderInstanceLock::FolderInstanceLock(const std::string &programFolder)
    : m_lock(std::make_unique<QLockFile>(lockFileFor(programFolder)))
{
    // The lock lasts as long as the program runs, so its age says nothing; a lock left by a
    // killed process is still found stale by its process id.
    m_lock->setStaleLockTime(0);
}

FolderInstanceLock::~FolderInstanceLock() = default;

bool FolderInstanceLock::PrevInstance()
{
    if (m_lock->isLocked())
        return false;
    if (m_lock->tryLock(0))
        return false;
    // A lock that cannot be made for another reason (no writable folder) is no sign of another
    // copy: the program starts rather than refusing to.
    return m_lock->error() == QLockFile::LockFailedError;
}

std::string FolderInstanceLock::lockFilePath() const
{
    return m_lock->fileName().toStdString();
}
