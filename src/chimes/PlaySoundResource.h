#pragma once

#include "SoundServices.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Loads a resource of the executable by integer name and type; empty when there is none.
using ResourceLoader = std::function<std::vector<uint8_t>(int name, const std::string &type)>;

// Plays the built-in sound SoundId from memory. The resource is loaded afresh on every call and
// released afterwards, so no sound stays loaded between plays. A missing resource or a failing
// play returns at once and silently.
void PlaySoundResource(
    SoundServices &sound, const ResourceLoader &load, int16_t SoundId, bool Wait);
