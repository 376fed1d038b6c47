// The music player window and the main screen's music, the hint window with
// the hint timers that open it, and the two goal windows.

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QSlider>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>

#include "UiFixture.h"
#include "audio/SdlPlayback.h"
#include "hints/Hints.h"
#include "music/FakePlayback.h"
#include "music/SoundSystem.h"
#include "simulation/Goals.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/windows/AddOnsWindow.h"
#include "ui/windows/GoalMissedWindow.h"
#include "ui/windows/GoalReachedWindow.h"
#include "ui/windows/HintWindow.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/LoadingWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/MusicPlayerWindow.h"
#include "ui/windows/NewGameWindow.h"
#include "ui/windows/SplashWindow.h"

namespace deedwell::testing {
namespace {

namespace fs = std::filesystem;
using ui::GameMusic;
using ui::GoalMissedWindow;
using ui::GoalReachedWindow;
using ui::HintWindow;
using ui::MainScreen;
using ui::MusicPlayerWindow;

// The music outlives the windows, as in the game: the base made first goes last.
struct MusicParts {
    // A fake clock stands in for audio output, so tests move playback time with Advance and
    // SetPosition instead of waiting.
    FakePlayback playback;
    GameMusic music{playback};
};

struct MusicGame : MusicParts, UiGame {
    // The pointer is set in the body, once both bases are built, so every window the registry
    // opens can reach this music.
    MusicGame() { registry.music = &music; }

