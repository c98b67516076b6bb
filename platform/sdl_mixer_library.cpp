/*
 * Opens SDL_mixer with dlopen on demand and fills a table of function pointers, through which
 * callers reach SDL and the mixer. SdlMixer runs Load until one attempt succeeds; from then on it
 * hands out the same static table. A failed attempt yields nullptr, and the next call starts over.
 */
#include "platform/sdl_mixer_library.h"

#include <dlfcn.h>

namespace vistrel {

namespace {

// The library of SDL 2's mixer; it brings SDL itself along.
constexpr const char* LibraryName = "libSDL2_mixer-2.0.so.0";

template <class Function> bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

bool Load(SdlMixerLibrary& m) {
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return false;
    }
    // The SDL_ names are found through the mixer's handle because dlsym also searches the
    // libraries it depends on. The chain stops at the first missing name and leaves the fields
    // after it unfilled, so the table counts only when the whole chain succeeds.
    const bool complete = Resolve(library, "SDL_InitSubSystem", m.InitSubSystem) &&
                          Resolve(library, "SDL_QuitSubSystem", m.QuitSubSystem) &&
                          Resolve(library, "Mix_Init", m.Init) &&
                          Resolve(library, "Mix_Quit", m.Quit) &&
                          Resolve(library, "Mix_OpenAudio", m.OpenAudio) &&
                          Resolve(library, "Mix_CloseAudio", m.CloseAudio) &&
                          Resolve(library, "Mix_LoadMUS", m.LoadMUS) &&
                          Resolve(library, "Mix_FreeMusic", m.FreeMusic) &&
                          Resolve(library, "Mix_HookMusicFinished", m.HookMusicFinished) &&
                          Resolve(library, "Mix_PlayMusic", m.PlayMusic) &&
                          Resolve(library, "Mix_PauseMusic", m.PauseMusic) &&
                          Resolve(library, "Mix_ResumeMusic", m.ResumeMusic) &&
                          Resolve(library, "Mix_HaltMusic", m.HaltMusic) &&
                          Resolve(library, "Mix_PlayingMusic", m.PlayingMusic) &&
                          Resolve(library, "Mix_PausedMusic", m.PausedMusic);
    if (!complete) {
        // Pointers resolved before the failure must not be called after this; SdlMixer withholds
        // the table while loaded is false.
        dlclose(library);
    }
    // An opened library stays open: SDL's threads may run its code until the process ends.
    return complete;
}

} // namespace

const SdlMixerLibrary* SdlMixer() {
    // One thread, as every caller of the music player.
    static SdlMixerLibrary library{};
    static bool loaded = false;
    if (!loaded) {
        loaded = Load(library);
    }
    return loaded ? &library : nullptr;
}

} // namespace vistrel
