#pragma once

#include "TuneScore.h"

#include <cstdint>
#include <vector>

// A Standard MIDI File of format 0: the score's tempo, its program on channel 1, its notes.
std::vector<uint8_t> midiFile(const TuneScore &score);
