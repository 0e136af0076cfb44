#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <mpg123.h>

#include <memory>

// The sound libraries (SDL, SDL_mixer and mpg123) with the entry points the program calls.
// Linked at build time they would bring in SDL_mixer's whole stack of decoders and synthesiser
// at start and keep it all day, several times the memory of the rest of the sound code, for
// the few minutes a day something plays. Here they are loaded when the device opens (or its
// devices are counted, or a tune is decoded) and unloaded when the last user lets go.
class SdlLibrary
{
public:
    // The libraries, loaded unless something holds them already; null when one of them, or one
    // of its entry points, is missing: the program then has no sound device.
    static std::shared_ptr<const SdlLibrary> load();
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary &) = delete;
    SdlLibrary &operator=(const SdlLibrary &) = delete;

    // A MIDI file registers the synthesiser's patch library with GLib, which cannot be
    // unloaded; from then on that library must stay, or its next load would register it again.
    void keepPatchLibrary() const;

#define BELFRY_ENTRY(name) decltype(&::name) name = nullptr
    BELFRY_ENTRY(SDL_SetHint);
    BELFRY_ENTRY(SDL_InitSubSystem);
    BELFRY_ENTRY(SDL_QuitSubSystem);
    BELFRY_ENTRY(SDL_Quit);
    BELFRY_ENTRY(SDL_GetNumAudioDevices);
    BELFRY_ENTRY(SDL_RWFromConstMem);
    BELFRY_ENTRY(SDL_NewAudioStream);
    BELFRY_ENTRY(SDL_AudioStreamPut);
    BELFRY_ENTRY(SDL_AudioStreamGet);
    BELFRY_ENTRY(SDL_AudioStreamAvailable);
    BELFRY_ENTRY(SDL_AudioStreamFlush);
    BELFRY_ENTRY(SDL_FreeAudioStream);
    BELFRY_ENTRY(SDL_MixAudioFormat);

    BELFRY_ENTRY(Mix_OpenAudio);
    BELFRY_ENTRY(Mix_CloseAudio);
    BELFRY_ENTRY(Mix_Quit);
    BELFRY_ENTRY(Mix_AllocateChannels);
    BELFRY_ENTRY(Mix_QuerySpec);
    BELFRY_ENTRY(Mix_ChannelFinished);
    BELFRY_ENTRY(Mix_HookMusicFinished);
    BELFRY_ENTRY(Mix_SetPostMix);
    BELFRY_ENTRY(Mix_Playing);
    BELFRY_ENTRY(Mix_PlayingMusic);
    BELFRY_ENTRY(Mix_HaltChannel);
    BELFRY_ENTRY(Mix_HaltMusic);
    BELFRY_ENTRY(Mix_LoadWAV_RW);
    BELFRY_ENTRY(Mix_PlayChannelTimed);
    BELFRY_ENTRY(Mix_FreeChunk);
    BELFRY_ENTRY(Mix_LoadMUS);
    BELFRY_ENTRY(Mix_PlayMusic);
    BELFRY_ENTRY(Mix_FreeMusic);

    BELFRY_ENTRY(mpg123_new);
    BELFRY_ENTRY(mpg123_delete);
    BELFRY_ENTRY(mpg123_param);
    BELFRY_ENTRY(mpg123_format_none);
    BELFRY_ENTRY(mpg123_format);
    BELFRY_ENTRY(mpg123_rates);
    BELFRY_ENTRY(mpg123_open_feed);
    BELFRY_ENTRY(mpg123_feed);
    BELFRY_ENTRY(mpg123_decode_frame);
    BELFRY_ENTRY(mpg123_getformat);
#undef BELFRY_ENTRY

private:
    SdlLibrary() = default;
    bool resolve();

    void *m_sdl = nullptr;
    void *m_mixer = nullptr;
    void *m_mpg123 = nullptr;
};