    // Opened directly, the player comes up without its controls, as the splash shows it.
    // ShowControls(true) brings up the buttons and field the player tests click.
    MusicPlayerWindow* OpenPlayer() {
        MusicPlayerWindow* player = registry.ShowUnlessShowing<MusicPlayerWindow>();
        player->ShowControls(true);
        return player;
    }
    // An MP3 file in the program directory, with an ID3v1 tag when asked.
    std::string Mp3(const std::string& name, const std::string& title = "",
                    const std::string& artist = "") {
        // The file goes in the program directory that the shell fixture owns, so it exists only
        // for this game's lifetime.
        const fs::path path = shell.dir.Path() / name;
        // 400 filler bytes give the file a body before the optional tag, which has to be the last
        // 128 bytes.
        std::string bytes(400, 'x');
        if (!title.empty()) {
            // An ID3v1 tag is 128 bytes: "TAG" at 0, a 30-byte title at 3 and a 30-byte artist at
            // 33. Unused bytes stay zero. An empty artist replaces nothing and leaves that field
            // blank.
            std::string tag(128, '\0');
            tag.replace(0, 3, "TAG");
            tag.replace(3, title.size(), title);
            tag.replace(33, artist.size(), artist);
            bytes += tag;
        }
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
};

// Select-all plus Backspace empties the field the way a user would, so the window's text-change
// handling runs for the cleared text and then for each typed key. With empty text only the clear
// happens.
void TypeFile(MusicPlayerWindow* player, const QString& text) {
    auto* field = Control<QLineEdit>(player, "txtFile");
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// True only when all five transport buttons are enabled. One disabled button makes it false, and
// after that && skips the later lookups.
bool ButtonsEnabled(MusicPlayerWindow* player) {
    bool all = true;
    for (const char* name : {"cmdPlay", "cmdPause", "cmdStop", "cmdRew", "cmdFF"}) {
        all = all && Control<QPushButton>(player, name)->isEnabled();
    }
    return all;
}

// ---- The player window ----

TEST(MusicPlayer, OpensWithItsControlsAndNothingToPlay) {
    MusicGame g;
    MusicPlayerWindow* player = g.OpenPlayer();
    EXPECT_EQ(player->windowTitle().toStdString(), "Launching Game Music..");
    EXPECT_EQ(TextOf(player, "Label1"),
              "(This will vanish in less then 30 seconds, launching game music..)");
    EXPECT_EQ(TextOf(player, "lblTitle"), "Game Music Player");
    EXPECT_EQ(TextOf(player, "lblAbout"), "Built-in music player");
    const std::pair<const char*, const char*> tips[] = {
        {"txtFile", "Enter file path"}, {"cmdBrowse", "Browse for files to play"},
        {"cmdPlay", "Start playing"},   {"cmdPause", "Pause playing"},
        {"cmdRew", "5 Seconds Back"},   {"cmdFF", "5 Seconds Fast Forward"},
        {"cmdStop", "Stop playing"},    {"chkLoop", "Click to loop playback"}};
    for (auto [name, tip] : tips) {
        EXPECT_EQ(Control<QWidget>(player, name)->toolTip().toStdString(), tip) << name;
    }
    EXPECT_EQ(Control<QPushButton>(player, "cmdBrowse")->text().toStdString(), "&Browse");
    for (const char* name : {"cmdPlay", "cmdPause", "cmdStop", "cmdRew", "cmdFF"}) {
        EXPECT_FALSE(Control<QPushButton>(player, name)->isEnabled()) << name;
    }
    // With no file named, the loop box starts grey (partially checked).
    EXPECT_EQ(Control<QCheckBox>(player, "chkLoop")->checkState(), Qt::PartiallyChecked);
    auto* slider = Control<QSlider>(player, "VolSlider");
    EXPECT_EQ(slider->orientation(), Qt::Vertical);
    EXPECT_EQ(slider->maximum(), 20);
    EXPECT_EQ(slider->pageStep(), 5);
    EXPECT_TRUE(slider->invertedAppearance());  // 0, the loudest, at the top
    // The progress bar's backing stays hidden until a tick reports a position.
    EXPECT_FALSE(Control<QWidget>(player, "picProgBack")->isVisibleTo(player));
    // Opening the window starts no playback, so the timer that polls the position is idle.
    EXPECT_FALSE(g.music.playTimer()->isActive());
}

TEST(MusicPlayer, TheFileNameDecidesTheButtonsAndTheLoopBox) {
    MusicGame g;
    MusicPlayerWindow* player = g.OpenPlayer();
    auto* loop = Control<QCheckBox>(player, "chkLoop");

    // An upper-case ".MID" still counts as a music ending: the buttons come on and the loop box is
    // ticked.
    TypeFile(player, "tune.MID");
    EXPECT_TRUE(ButtonsEnabled(player));
    EXPECT_EQ(loop->checkState(), Qt::Checked);

    // A click unticks it, a second click ticks it again; grey never comes back.
    QTest::mouseClick(loop, Qt::LeftButton);
    EXPECT_EQ(loop->checkState(), Qt::Unchecked);
    // The music object holds the box state as well, so the window and View() agree after a click.
    EXPECT_EQ(g.music.View().chkLoop, LoopBox::Unchecked);

    // Any other ending changes nothing.
    QTest::keyClicks(Control<QLineEdit>(player, "txtFile"), ".txt");
    EXPECT_TRUE(ButtonsEnabled(player));
    EXPECT_EQ(loop->checkState(), Qt::Unchecked);

    // Clearing the field disables the buttons again and brings back the grey state a click can't
    // reach.
    TypeFile(player, "");
    for (const char* name : {"cmdPlay", "cmdPause", "cmdStop", "cmdRew", "cmdFF"}) {
        EXPECT_FALSE(Control<QPushButton>(player, name)->isEnabled()) << name;
    }
    EXPECT_EQ(loop->checkState(), Qt::PartiallyChecked);
}

TEST(MusicPlayer, BrowseAsksForMusicFilesAndACancelChangesNothing) {
    MusicGame g;
    MusicPlayerWindow* player = g.OpenPlayer();
    QString askedTitle;
    QString askedFilter;
    QString answer = "/music/theme.wav";
    // The lambda replaces the file dialog, so no real dialog opens. It captures answer by
    // reference, so clearing answer later changes what the next Browse gets back.
    player->chooseFile = [&](QWidget*, const QString& title, const QString& filter) {
        askedTitle = title;
        askedFilter = filter;
        return answer;
    };
    Click(player, "cmdBrowse");
    EXPECT_EQ(askedTitle.toStdString(), "Browse For MP3 Files");
    EXPECT_EQ(askedFilter.toStdString(),
              "MP3 Files (*.mp3);;Wave Files (*.wav);;Midi Files (*.mid)");
    EXPECT_EQ(Control<QLineEdit>(player, "txtFile")->text().toStdString(), "/music/theme.wav");
    EXPECT_TRUE(ButtonsEnabled(player));

    // An empty reply is what a Cancel returns. The field keeps its previous path and the buttons
    // stay as they were.
    answer.clear();
    Click(player, "cmdBrowse");
    EXPECT_EQ(Control<QLineEdit>(player, "txtFile")->text().toStdString(), "/music/theme.wav");
}

TEST(MusicPlayer, PlaysPausesAndStopsThroughItsButtons) {
    MusicGame g;
    MusicPlayerWindow* player = g.OpenPlayer();
    // Title and artist go into the ID3v1 tag, which is why txtInfo can show "Song by Band" after
    // Play.
    const std::string file = g.Mp3("song.mp3", "Song", "Band");
    TypeFile(player, QString::fromStdString(file));

    Click(player, "cmdPlay");
    EXPECT_EQ(TextOf(player, "lblStatus"), "Playing...");
    EXPECT_EQ(Control<QLineEdit>(player, "txtInfo")->text().toStdString(), "Song by Band");
    // While playing, the file field and Browse are locked so the path can't change under the
    // running file.
    EXPECT_FALSE(Control<QLineEdit>(player, "txtFile")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(player, "cmdBrowse")->isEnabled());
    EXPECT_TRUE(g.music.playTimer()->isActive());

    // Advancing the fake clock and calling the tick handler directly stands in for the timer
    // firing. 75 s shows as mm:ss "01:15".
    g.playback.Advance(75);
    g.music.PlayTimerTick();
    EXPECT_EQ(TextOf(player, "lblTimer"), "01:15");
    EXPECT_TRUE(Control<QWidget>(player, "picProgBack")->isVisibleTo(player));
    // The bar counts in thousandths of the length: 75 / 200 × 1000 = 375.
    EXPECT_EQ(Control<QProgressBar>(player, "picProg")->value(), 375);  // 75 of 200 s

    Click(player, "cmdPause");
    EXPECT_EQ(TextOf(player, "lblStatus"), "Paused");
    Click(player, "cmdPlay");  // resumes where it stopped, without loading again
    EXPECT_EQ(TextOf(player, "lblStatus"), "Playing...");
    // A single load proves the resume didn't open the file again, and the position stays at 75.
    EXPECT_EQ(g.playback.loads.size(), 1u);
    EXPECT_DOUBLE_EQ(g.playback.Position(), 75);

    Click(player, "cmdStop");
    EXPECT_EQ(TextOf(player, "lblStatus"), "Stopped");
    EXPECT_EQ(TextOf(player, "lblTimer"), "");
    EXPECT_EQ(Control<QLineEdit>(player, "txtInfo")->text().toStdString(), "");
    EXPECT_FALSE(Control<QWidget>(player, "picProgBack")->isVisibleTo(player));
    EXPECT_TRUE(Control<QLineEdit>(player, "txtFile")->isEnabled());
    // Stopping restores the plain window title, replacing the launch title seen at opening.
    EXPECT_EQ(player->windowTitle().toStdString(), "Deedwell");
    EXPECT_FALSE(g.music.playTimer()->isActive());
}

TEST(MusicPlayer, SkipsFiveSecondsWithinTheFile) {
    MusicGame g;
    MusicPlayerWindow* player = g.OpenPlayer();
    TypeFile(player, QString::fromStdString(g.Mp3("skip.mp3")));
    Click(player, "cmdPlay");
    // The fake file is 200 s long. 197 + 5 = 202 is held at the end (200), and 3 − 5 = −2 is held
    // at the start (0).
    g.playback.SetPosition(197);
    Click(player, "cmdFF");
    EXPECT_DOUBLE_EQ(g.playback.Position(), 200);
    g.playback.SetPosition(3);
    Click(player, "cmdRew");
    EXPECT_DOUBLE_EQ(g.playback.Position(), 0);
}

TEST(MusicPlayer, TheEndOfTheFileStopsOrLoops) {
    MusicGame g;
    MusicPlayerWindow* player = g.OpenPlayer();
    // A ".mp3" ending ticks the loop box just as ".MID" does.
    TypeFile(player, QString::fromStdString(g.Mp3("end.mp3")));  // the loop box is ticked
    Click(player, "cmdPlay");
    // Reaching the length counts as the end. With looping on, the next tick loads the file again,
    // giving a second load, and the timer keeps running.
    g.playback.Advance(200);
    g.music.PlayTimerTick();
    EXPECT_EQ(g.playback.loads.size(), 2u);  // started again at once
    EXPECT_EQ(TextOf(player, "lblStatus"), "Playing...");
    EXPECT_TRUE(g.music.playTimer()->isActive());

    // Unticking the loop box makes the next end stop for good: no third load and the timer stops.
    QTest::mouseClick(Control<QCheckBox>(player, "chkLoop"), Qt::LeftButton);
    g.playback.Advance(200);
    g.music.PlayTimerTick();
    EXPECT_EQ(g.playback.loads.size(), 2u);
    EXPECT_EQ(TextOf(player, "lblStatus"), "Stopped");
    EXPECT_FALSE(g.music.playTimer()->isActive());
}

TEST(MusicPlayer, AFileThatCannotPlayLeavesItsFailureInTheStatus) {
    MusicGame g;
    MusicPlayerWindow* player = g.OpenPlayer();
    const std::string missing = (g.shell.dir.Path() / "gone.mp3").string();
    // Paths in the fake's missing set fail to load, which is how an unopenable file is made here.
    g.playback.missing.insert(missing);
    TypeFile(player, QString::fromStdString(missing));
    Click(player, "cmdPlay");
    EXPECT_EQ(TextOf(player, "lblStatus"), "Cannot open " + missing);
    // After a failed start, the field is unlocked again so another path can be typed.
    EXPECT_TRUE(Control<QLineEdit>(player, "txtFile")->isEnabled());
    EXPECT_TRUE(g.shell.dialogs.shown.empty());  // no message box
}

TEST(MusicPlayer, TheSliderSetsTheVolumeAndShowsItsText) {
    MusicGame g;
    MusicPlayerWindow* player = g.OpenPlayer();
    TypeFile(player, QString::fromStdString(g.Mp3("loud.mp3")));
    Click(player, "cmdPlay");
    auto* slider = Control<QSlider>(player, "VolSlider");
    // Each case pairs a slider value with the level sent to playback, in centibels: 5 → −1000, 20
    // → −4000, 0 → 0. Each slider step is −200 here.
    const std::pair<int, int> cases[] = {{5, -1000}, {20, -4000}, {0, 0}};
    for (auto [value, centibels] : cases) {
        slider->setValue(value);
        EXPECT_EQ(g.playback.volumes.back(), centibels) << value;
    }
    slider->setValue(5);
    // At value 5 the tip reads 75: the inverted slider shows 0 as the loudest, and 5 steps of 5
    // percent come off 100.
    EXPECT_EQ(slider->toolTip().toStdString(), "Volume %75");
    // The volume is kept for the next file.
    TypeFile(player, QString::fromStdString(g.Mp3("next.mp3")));
    Click(player, "cmdPlay");
    // The last slider level is applied again when a new file is loaded and played.
    EXPECT_EQ(g.playback.volumes.back(), -1000);
}

TEST(MusicPlayer, TheSplashShowsTheStrip) {
    MusicGame g;
    // Calling the splash's tick directly brings up the player in its strip form without waiting
    // for the splash timer.
    g.registry.ShowUnlessShowing<ui::SplashWindow>()->Timer1Tick();
    MusicPlayerWindow* strip = g.registry.Find<MusicPlayerWindow>();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(Control<QLabel>(strip, "Label1")->isVisible());
    EXPECT_FALSE(Control<QWidget>(strip, "PlayerPanel")->isVisible());
}

// On a 1366 x 768 screen the strip lies inside the screen and clear of the
// start-up windows it shows beside, and of every control of the main screen
// it may still overlap when the music starts. Each window stands where the
// registry centres it, with room for a window manager's frame around it.
TEST(MusicPlayer, TheStripCoversNoWindowsControls) {
    MusicGame g;
    const QRect area(0, 0, 1366, 768);
    // Each window is grown by this frame before placing, so a window manager's decorations are
    // counted in the overlap checks.
    const QMargins frame(4, 30, 4, 4);  // a title bar and borders
    MusicPlayerWindow* strip = g.registry.ShowUnlessShowing<MusicPlayerWindow>();
    const QRect stripAt = ui::StripFrame(area, strip->size().grownBy(frame));
    EXPECT_TRUE(area.contains(stripAt));

    auto expectClear = [&](QWidget* window, bool wholeWindow) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Each window is placed where the registry would centre it. The client area starts the
        // frame's left and top widths inside that rectangle.
        const QRect at = ui::CentredFrame(area, window->size().grownBy(frame));
        const QPoint inside = at.topLeft() + QPoint(frame.left(), frame.top());
        // The start-up windows must be wholly clear of the strip. The main screen is checked only
        // control by control, since the strip may overlap its empty parts.
        if (wholeWindow) {
            EXPECT_FALSE(stripAt.intersects(at)) << "strip over the window";
        }
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // Only visible controls that take Tab focus are checked, so labels and hidden widgets
            // may sit under the strip.
            if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(window)) continue;
            // mapTo gives the control's offset within the window through any nesting. Adding the
            // client origin turns that into screen coordinates.
            const QRect controlAt(inside + control->mapTo(window, QPoint(0, 0)), control->size());
            EXPECT_FALSE(stripAt.intersects(controlAt)) << control->objectName().toStdString();
        }
    };
    expectClear(g.registry.ShowUnlessShowing<ui::NewGameWindow>(), true);
    expectClear(g.registry.ShowUnlessShowing<ui::LoadingWindow>(), true);
    expectClear(g.registry.ShowUnlessShowing<ui::AddOnsWindow>(), true);
    expectClear(g.registry.ShowUnlessShowing<MainScreen>(), false);
}

// ---- The main screen's music ----

struct MainScreenMusic : MusicGame {
    MainScreenMusic() {
        // The strip is shown before the main screen so the test can see the first music start hide
        // it.
        game.state.Cash = 2000;
        strip = registry.ShowUnlessShowing<MusicPlayerWindow>();
        screen = registry.ShowUnlessShowing<MainScreen>();
        // Both timers are looked up by object name and may be null. The first test asserts them
        // before use. The constructor sets the wait's interval only when it is found.
        soundTimer = screen->findChild<QTimer*>("SoundSystem");
        wait = screen->findChild<QTimer*>("MusicWait");
        // The five seconds are a timer like any other; tests need not sit them out.
        if (wait) wait->setInterval(1);
    }
    // One tick of the music timer, then the wait to its end if one began.
    void TickAndWait() {
        // The tick is called by hand. If it starts the wait, qWaitFor spins the event loop until
        // the wait ends, failing the expectation if that takes longer than its default timeout.
        screen->SoundSystemTick();
        if (wait->isActive()) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return !wait->isActive(); }));
        }
    }
    MusicPlayerWindow* strip;
    MainScreen* screen;
    QTimer* soundTimer;
    QTimer* wait;
};

