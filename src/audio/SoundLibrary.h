#pragma once
// The sound library's functions, found when the music first plays.
//
// SDL2 and SDL2_mixer bring some forty libraries with them (FluidSynth, JACK,
// PulseAudio, the codecs); linked, the system would load and relocate all of
// them before main, though the music starts only once the main screen is up.
// So the game does not link them: the first file loaded opens them with
// dlopen and finds here the few functions SdlPlayback calls. The headers
// still give their types and constants. Once opened they stay loaded until
// the process ends, as a linked library would.

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <memory>
#include <string>

#include "audio/SdlPlayback.h"

namespace deedwell::audio {

// Every function the game calls, each under its own name, so that the list
// below is the one place that names them.
// clang-format off
#define DEEDWELL_SDL_FUNCTIONS(X) \
    X(SDL_SetHint) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) \
    X(SDL_RWFromFP) X(SDL_GetError) X(SDL_SetError)
#define DEEDWELL_MIXER_FUNCTIONS(X) \
    X(Mix_Init) X(Mix_Quit) X(Mix_SetSoundFonts) X(Mix_OpenAudio) X(Mix_CloseAudio) \
    X(Mix_LoadMUSType_RW) X(Mix_FreeMusic) \
    X(Mix_PlayMusic) X(Mix_PauseMusic) X(Mix_ResumeMusic) X(Mix_HaltMusic) \
    X(Mix_PlayingMusic) X(Mix_VolumeMusic) \
    X(Mix_MusicDuration) X(Mix_GetMusicPosition) X(Mix_SetMusicPosition)
// clang-format on

struct SoundLibrary {
#define DEEDWELL_SOUND_POINTER(name) decltype(&::name) name = nullptr;
    DEEDWELL_SDL_FUNCTIONS(DEEDWELL_SOUND_POINTER)
    DEEDWELL_MIXER_FUNCTIONS(DEEDWELL_SOUND_POINTER)
#undef DEEDWELL_SOUND_POINTER
    // ALSA's, when SDL brought ALSA along; none otherwise.
    decltype(&::snd_lib_error_set_handler) snd_lib_error_set_handler = nullptr;
};

// Opens both files and finds every function; nothing when a file cannot be
// opened or lacks one of them, and then `failure` says which and why.
std::unique_ptr<const SoundLibrary> LoadSoundLibrary(const SoundLibraryFiles& files,
                                                     std::string& failure);

}  // namespace deedwell::audio
