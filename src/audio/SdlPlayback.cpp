#include "audio/SdlPlayback.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

#include "audio/SoundLibrary.h"
#include "records/FileAccess.h"

namespace deedwell::audio {

namespace {

// A sound font that is never there: with none to load, the library leaves
// MIDI to its built-in Timidity, which knows a file's length and can seek.
constexpr const char* kNoSoundFont = "/nonexistent/deedwell/no-soundfont.sf2";
constexpr const char* kNothingLoaded = "No music file is loaded";

// ALSA prints every step of a failed open (eight lines or more when there is
// no sound card) straight to the terminal; the game says it in one line of
// its own instead. SDL loads the same libasound, so this handler is its too.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

std::string LibraryError(const SoundLibrary& sdl) {
    const char* text = sdl.SDL_GetError();
    return text && *text ? text : "Unknown audio error";
}

// The type the library would guess from the name, as Mix_LoadMUS does.
Mix_MusicType TypeFromName(const std::string& path) {
    const auto dot = path.rfind('.');
    std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "wav") return MUS_WAV;
    if (ext == "mid" || ext == "midi" || ext == "kar") return MUS_MID;
    if (ext == "mp3" || ext == "mpeg" || ext == "mpg" || ext == "mad") return MUS_MP3;
    if (ext == "ogg") return MUS_OGG;
    if (ext == "flac") return MUS_FLAC;
    return MUS_NONE;
}

// Opened by the game, not by the library, so that only a regular file is
// opened at all: a pipe named as the tune would hold the library's open()
// for ever. The library then reads through the open file and closes it.
Mix_Music* LoadRegularFile(const SoundLibrary& sdl, const std::string& path) {
    FileHandle file = OpenRegularFile(path);
    if (!file.IsOpen()) {
        sdl.SDL_SetError("Couldn't open %s", path.c_str());
        return nullptr;
    }
    FILE* stream = ::fdopen(file.Get(), "rb");
    if (!stream) {
        sdl.SDL_SetError("Couldn't open %s", path.c_str());
        return nullptr;
    }
    file.Release();
    SDL_RWops* source = sdl.SDL_RWFromFP(stream, SDL_TRUE);
    if (!source) {
        std::fclose(stream);
        return nullptr;
    }
    return sdl.Mix_LoadMUSType_RW(source, TypeFromName(path), SDL_TRUE);
}

}  // namespace

struct SdlPlayback::Impl {
    SoundLibraryFiles files;
    // Loaded by the first Open; none until then, or when it could not be.
    std::unique_ptr<const SoundLibrary> sdl;
    bool tried = false;
    bool sdlUp = false;
    bool opened = false;
    std::string openFailure;
    Mix_Music* music = nullptr;
    // The library reports "paused" for a halted channel too, so the state
    // is kept here: paused by us, and started (run and neither stopped nor
    // reloaded since). Started but no longer playing means it ran to its end.
    bool paused = false;
    bool started = false;
    int volume = 0;

    bool LoadLibrary();
    void Open();
    void Fail();

    bool Ended() const { return music && started && !paused && !sdl->Mix_PlayingMusic(); }

    void Drop() {
        if (!music) return;
        sdl->Mix_HaltMusic();
        sdl->Mix_FreeMusic(music);
        music = nullptr;
        paused = false;
        started = false;
    }
};

bool SdlPlayback::Impl::LoadLibrary() {
    std::string loaderFailure;
    sdl = LoadSoundLibrary(files, loaderFailure);
    if (sdl) return true;
    openFailure = kNoSoundLibraryText + loaderFailure;
    std::fprintf(stderr, "%s\n", kNoSoundLibraryNote);
    return false;
}

void SdlPlayback::Impl::Open() {
    if (tried) return;
    tried = true;
    if (!LoadLibrary()) return;
    if (sdl->snd_lib_error_set_handler) sdl->snd_lib_error_set_handler(QuietAlsa);
    // Qt owns the process's signals; SDL must not take SIGINT and SIGTERM.
    sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail();
    sdlUp = true;
    sdl->Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
    sdl->Mix_SetSoundFonts(kNoSoundFont);
    if (sdl->Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) return Fail();
    opened = true;
    sdl->Mix_VolumeMusic(MixVolume(volume));
}