TEST(MainScreenMusic, StartsAfterTheWaitThenEveryThirteenTicks) {
    MainScreenMusic g;
    ASSERT_NE(g.soundTimer, nullptr);
    ASSERT_NE(g.wait, nullptr);
    EXPECT_EQ(g.soundTimer->interval(), kMusicFirstIntervalMs);
    EXPECT_TRUE(g.soundTimer->isActive());

    // The wait holds nothing up: no event loop of its own handles events.
    bool handledInside = false;
    // A zero-delay single shot runs only once control returns to an event loop. If it is still
    // unhandled after the tick, the tick returned without spinning events itself.
    QTimer::singleShot(0, [&] { handledInside = true; });
    g.screen->SoundSystemTick();
    EXPECT_TRUE(g.wait->isActive());
    g.screen->SoundSystemTick();  // a tick during the wait starts nothing more
    // Neither tick has started playback yet: the music starts only when the wait ends.
    EXPECT_EQ(g.playback.runs, 0);
    EXPECT_FALSE(handledInside);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !g.wait->isActive(); }));

    const std::string file = (g.shell.dir.Path() / "RealEstate.mp3").string();
    // The main screen plays RealEstate.mp3 from the program directory, and it is loaded exactly
    // once.
    ASSERT_EQ(g.playback.loads, std::vector<std::string>{file});
    EXPECT_EQ(g.playback.State(), Playback::kRunning);
    EXPECT_EQ(g.game.state.MusicState, 0);
    // After the first start the timer drops from its first interval to the regular one.
    EXPECT_EQ(g.soundTimer->interval(), kMusicIntervalMs);
    EXPECT_FALSE(g.strip->isVisible());  // the first start hides the strip
    EXPECT_EQ(g.music.View().lblStatus, "Playing...");

    // Moving the clock 60 s shows that the twelve ticks before the thirteenth leave the running
    // file alone.
    g.playback.Advance(60);
    for (int tick = 1; tick <= 12; ++tick) g.TickAndWait();
    EXPECT_EQ(g.playback.loads.size(), 1u);
    g.TickAndWait();  // the 13th: from the beginning again
    EXPECT_EQ(g.playback.loads.size(), 2u);
    EXPECT_DOUBLE_EQ(g.playback.Position(), 0);
    EXPECT_EQ(g.game.state.MusicState, 0);
    EXPECT_FALSE(g.registry.IsShowing<MusicPlayerWindow>());  // a restart never shows the strip
}

