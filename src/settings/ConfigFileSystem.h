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

    // The permission bits of an existing regular file, or nothing.
    virtual std::optional<mode_t> permissions(const std::string &path) = 0;

    // Creates or empties path for writing with the given permissions; a descriptor, or -1.
    virtual int openForWriting(const std::string &path, mode_t permissions) = 0;

    // Writes some of the bytes; the count written, or -1.
    virtual ssize_t write(int file, const char *data, size_t size) = 0;

    virtual bool sync(int file) = 0;
    virtual bool close(int file) = 0;
    virtual bool rename(const std::string &from, const std::string &to) = 0;
    virtual void remove(const std::string &path) = 0;
    virtual void syncFolder(const std::string &folder) = 0;
};
