// The real music output: when it opens the audio device, and what the
// terminal shows when there is none, or no sound library to open.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "audio/SdlPlayback.h"

namespace deedwell::testing {
namespace {

const std::string kGameMusic = std::string(DEEDWELL_SOURCE_DATA) + "/RealEstate.mp3";

// Everything written to the process's stderr (file descriptor 2, where the
// C libraries print) while it lives.
class StderrCapture {
  public:
    StderrCapture() : file_(std::tmpfile()), saved_(dup(2)) {
        std::fflush(stderr);
        dup2(fileno(file_), 2);
    }
    ~StderrCapture() {
        Restore();
        std::fclose(file_);
    }
    std::string Text() {
        Restore();
        std::rewind(file_);
        std::string text;
        for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
        return text;
    }

  private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_;
};

TEST(SdlPlaybackDevice, OpensOnlyWhenTheFirstFileLoadsAndKeepsTheVolumeSetBefore) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        audio::SdlPlayback playback;
        playback.SetVolume(-2000);
        playback.Stop();
        playback.Pause();
        EXPECT_EQ(playback.State(), Playback::kStopped);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the sound system started before any music";

        ASSERT_TRUE(playback.Load(kGameMusic).ok);
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1) << "the device is not open";
        EXPECT_EQ(Mix_VolumeMusic(-1), audio::MixVolume(-2000));
        ASSERT_TRUE(playback.Run().ok);
        EXPECT_EQ(playback.State(), Playback::kRunning);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the sound system outlived its player";
}

TEST(SdlPlaybackDevice, WithoutASoundDeviceTheTerminalGetsOneLineOfOurs) {
    // ALSA with a card that no machine has is what a machine without sound
    // looks like to the library: every step of the failed open would print.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CARD", "deedwell-no-such-card", 1);
    StderrCapture captured;
    audio::SdlPlayback playback;
    const PlaybackResult first = playback.Load(kGameMusic);
    const PlaybackResult again = playback.Load(kGameMusic);
    const PlaybackResult run = playback.Run();
    const std::string terminal = captured.Text();
    if (first.ok) GTEST_SKIP() << "this machine's ALSA default is not a card";

    EXPECT_EQ(terminal, std::string(audio::kNoSoundDeviceNote) + "\n");
    // The player window still shows the library's reason.
    EXPECT_FALSE(first.failure.empty());
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.failure, first.failure);
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.failure, first.failure);
    EXPECT_FALSE(playback.Opened());
}

struct MissingLibrary {
    const char* name;
    audio::SoundLibraryFiles files;
    const char* named;  // what the player's status line must name
};

class SdlPlaybackLibrary : public ::testing::TestWithParam<MissingLibrary> {};

TEST_P(SdlPlaybackLibrary, WhenItCannotBeLoadedTheGameGoesOnSilentAndSaysSo) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    StderrCapture captured;
    audio::SdlPlayback playback(GetParam().files);
    playback.SetVolume(-2000);
    const PlaybackResult first = playback.Load(kGameMusic);
    const PlaybackResult again = playback.Load(kGameMusic);
    const PlaybackResult run = playback.Run();
    playback.Pause();
    playback.SetPosition(10);
    playback.Stop();
    const std::string terminal = captured.Text();

    EXPECT_EQ(terminal, std::string(audio::kNoSoundLibraryNote) + "\n");
    EXPECT_FALSE(first.ok);
    EXPECT_EQ(first.failure.rfind(audio::kNoSoundLibraryText, 0), 0u) << first.failure;
    EXPECT_NE(first.failure.find(GetParam().named), std::string::npos) << first.failure;
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.failure, first.failure);
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.failure, first.failure);
    EXPECT_FALSE(playback.Opened());
    EXPECT_EQ(playback.OpenFailure(), first.failure);
    EXPECT_EQ(playback.State(), Playback::kStopped);
    EXPECT_EQ(playback.Length(), 0);
    EXPECT_EQ(playback.Position(), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Missing, SdlPlaybackLibrary,
    ::testing::Values(
        MissingLibrary{"NoSdl", {.sdl = "libdeedwell-no-such-sdl.so.0"}, "libdeedwell-no-such-sdl"},
        MissingLibrary{
            "NoMixer", {.mixer = "libdeedwell-no-such-mixer.so.0"}, "libdeedwell-no-such-mixer"},
        // A library that is there but is not the mixer.
        MissingLibrary{"MixerWithoutItsFunctions", {.mixer = "libasound.so.2"}, "Mix_"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace deedwell::testing