TEST(MainScreenMusic, MuteGameMusicPausesAndTheRestartResumes) {
    MainScreenMusic g;
    g.TickAndWait();
    auto* mute = Control<QCheckBox>(g.screen, "Check1");
    ASSERT_TRUE(mute->isEnabled());

    QTest::mouseClick(mute, Qt::LeftButton);
    EXPECT_EQ(g.playback.State(), Playback::kPaused);
    EXPECT_EQ(g.music.View().lblStatus, "Paused");
    QTest::mouseClick(mute, Qt::LeftButton);
    EXPECT_EQ(g.playback.State(), Playback::kRunning);

    // Muted at the next restart: the music resumes where it was, the box
    // stays ticked.
    QTest::mouseClick(mute, Qt::LeftButton);
    // Advance(0) leaves the clock where it is. With the box ticked at the restart, thirteen ticks
    // give no new load and playback runs on from its position.
    g.playback.Advance(0);
    for (int tick = 1; tick <= 13; ++tick) g.TickAndWait();
    EXPECT_EQ(g.playback.State(), Playback::kRunning);
    EXPECT_EQ(g.playback.loads.size(), 1u);
    EXPECT_TRUE(mute->isChecked());
}

TEST(MainScreenMusic, AMissingMusicFileIsTriedAgainQuietly) {
    MainScreenMusic g;
    const std::string file = (g.shell.dir.Path() / "RealEstate.mp3").string();
    // The main screen's file is put in the missing set, so every load of it fails.
    g.playback.missing.insert(file);
    g.TickAndWait();
    EXPECT_EQ(g.music.View().lblStatus, "Cannot open " + file);
    // The failure is kept only in the status text. The next restart tick tries the load again,
    // giving two loads and no dialog.
    for (int tick = 1; tick <= 13; ++tick) g.TickAndWait();
    EXPECT_EQ(g.playback.loads.size(), 2u);
    EXPECT_TRUE(g.shell.dialogs.shown.empty());
}

