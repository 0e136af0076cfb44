#pragma once

#include "ConfigValues.h"

#include <string>

class ConfigFileSystem;

// Reads "Config.dat" in the program folder into values; a missing or unreadable file applies
// nothing, and a faulty line ends the reading there (see parseConfig).
void ReadConfig(const std::string &programFolder, int midiFileCount, ConfigValues &values);

// Rewrites "Config.dat" in the program folder whole with values as they stand. The lines go to
// a new file first, which then takes the old one's place, so a failure at any point leaves the
// previous file whole and unchanged. A file this user may not write is left alone; a file that is a
// symbolic link keeps the link, and its target is rewritten. Returns whether the file was
// replaced; callers report nothing.
bool WriteConfig(const std::string &programFolder, const ConfigValues &values);
bool WriteConfig(
    const std::string &programFolder, const ConfigValues &values, ConfigFileSystem &fileSystem);
