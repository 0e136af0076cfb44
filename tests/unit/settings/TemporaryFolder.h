/*
 * Gives a test its own folder on disk, with helpers to write, read and list files in it. The
 * constructor creates the folder and keeps its path, the other methods work from that path, and
 * the destructor deletes the folder.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

// A fresh folder under the system's temporary folder, removed with everything in it at the end
// of the test, also when the test made it read-only.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "belfry-settings-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so pattern holds the real name only
        // after this call.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        m_path = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code error;
        // Entries cannot be removed from a folder without write permission, so the owner's rights
        // are restored first. The error_code forms report a failure instead of throwing out of the
        // destructor.
        std::filesystem::permissions(
            m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(m_path, error);
    }
    // A copy would delete the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

    const std::string &path() const { return m_path; }
    std::string file(const std::string &name) const { return m_path + "/" + name; }

    void write(const std::string &name, const std::string &bytes) const
    {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }

    std::string read(const std::string &name) const
    {
        std::ifstream stream(file(name), std::ios::binary);
        return std::string(
            std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto &entry : std::filesystem::directory_iterator(m_path))
            result.push_back(entry.path().filename().string());
        // directory_iterator gives no particular order, so sorting makes the result comparable.
        std::sort(result.begin(), result.end());
        return result;
    }

private:
    std::string m_path;
};
