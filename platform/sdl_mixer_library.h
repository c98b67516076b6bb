#pragma once
// SDL_mixer, opened when the first song is: a program without music never loads the audio
// libraries and their decoders, which would hold up its start by some ten milliseconds.

#include <SDL.h>
#include <SDL_mixer.h>

namespace vistrel {

// The functions of SDL and SDL_mixer the music player calls.
struct SdlMixerLibrary {
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_HookMusicFinished) HookMusicFinished;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_ResumeMusic) ResumeMusic;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_PlayingMusic) PlayingMusic;
    decltype(&Mix_PausedMusic) PausedMusic;
};

// The library, opened on the first call and kept for the process; nullptr when it or one
// of its functions is missing (a later call tries again).
const SdlMixerLibrary* SdlMixer();

} // namespace vistrel
