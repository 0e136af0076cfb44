#include "SdlLibrary.h"

#include <dlfcn.h>

#include <initializer_list>

namespace {

// The names the symbols have in the libraries, after the headers' own renaming (mpg123 names
// some of its functions after the size of off_t).
#define BELFRY_STRING(name) #name
#define BELFRY_SYMBOL(name) BELFRY_STRING(name)

template <typename Function> bool find(void *library, const char *symbol, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, symbol));
    return function != nullptr;
}

// Nothing else holds the libraries, and they are loaded and let go on the program's own
// thread only: the device's thread calls into them only while the open device holds them.
std::weak_ptr<const SdlLibrary> s_loaded;

} // namespace

std::shared_ptr<const SdlLibrary> SdlLibrary::load()
{
    if (std::shared_ptr<const SdlLibrary> loaded = s_loaded.lock())
        return loaded;
    std::shared_ptr<SdlLibrary> library(new SdlLibrary);
    library->m_sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    library->m_mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    library->m_mpg123 = dlopen("libmpg123.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library->resolve())
        return nullptr;
#if MPG123_API_VERSION < 46
    // Older decoders want their tables built once before the first handle.
    void (*initDecoder)() = nullptr;
    if (find(library->m_mpg123, "mpg123_init", initDecoder))
        initDecoder();
#endif
    s_loaded = library;
    return library;
}

bool SdlLibrary::resolve()
{
    if (!m_sdl || !m_mixer || !m_mpg123)
        return false;
#define BELFRY_FIND(library, name) find(library, BELFRY_SYMBOL(name), name)
    return BELFRY_FIND(m_sdl, SDL_SetHint) && BELFRY_FIND(m_sdl, SDL_InitSubSystem)
        && BELFRY_FIND(m_sdl, SDL_QuitSubSystem) && BELFRY_FIND(m_sdl, SDL_Quit)
        && BELFRY_FIND(m_sdl, SDL_GetNumAudioDevices) && BELFRY_FIND(m_sdl, SDL_RWFromConstMem)
        && BELFRY_FIND(m_sdl, SDL_NewAudioStream) && BELFRY_FIND(m_sdl, SDL_AudioStreamPut)
        && BELFRY_FIND(m_sdl, SDL_AudioStreamGet) && BELFRY_FIND(m_sdl, SDL_AudioStreamAvailable)
        && BELFRY_FIND(m_sdl, SDL_AudioStreamFlush) && BELFRY_FIND(m_sdl, SDL_FreeAudioStream)
        && BELFRY_FIND(m_sdl, SDL_MixAudioFormat)

        && BELFRY_FIND(m_mixer, Mix_OpenAudio) && BELFRY_FIND(m_mixer, Mix_CloseAudio)
        && BELFRY_FIND(m_mixer, Mix_Quit) && BELFRY_FIND(m_mixer, Mix_AllocateChannels)
        && BELFRY_FIND(m_mixer, Mix_QuerySpec) && BELFRY_FIND(m_mixer, Mix_ChannelFinished)
        && BELFRY_FIND(m_mixer, Mix_HookMusicFinished) && BELFRY_FIND(m_mixer, Mix_SetPostMix)
        && BELFRY_FIND(m_mixer, Mix_Playing) && BELFRY_FIND(m_mixer, Mix_PlayingMusic)
        && BELFRY_FIND(m_mixer, Mix_HaltChannel) && BELFRY_FIND(m_mixer, Mix_HaltMusic)
        && BELFRY_FIND(m_mixer, Mix_LoadWAV_RW) && BELFRY_FIND(m_mixer, Mix_PlayChannelTimed)
        && BELFRY_FIND(m_mixer, Mix_FreeChunk) && BELFRY_FIND(m_mixer, Mix_LoadMUS)
        && BELFRY_FIND(m_mixer, Mix_PlayMusic) && BELFRY_FIND(m_mixer, Mix_FreeMusic)

        && BELFRY_FIND(m_mpg123, mpg123_new) && BELFRY_FIND(m_mpg123, mpg123_delete)
        && BELFRY_FIND(m_mpg123, mpg123_param) && BELFRY_FIND(m_mpg123, mpg123_format_none)
        && BELFRY_FIND(m_mpg123, mpg123_format) && BELFRY_FIND(m_mpg123, mpg123_rates)
        && BELFRY_FIND(m_mpg123, mpg123_open_feed) && BELFRY_FIND(m_mpg123, mpg123_feed)
        && BELFRY_FIND(m_mpg123, mpg123_decode_frame) && BELFRY_FIND(m_mpg123, mpg123_getformat);
#undef BELFRY_FIND
}

void SdlLibrary::keepPatchLibrary() const
{
    // Marks the library, if it is loaded at all, as one that stays.
    dlopen("libinstpatch-1.0.so.2", RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

SdlLibrary::~SdlLibrary()
{
    // Whatever SDL still keeps (its hints, its error texts) goes before its code does.
    if (SDL_Quit)
        SDL_Quit();
    for (void *library : { m_mpg123, m_mixer, m_sdl }) {
        if (library)
            dlclose(library);
    }
}
