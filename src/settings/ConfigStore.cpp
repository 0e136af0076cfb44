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
    // A settings file that is a link stays one: its target is what gets rewritten.
    const std::string target = fileSystem.linkTarget(configPath(programFolder));
    // A file this user could not open for writing is left alone, as a direct write would leave
    // it, although the rename could replace it.
    if (!fileSystem.mayWrite(target))
        return false;
    const std::string folder = target.substr(0, target.rfind('/'));
    const mode_t permissions = fileSystem.permissions(target).value_or(kNewFilePermissions);

    std::string newFile;
    const int file = fileSystem.createTemporary(target + kNewFileSuffix, permissions, newFile);
    if (file < 0)
        return false;
    // The data must be on the disk before the rename makes it the settings file, or a crash
    // right after could leave an empty file in the old one's place.
    bool written = writeAll(fileSystem, file, formatConfig(values)) && fileSystem.sync(file);
    written = fileSystem.close(file) && written;
    if (!written || !fileSystem.rename(newFile, target)) {
        fileSystem.remove(newFile);
        return false;
    }
    // The rename is done and cannot be taken back; syncing the folder only makes it last.
    fileSystem.syncFolder(folder.empty() ? std::string("/") : folder);
    return true;
}
