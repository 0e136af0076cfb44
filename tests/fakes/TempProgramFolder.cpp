/*
 * Wraps a QTemporaryDir in std::string names: the file methods resolve a name through filePath,
 * then let QFile do the work.
 */
#include "TempProgramFolder.h"

#include <QDir>
#include <QFile>

// QTemporaryDir replaces the XXXXXX with random characters, so runs side by side get folders of
// their own.
TempProgramFolder::TempProgramFolder()
    : m_folder(QDir::tempPath() + QStringLiteral("/belfry-test-XXXXXX"))
{
}

std::string TempProgramFolder::path() const
{
    return m_folder.path().toStdString();
}

std::string TempProgramFolder::filePath(const std::string &name) const
{
    return m_folder.filePath(QString::fromStdString(name)).toStdString();
}

bool TempProgramFolder::writeFile(const std::string &name, const std::string &contents) const
{
    QFile file(QString::fromStdString(filePath(name)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a failure, just as a file that does not open.
    return file.write(contents.data(), static_cast<qint64>(contents.size()))
        == static_cast<qint64>(contents.size());
}

bool TempProgramFolder::writeFile(
    const std::string &name, const std::vector<uint8_t> &contents) const
{
    // The range constructor keeps zero bytes, where a C string would end.
    return writeFile(name, std::string(contents.begin(), contents.end()));
}

std::string TempProgramFolder::readFile(const std::string &name) const
{
    QFile file(QString::fromStdString(filePath(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

bool TempProgramFolder::exists(const std::string &name) const
{
    return QFile::exists(QString::fromStdString(filePath(name)));
}

bool TempProgramFolder::remove(const std::string &name) const
{
    return QFile::remove(QString::fromStdString(filePath(name)));
}
