#pragma once

#include "StereoSignal.h"

#include <vector>

// The five changes of the Westminster quarters, numbered 1 to 5, each four blows on the four
// quarter bells.
constexpr int westminsterChangeCount = 5;

// The pitches of a change as the bell numbers 1 (treble, G#4) to 4 (B3), in the order rung.
std::vector<int> changeBells(int change);

// The prime frequency of quarter bell 1 to 4.
double quarterBellHz(int bell);

// The changes rung one after another from the first frame, in a sound of totalFrames.
StereoSignal chimeSound(const std::vector<int> &changes, size_t totalFrames);
