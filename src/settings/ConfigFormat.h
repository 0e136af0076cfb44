#pragma once

#include "ConfigValues.h"

#include <string>

// The settings file's 28 lines, each ended by CR LF, in the forms the writer uses.
std::string formatConfig(const ConfigValues &values);

// Applies lines 1 to 28 of bytes to their fields, in order and each at once. The first line that
// is missing, does not convert or is refused by its field ends the reading: the earlier lines
// stay applied, that line's field and all later ones keep their values. midiFileCount is the
// number of MIDI files the dialog lists; a stored position at or beyond it chooses no file.
void parseConfig(const std::string &bytes, int midiFileCount, ConfigValues &values);
