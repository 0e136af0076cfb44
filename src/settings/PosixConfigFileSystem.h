#pragma once

#include "ConfigFileSystem.h"

// The file steps on the POSIX calls the program runs with.
class PosixConfigFileSystem : public ConfigFileSystem
{
public:
    std::optional<mode_t> permissions(const std::string &path) override;
    int openForWriting(const std::string &path, mode_t permissions) override;
    ssize_t write(int file, const char *data, size_t size) override;
    bool sync(int file) override;
    bool close(int file) override;
    bool rename(const std::string &from, const std::string &to) override;
    void remove(const std::string &path) override;
    void syncFolder(const std::string &folder) override;
};
