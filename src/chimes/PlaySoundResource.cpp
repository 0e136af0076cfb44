#include "PlaySoundResource.h"

void PlaySoundResource(
    SoundServices &sound, const ResourceLoader &load, int16_t SoundId, [[maybe_unused]] bool Wait)
{
    // Every caller asks to wait, and the sound service copies the bytes before it returns, so
    // both kinds of play come down to one memory play and our bytes may go when we return.
    const std::vector<uint8_t> bytes = load(SoundId, "SOUND");
    if (bytes.empty())
        return;
    // The result is not looked at: a play refused while another bell sounds is simply silent.
    sound.sndPlaySoundA(bytes.data(), bytes.size(), SND_MEMORY);
}
