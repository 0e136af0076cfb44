#pragma once

#include "StereoSignal.h"

// A tower bell: its strike note (the prime), how long it rings, and where it stands.
struct BellTone
{
    double primeHz = 440.0;
    double humRingSeconds = 10.0; // time for the hum, the longest partial, to fall by 60 dB
    double pan = 0.0; // -1 left to 1 right
};

constexpr int bellSampleRate = 11025;

// One blow of the clapper: the bell's inharmonic partials, each dying away at its own rate
// (the higher the faster), over a short noisy strike transient.
StereoSignal strikeBell(const BellTone &tone, size_t frames);
