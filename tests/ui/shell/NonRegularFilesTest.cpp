// Pictures and music are opened only when they are regular files: a named
// pipe in their place (left by a tool, or planted) must not freeze the game.

#include <gtest/gtest.h>

#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "audio/SdlPlayback.h"
#include "support/Fakes.h"
#include "support/Pipes.h"
#include "ui/shell/Pictures.h"

namespace deedwell::testing {
namespace {

namespace fs = std::filesystem;

TEST(NonRegularFiles, APipeInPlaceOfAPictureOrTuneIsNeverWaitedOn) {
    // A silent device, so that the library gets as far as opening the file.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio::SdlPlayback playback;
    ASSERT_TRUE(playback.Opened()) << playback.OpenFailure();
    TempDir dir;
    fs::create_directories(dir.Path() / "pictures");
    QLabel label;
    const struct {
        const char* what;
        fs::path pipe;
        std::function<void(const fs::path&)> open;
    } cases[] = {
        {"a house picture", dir.Path() / "1.jpg",
         [&](const fs::path& p) { ui::ShowPicture(&label, p); }},
        {"a window's picture", dir.Path() / "pictures" / "splash.jpg",
         [&](const fs::path&) { EXPECT_TRUE(ui::DecorPicture(dir.Path(), "splash").isNull()); }},
        {"the music", dir.Path() / "RealEstate.mp3",
         [&](const fs::path& p) {
             const PlaybackResult result = playback.Load(p.string());
             EXPECT_FALSE(result.ok);
             EXPECT_EQ(result.failure, "Couldn't open " + p.string());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(MakePipe(c.pipe));
        EXPECT_TRUE(FinishesWithoutWaitingOnPipe(c.pipe, [&] { c.open(c.pipe); }));
    }
    EXPECT_TRUE(label.pixmap().isNull());
}

}  // namespace
}  // namespace deedwell::testing
