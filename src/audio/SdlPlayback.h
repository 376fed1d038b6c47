#pragma once
// The game's music output, played with SDL2_mixer.
//
// One SdlPlayback loads the sound library and opens the audio device when the
// first file is loaded (the music starts only with the main screen, so
// start-up neither loads nor waits for the sound system) and closes the device
// when it goes. Without a sound device it still exists: every load then fails
// with the library's own text, which the player window shows in its status
// line, and the game goes on in silence. The terminal gets one line of ours,
// kNoSoundDeviceNote, in place of the sound library's own complaints. Without
// the sound library itself it is the same, with a text of ours that names the
// missing file and kNoSoundLibraryNote on the terminal.
//
// MIDI files are played by the library's built-in Timidity with the system's
// freepats rather than by FluidSynth, which would report no length and could
// not seek. Only one file is loaded at a time, and only one SdlPlayback should
// exist, since the library's music channel is global.

#include <memory>
#include <string>

#include "music/Playback.h"

namespace deedwell::audio {

// The files the sound library is loaded from (see SoundLibrary.h).
struct SoundLibraryFiles {
    std::string sdl = "libSDL2-2.0.so.0";
    std::string mixer = "libSDL2_mixer-2.0.so.0";
};

class SdlPlayback : public Playback {
  public:
    explicit SdlPlayback(SoundLibraryFiles files = {});
    ~SdlPlayback() override;
    SdlPlayback(const SdlPlayback&) = delete;
    SdlPlayback& operator=(const SdlPlayback&) = delete;

    // Loads the sound library and opens the audio device unless that was
    // tried already; false when either failed, and OpenFailure() says why.
    bool Opened() const;
    const std::string& OpenFailure() const;

    PlaybackResult Load(const std::string& path) override;
    PlaybackResult Run() override;
    void Pause() override;
    void Stop() override;
    int State() const override;
    double Length() const override;
    double Position() const override;
    void SetPosition(double seconds) override;
    void SetVolume(int centibels) override;
    void Release() override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// What the terminal is told, once, when the audio device cannot be opened.
inline constexpr const char* kNoSoundDeviceNote = "Music is off: no sound device was found.";
// The same when the sound library cannot be loaded; the player window's
// status line then shows kNoSoundLibraryText and the loader's reason.
inline constexpr const char* kNoSoundLibraryNote =
    "Music is off: the sound library could not be loaded.";
inline constexpr const char* kNoSoundLibraryText = "The sound library could not be loaded: ";

// The library's music volume (0 to 128) for a volume in hundredths of a
// decibel: 0 gives 128, -2000 gives 13; anything above -10000 stays audible
// (at least 1), -10000 and below is silence.
int MixVolume(int centibels);

}  // namespace deedwell::audio
