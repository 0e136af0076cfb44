#include "PosixConfigFileSystem.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

std::string PosixConfigFileSystem::linkTarget(const std::string &path)
{
    // Bounded as the system bounds a chain of links, so a loop of links ends.
    constexpr int kMostLinks = 40;
    std::string current = path;
    for (int step = 0; step < kMostLinks; ++step) {
        struct stat status
        {
        };
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<size_t>(length) >= target.size())
            return current;
        target.resize(static_cast<size_t>(length));
        if (target.front() != '/') {
            const size_t slash = current.rfind('/');
            target = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1))
                + target;
        }
        current = target;
    }
    return current;
}

bool PosixConfigFileSystem::mayWrite(const std::string &path)
{
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0)
        return true;
    return errno == ENOENT;
}

std::optional<mode_t> PosixConfigFileSystem::permissions(const std::string &path)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_mode & 0777;
}

int PosixConfigFileSystem::createTemporary(
    const std::string &preferred, mode_t permissions, std::string &path)
{
    // A symbolic link in the temporary file's place must not send the write elsewhere.
    int file = ::open(
        preferred.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, permissions);
    path = preferred;
    if (file < 0 && (errno == EISDIR || errno == ELOOP || errno == ENXIO)) {
        // Something other than a file of ours has the name: a new name beside it will do.
        std::string unique = preferred + "XXXXXX";
        file = ::mkostemp(unique.data(), O_CLOEXEC);
        path = unique;
    }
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
