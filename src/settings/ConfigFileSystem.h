#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

// The file steps of a settings file rewrite, one call each, so that a test can make any of them
// fail and see that the previous file survives.
class ConfigFileSystem
{
public:
    virtual ~ConfigFileSystem() = default;

    // The file that a write to path would reach: path itself, or the end of the chain of
    // symbolic links that path is, even when that end does not exist yet.
    virtual std::string linkTarget(const std::string &path) = 0;

    // Whether this user could open the existing file at path for writing; true when there is no
    // file, which a write would create.
    virtual bool mayWrite(const std::string &path) = 0;

    // The permission bits of an existing regular file, or nothing.
    virtual std::optional<mode_t> permissions(const std::string &path) = 0;

    // Creates or empties a file for writing with the given permissions, at `preferred` or, when
    // something else stands there (a folder, a link), at a new name beside it; a descriptor and
    // the name, or -1.
    virtual int createTemporary(const std::string &preferred, mode_t permissions, std::string &path)
        = 0;

    // Writes some of the bytes; the count written, or -1.
    virtual ssize_t write(int file, const char *data, size_t size) = 0;

    virtual bool sync(int file) = 0;
    virtual bool close(int file) = 0;
    virtual bool rename(const std::string &from, const std::string &to) = 0;
    virtual void remove(const std::string &path) = 0;
    virtual void syncFolder(const std::string &folder) = 0;
};