// ---- The real music output ----

TEST(SdlPlayback, MapsCentibelsToTheLibraryVolume) {
    // An input of −10000 maps to silence (0), while −9999 still maps to 1, so any level above
    // −10000 stays audible. 0 gives the full 128.
    const std::pair<int, int> cases[] = {{0, 128},   {-1000, 40}, {-2000, 13},
                                         {-4000, 1}, {-9999, 1},  {-10000, 0}};
    for (auto [centibels, volume] : cases) {
        EXPECT_EQ(audio::MixVolume(centibels), volume) << centibels;
    }
}

TEST(SdlPlayback, PlaysTheGameMusicThroughThePlayerWindow) {
    // A silent output with a working clock; made once, as in the game.
    qputenv("SDL_AUDIODRIVER", "dummy");
    audio::SdlPlayback playback;
    // If the device fails to open, the library's failure text is printed with the assertion.
    ASSERT_TRUE(playback.Opened()) << playback.OpenFailure();
    UiGame g;
    // music is built after g, so it is destroyed first. The registry's pointer to it is cleared at
    // the end of the test for that reason.
    GameMusic music(playback);
    g.registry.music = &music;
    MusicPlayerWindow* player = g.registry.ShowUnlessShowing<MusicPlayerWindow>();

    const std::string missing = (g.shell.dir.Path() / "none.mp3").string();
    music.SetFileText(QString::fromStdString(missing));
    music.Play();
    // The failure text comes from the audio library, so the test only checks that it isn't empty
    // and isn't the playing status.
    EXPECT_NE(TextOf(player, "lblStatus"), "Playing...");
    EXPECT_NE(TextOf(player, "lblStatus"), "");

    music.SetFileText(
        QString::fromStdString(std::string(DEEDWELL_SOURCE_DATA) + "/RealEstate.mp3"));
    music.Play();
    EXPECT_EQ(TextOf(player, "lblStatus"), "Playing...");
    // The bundled tune is longer than 30 s, and the clock is expected to move within 5 s of
    // starting.
    EXPECT_GT(playback.Length(), 30);
    EXPECT_EQ(playback.State(), Playback::kRunning);
    EXPECT_TRUE(QTest::qWaitFor([&] { return playback.Position() > 0; }, 5000));

    music.PausePlay();
    EXPECT_EQ(playback.State(), Playback::kPaused);
    EXPECT_EQ(TextOf(player, "lblStatus"), "Paused");
    const double pausedAt = playback.Position();
    music.Forward();
    // Forward moves 5 s even while paused. The 0.1 s tolerance allows for how the library reports
    // position.
    EXPECT_NEAR(playback.Position(), pausedAt + 5, 0.1);

    music.Play();
    EXPECT_EQ(playback.State(), Playback::kRunning);
    music.StopPlay();
    EXPECT_EQ(playback.State(), Playback::kStopped);
    EXPECT_EQ(TextOf(player, "lblStatus"), "Stopped");

    // The player is closed and pending events are settled while music still exists. Then the
    // pointer is cleared before music goes out of scope.
    player->close();
    g.Settle();
    g.registry.music = nullptr;
}

