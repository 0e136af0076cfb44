/*
 * Carries out the file steps WriteConfig needs through POSIX calls, and adds no state of its own
 * between them.
 */
#pragma once

#include "ConfigFileSystem.h"

// The file steps on the POSIX calls the program runs with.
class PosixConfigFileSystem : public ConfigFileSystem
{
public:
    std::string linkTarget(const std::string &path) override;
    bool mayWrite(const std::string &path) override;
    std::optional<mode_t> permissions(const std::string &path) override;
    // path receives the name really opened, which can differ from preferred; later rename or
    // remove calls must use it.
    int createTemporary(
        const std::string &preferred, mode_t permissions, std::string &path) override;
    ssize_t write(int file, const char *data, size_t size) override;
    bool sync(int file) override;
    bool close(int file) override;
    bool rename(const std::string &from, const std::string &to) override;
    void remove(const std::string &path) override;
    void syncFolder(const std::string &folder) override;
};
