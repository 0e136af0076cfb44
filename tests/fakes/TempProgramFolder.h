#pragma once

#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

// A fresh, empty program folder for one test, removed with everything in it when the test ends.
class TempProgramFolder
{
public:
    TempProgramFolder();

    std::string path() const;
    std::string filePath(const std::string &name) const;

    bool writeFile(const std::string &name, const std::string &contents) const;
    bool writeFile(const std::string &name, const std::vector<uint8_t> &contents) const;
    // The whole file, empty when it is missing.
    std::string readFile(const std::string &name) const;
    bool exists(const std::string &name) const;
    bool remove(const std::string &name) const;

private:
    QTemporaryDir m_folder;
};
