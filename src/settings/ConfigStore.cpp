#include "ConfigStore.h"

#include "ConfigFormat.h"
#include "PosixConfigFileSystem.h"

#include <fstream>
#include <iterator>
#include <string_view>

namespace {

constexpr const char *kConfigFileName = "Config.dat";
constexpr const char *kNewFileSuffix = ".new";
constexpr mode_t kNewFilePermissions = 0644;

std::string configPath(const std::string &programFolder)
{
    return programFolder + "/" + kConfigFileName;
}

bool writeAll(ConfigFileSystem &fileSystem, int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = fileSystem.write(file, bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

void ReadConfig(const std::string &programFolder, int midiFileCount, ConfigValues &values)
{
    std::ifstream file(configPath(programFolder), std::ios::binary);
    if (!file)
        return;
    const std::string bytes(
        (std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return;
    parseConfig(bytes, midiFileCount, values);
}

bool WriteConfig(const std::string &programFolder, const ConfigValues &values)
{
    PosixConfigFileSystem fileSystem;
    return WriteConfig(programFolder, values, fileSystem);
}

bool WriteConfig(
    const std::string &programFolder, const ConfigValues &values, ConfigFileSystem &fileSystem)
{
    const std::string target = configPath(programFolder);
    const std::string newFile = target + kNewFileSuffix;
    const mode_t permissions = fileSystem.permissions(target).value_or(kNewFilePermissions);

    const int file = fileSystem.openForWriting(newFile, permissions);
    if (file < 0) {
        fileSystem.remove(newFile);
        return false;
    }
    // The data must be on the disk before the rename makes it the settings file, or a crash
    // right after could leave an empty file in the old one's place.
    bool written = writeAll(fileSystem, file, formatConfig(values)) && fileSystem.sync(file);
    written = fileSystem.close(file) && written;
    if (!written || !fileSystem.rename(newFile, target)) {
        fileSystem.remove(newFile);
        return false;
    }
    // The rename is done and cannot be taken back; syncing the folder only makes it last.
    fileSystem.syncFolder(programFolder);
    return true;
}