// ---- The hint window ----

struct HintGame : UiGame {
    // The hint option is stored as the "NoShow" value in the "Options" records. It is read back as
    // text.
    std::string StoredOption() { return shell.records.ReadRecordValue("NoShow", "Options"); }
};

TEST(HintWindow, ShowsTheHintKeptOnTopWithAmpersandsSingled) {
    HintGame g;
    // The arguments are given with doubled ampersands, and the labels show each pair as a single
    // ampersand.
    g.game.screens.ShowHint("View && Improve Your Home", "Cash && Properties");
    HintWindow* hint = g.registry.Find<HintWindow>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->windowTitle().toStdString(), "Training Guide");
    EXPECT_TRUE(hint->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(TextOf(hint, "HintTitle"), "View & Improve Your Home");
    EXPECT_TRUE(Control<QLabel>(hint, "HintTitle")->font().bold());
    EXPECT_EQ(TextOf(hint, "HintMessage"), "Cash & Properties");
    EXPECT_EQ(Control<QCheckBox>(hint, "Check1")->text().toStdString(),
              "Do not show these hints in the future.");
    EXPECT_EQ(Control<QPushButton>(hint, "Command1")->text().toStdString(), "Exit / Close");

    // An open window takes the next hint; there is still one window.
    g.game.screens.ShowHint("Second", "Next text");
    // A second ShowHint goes to the open window and replaces its title and message.
    EXPECT_EQ(g.registry.Find<HintWindow>(), hint);
    EXPECT_EQ(TextOf(hint, "HintTitle"), "Second");
    EXPECT_EQ(TextOf(hint, "HintMessage"), "Next text");

    Click(hint, "Command1");
    EXPECT_FALSE(g.registry.IsShowing<HintWindow>());
}

