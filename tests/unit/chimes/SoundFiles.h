#pragma once

#include "LittleEndian.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// The generated bell sounds, read from the folder the build wrote them to.
inline std::vector<uint8_t> readSoundFile(int soundId)
{
    const std::string path
        = std::string(BELFRY_SOUNDS_DIR) + "/" + std::to_string(soundId) + ".wav";
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(file.tellg()));
    file.seekg(0);
    file.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// A resource loader over the generated files, read from disk once per test program.
inline std::vector<uint8_t> loadGeneratedSound(int name, const std::string &type)
{
    static std::map<int, std::vector<uint8_t>> cache;
    if (type != "SOUND" || name < 1 || name > 16)
        return {};
    auto found = cache.find(name);
    if (found == cache.end())
        found = cache.emplace(name, readSoundFile(name)).first;
    return found->second;
}
