#pragma once

#include "TuneScore.h"

#include <cstdint>
#include <vector>

constexpr int tuneSampleRate = 44100;

// Renders the melody with a small additive brass voice (a rich set of harmonics that brightens
// as the note swells, a little vibrato on held notes) to 16-bit mono samples, with tailSeconds
// of ring-out after the last note.
std::vector<int16_t> renderBrass(const TuneScore &score, double tailSeconds);