TEST(HintWindow, TheBoxStoresTheOptionAndStartsUncheckedAtEveryOpening) {
    HintGame g;
    g.game.screens.ShowHint("A", "a");
    HintWindow* hint = g.registry.Find<HintWindow>();
    auto* box = Control<QCheckBox>(hint, "Check1");
    // Each click writes the option at once: ticked gives "1" and unticked gives "0". The third
    // click ticks it again, so hints are off when the window closes.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(g.StoredOption(), "1");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(g.StoredOption(), "0");
    QTest::mouseClick(box, Qt::LeftButton);
    Click(hint, "Command1");
    // Settle lets the close finish before the next hint is presented.
    g.Settle();

    // Switched off: the next hint of the chain opens nothing.
    PresentHint(g.game, "B", "b");
    EXPECT_FALSE(g.registry.IsShowing<HintWindow>());

    SetHintsOff(g.game, false);
    PresentHint(g.game, "C", "c");
    HintWindow* again = g.registry.Find<HintWindow>();
    ASSERT_NE(again, nullptr);
    // The box starts unticked on each opening, whatever was stored before.
    EXPECT_FALSE(Control<QCheckBox>(again, "Check1")->isChecked());
}

TEST(HintWindow, TheWelcomeHintComesHalfASecondAfterTheMainScreen) {
    HintGame g;
    g.game.state.Cash = 2000;
    g.registry.ShowUnlessShowing<MainScreen>();
    EXPECT_FALSE(g.registry.IsShowing<HintWindow>());  // not at once
    // The hint isn't shown right away but within a 3 s wait, so it comes from a timer the main
    // screen started. The welcome hint marks itself as shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.registry.IsShowing<HintWindow>(); }, 3000));
    HintWindow* hint = g.registry.Find<HintWindow>();
    EXPECT_EQ(TextOf(hint, "HintTitle"), "Welcome to the Deedwell!");
    EXPECT_EQ(TextOf(hint, "HintMessage"), std::string(HintOfStep(1).text));
    EXPECT_TRUE(g.game.state.HintWelcomeShown);
}