void SdlPlayback::Impl::Fail() {
    openFailure = LibraryError(*sdl);
    std::fprintf(stderr, "%s\n", kNoSoundDeviceNote);
}

SdlPlayback::SdlPlayback(SoundLibraryFiles files) : impl_(std::make_unique<Impl>()) {
    impl_->files = std::move(files);
}

SdlPlayback::~SdlPlayback() {
    impl_->Drop();
    if (impl_->opened) impl_->sdl->Mix_CloseAudio();
    if (impl_->sdlUp) {
        impl_->sdl->Mix_Quit();
        impl_->sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlPlayback::Opened() const {
    impl_->Open();
    return impl_->opened;
}

const std::string& SdlPlayback::OpenFailure() const {
    return impl_->openFailure;
}

PlaybackResult SdlPlayback::Load(const std::string& path) {
    impl_->Drop();
    impl_->Open();
    if (!impl_->opened) return {false, impl_->openFailure};
    const SoundLibrary& sdl = *impl_->sdl;
    impl_->music = LoadRegularFile(sdl, path);
    if (!impl_->music) return {false, LibraryError(sdl)};
    sdl.Mix_VolumeMusic(MixVolume(impl_->volume));
    return {};
}

PlaybackResult SdlPlayback::Run() {
    if (!impl_->music) {
        return {false, impl_->openFailure.empty() ? kNothingLoaded : impl_->openFailure};
    }
    const SoundLibrary& sdl = *impl_->sdl;
    if (impl_->paused) {
        sdl.Mix_ResumeMusic();
        impl_->paused = false;
        return {};
    }
    if (State() == kRunning) return {};
    if (sdl.Mix_PlayMusic(impl_->music, 0) != 0) {
        impl_->started = false;
        return {false, LibraryError(sdl)};
    }
    // A halted channel may still count as paused inside the library.
    sdl.Mix_ResumeMusic();
    impl_->started = true;
    return {};
}

void SdlPlayback::Pause() {
    if (State() != kRunning) return;
    impl_->sdl->Mix_PauseMusic();
    impl_->paused = true;
}

void SdlPlayback::Stop() {
    if (!impl_->music) return;
    impl_->sdl->Mix_HaltMusic();
    impl_->paused = false;
    impl_->started = false;
}

int SdlPlayback::State() const {
    if (!impl_->music || !impl_->started) return kStopped;
    if (impl_->paused) return kPaused;
    return impl_->sdl->Mix_PlayingMusic() ? kRunning : kStopped;
}

double SdlPlayback::Length() const {
    if (!impl_->music) return 0;
    return std::max(impl_->sdl->Mix_MusicDuration(impl_->music), 0.0);
}

double SdlPlayback::Position() const {
    if (!impl_->music || !impl_->started) return 0;
    if (impl_->Ended()) return Length();
    return std::max(impl_->sdl->Mix_GetMusicPosition(impl_->music), 0.0);
}

void SdlPlayback::SetPosition(double seconds) {
    // Only a file that is running or paused has a position to move.
    if (!impl_->music || !impl_->started || impl_->Ended()) return;
    impl_->sdl->Mix_SetMusicPosition(std::clamp(seconds, 0.0, Length()));
}

void SdlPlayback::SetVolume(int centibels) {
    impl_->volume = centibels;
    if (impl_->opened) impl_->sdl->Mix_VolumeMusic(MixVolume(centibels));
}

void SdlPlayback::Release() {
    impl_->Drop();
}

int MixVolume(int centibels) {
    if (centibels <= -10000) return 0;
    const double volume = std::round(MIX_MAX_VOLUME * std::pow(10.0, centibels / 2000.0));
    return std::clamp(static_cast<int>(volume), 1, MIX_MAX_VOLUME);
}

}  // namespace deedwell::audio
