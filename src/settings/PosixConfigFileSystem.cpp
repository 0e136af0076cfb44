#include "PosixConfigFileSystem.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<mode_t> PosixConfigFileSystem::permissions(const std::string &path)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_mode & 0777;
}

int PosixConfigFileSystem::openForWriting(const std::string &path, mode_t permissions)
{
    // A symbolic link in the temporary file's place must not send the write elsewhere.
    const int file
        = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, permissions);
    if (file < 0)
        return -1;
    // A temporary file left over from an earlier run keeps its own mode unless told; failing to
    // change it is no reason to give up the rewrite.
    static_cast<void>(::fchmod(file, permissions));
    return file;
}

ssize_t PosixConfigFileSystem::write(int file, const char *data, size_t size)
{
    ssize_t written;
    do {
        written = ::write(file, data, size);
    } while (written < 0 && errno == EINTR);
    return written;
}

bool PosixConfigFileSystem::sync(int file)
{
    return ::fsync(file) == 0;
}

bool PosixConfigFileSystem::close(int file)
{
    return ::close(file) == 0;
}

bool PosixConfigFileSystem::rename(const std::string &from, const std::string &to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

void PosixConfigFileSystem::remove(const std::string &path)
{
    ::unlink(path.c_str());
}

void PosixConfigFileSystem::syncFolder(const std::string &folder)
{
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return;
    ::fsync(directory);
    ::close(directory);
}