TEST(HintWindow, TheHomeWindowsTimerBringsItsHintAfterTheBankers) {
    HintGame g;
    g.game.state.Cash = 2000;
    // Marking the banker's hint as seen is the precondition for the home window's own hint to
    // appear.
    g.game.state.HintBankerShown = true;
    g.registry.ShowUnlessShowing<ui::HomeWindow>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.registry.IsShowing<HintWindow>(); }, 3000));
    EXPECT_EQ(TextOf(g.registry.Find<HintWindow>(), "HintTitle"), "Moving into your own home!");
    EXPECT_EQ(g.game.state.MonthsInOwnHome, 0);
}

// ---- The goal windows ----

struct GoalGame : UiGame {
    GoalGame() {
        // The game is set to have reached the money goal after 1 of 5 years, with the goal not yet
        // settled.
        game.state.Cash = 99999;  // a net worth of $100,000
        game.state.NetWorthGoal = "100000";
        game.state.GoalYears = 5;
        game.state.YearsPlayed = 1;
        game.state.GoalSettled = "False";
    }
};

TEST(GoalWindows, TheWinningWindowTellsTheInflationLesson) {
    GoalGame g;
    // With years still left, reaching the goal opens only the winning window.
    GoalNotice(g.game);
    GoalReachedWindow* won = g.registry.Find<GoalReachedWindow>();
    ASSERT_NE(won, nullptr);
    EXPECT_FALSE(g.registry.IsShowing<GoalMissedWindow>());
    EXPECT_EQ(won->windowTitle().toStdString(), "Tarnwick Game");
    EXPECT_TRUE(won->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(TextOf(won, "NetStatus"),
              "You win!  But remember that inflation devalues your money over time.  Your "
              "current networth of $100,000 has the same buying power as $94,284 during the "
              "year 2026.  Just because you have increased your wealth does not mean you have "
              "greater purchasing power.\"");
    EXPECT_EQ(Control<QPushButton>(won, "Command1")->text().toStdString(),
              "Great Job! Continue Playing? ");
    EXPECT_EQ(Control<QPushButton>(won, "Command2")->text().toStdString(),
              "I'm Done Learning For Now!  Exit");
}

TEST(GoalWindows, BothShowWhenTheGoalIsReachedAsTheYearsRunOut) {
    GoalGame g;
    // Once years played equal the goal years, both windows open even though the goal is met.
    g.game.state.YearsPlayed = 5;
    GoalNotice(g.game);
    GoalMissedWindow* lost = g.registry.Find<GoalMissedWindow>();
    ASSERT_NE(lost, nullptr);
    EXPECT_TRUE(g.registry.IsShowing<GoalReachedWindow>());
    EXPECT_EQ(lost->windowTitle().toStdString(), "Tarnwick Game");
    EXPECT_TRUE(lost->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Control<QPushButton>(lost, "Command1")->text().toStdString(),
              "Terrible News!  Continue Playing? ");
    EXPECT_EQ(Control<QPushButton>(lost, "Command2")->text().toStdString(),
              "I'm Done Learning For Now.  Exit");
}

TEST(GoalWindows, ContinueClosesAndExitEndsTheProgramWithoutAQuestion) {
    // The same checks run for both windows. The trace names which one failed.
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "YESGOAL" : "NoGoal");
        GoalGame g;
        // The main screen is opened first so the test can see it survive Continue.
        g.registry.ShowUnlessShowing<MainScreen>();
        g.game.screens.ShowGoalWindow(won, "text");
        auto find = [&]() -> QWidget* {
            return won ? static_cast<QWidget*>(g.registry.Find<GoalReachedWindow>())
                       : static_cast<QWidget*>(g.registry.Find<GoalMissedWindow>());
        };
        // Continue closes only the goal window: the registry no longer finds it, no end is
        // requested and the main screen stays.
        Click(find(), "Command1");
        EXPECT_EQ(find(), nullptr);
        EXPECT_EQ(g.endRequests, 0);
        EXPECT_TRUE(g.registry.IsShowing<MainScreen>());
        // Settle completes the close so that the second ShowGoalWindow opens a new window.
        g.Settle();

        g.game.screens.ShowGoalWindow(won, "text");
        Click(find(), "Command2");
        // Exit asks the game to end exactly once, and no dialog is shown on the way.
        EXPECT_EQ(g.endRequests, 1);
        EXPECT_TRUE(g.shell.dialogs.shown.empty());  // no "Are you sure" on the way out
    }
}

}  // namespace
}  // namespace deedwell::testing
