// Start-up: splash, loading window, add-on chooser, and what closing each of
// them early does.

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "UiFixture.h"
#include "ui/windows/AddOnsWindow.h"
#include "ui/windows/LoadingWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/NewGameWindow.h"
#include "ui/windows/SplashWindow.h"

namespace deedwell::testing {
namespace {

using ui::AddOnsWindow;
using ui::LoadingWindow;
using ui::MainScreen;
using ui::NewGameWindow;
using ui::SplashWindow;
namespace fs = std::filesystem;

TEST(LoadingLoop, PausesOnlyAfterFiftyFiftyFiveAndSoOnToEighty) {
    std::vector<int> pausedAfter;
    for (int i = 0; i <= 80; ++i) {
        if (ui::PausesAfterListing(i)) pausedAfter.push_back(i);
    }
    EXPECT_EQ(pausedAfter, (std::vector<int>{50, 55, 60, 65, 70, 75, 80}));
}

TEST(StartUp, SplashHandsOverToTheLoadingWindow) {
    UiGame g;
    SplashWindow* splash = g.registry.ShowUnlessShowing<SplashWindow>();
    EXPECT_EQ(TextOf(splash, "Label1"), "Version 1.31");
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);

    splash->Timer1Tick();
    EXPECT_FALSE(g.registry.IsShowing<SplashWindow>());
    LoadingWindow* loading = g.registry.Find<LoadingWindow>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->windowTitle().toStdString(), "Loading...");
    EXPECT_EQ(TextOf(loading, "Status"), "Loading..");
}

// The shipped picture at the size it shows; the version line follows the
// first paint and leaves the window as it was.
TEST(StartUp, SplashShowsItsPictureThenItsVersion) {
    UiGame g;
    const fs::path pictures = g.game.records.Root() / "pictures";
    fs::create_directories(pictures);
    fs::copy_file(fs::path(DEEDWELL_SOURCE_DATA) / "pictures" / "splash.ppm",
                  pictures / "splash.ppm");
    SplashWindow* splash = g.registry.ShowUnlessShowing<SplashWindow>();
    splash->findChild<QTimer*>("Timer1")->stop();  // no hand-over while this test waits
    EXPECT_EQ(Control<QLabel>(splash, "Picture")->pixmap().size(), QSize(640, 400));
    const QSize size = splash->size();

    ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
    QLabel* version = Control<QLabel>(splash, "Label1");
    EXPECT_TRUE(QTest::qWaitFor([version] { return version->isVisible(); }));
    EXPECT_EQ(version->text(), "Version 1.31");
    EXPECT_EQ(splash->size(), size);
}

TEST(StartUp, LoadingShowsItsProgressAtEachWaitThenOpensTheNewGameOnce) {
    UiGame g;
    LoadingWindow* loading = g.registry.ShowUnlessShowing<LoadingWindow>();
    auto* timer = Control<QTimer>(loading, "Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);  // the first step half a second after it opens

    const std::vector<LoadingWait> waits = RunLoadingWindow(loading);

    // The window repaints only while it waits, so these are what the player sees.
    std::vector<LoadingWait> expected;
    for (int listing : {49, 54, 59, 64, 69, 74, 79}) {
        expected.push_back({"Building virtual real estate " + std::to_string(listing) + " ...", 100});
    }
    expected.push_back({"Launching trainer..", 100});
    EXPECT_EQ(waits, expected);
    EXPECT_EQ(g.game.state.MarketBuilt, "TRUE");
    EXPECT_TRUE(g.registry.IsShowing<NewGameWindow>());
    EXPECT_FALSE(g.registry.IsShowing<LoadingWindow>());
    // Every listing number drew a house: 81 houses' worth of draws were asked.
    EXPECT_GT(g.shell.random.asked.size(), 81u);
}

// A step does its listings and returns: no event is handled in the middle
// of it, so nothing the player does can come between two listings.
TEST(StartUp, ALoadingStepHandlesNoEventsInside) {
    UiGame g;
    LoadingWindow* loading = g.registry.ShowUnlessShowing<LoadingWindow>();
    loading->SetWait(std::chrono::minutes(10));  // only this test's ticks
    for (int step = 0; step < 9; ++step) {
        SCOPED_TRACE(step);
        bool ranInside = false;
        QTimer::singleShot(0, [&] { ranInside = true; });
        loading->Timer1Tick();
        EXPECT_FALSE(ranInside);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ranInside);
    }
    EXPECT_TRUE(g.registry.IsShowing<NewGameWindow>());
}

// Left to its own timer, the window builds the market and hands over.
TEST(StartUp, TheLoadingWindowRunsOnItsOwnTimer) {
    UiGame g;
    LoadingWindow* loading = g.registry.ShowUnlessShowing<LoadingWindow>();
    loading->SetWait(std::chrono::milliseconds(1));
    QTRY_VERIFY_WITH_TIMEOUT(g.registry.IsShowing<NewGameWindow>(), 10000);
    EXPECT_EQ(g.game.state.MarketBuilt, "TRUE");
    EXPECT_FALSE(g.registry.IsShowing<LoadingWindow>());
}

// Closed at any moment before it hands over (before its first tick, or at
// any of its waits), the loading window stays, and the start-up goes on to
// the new-game window.
TEST(EarlyClose, TheLoadingWindowRefusesToCloseAtEveryStage) {
    constexpr int kBeforeTheFirstTick = 0;
    for (int steps = kBeforeTheFirstTick; steps <= 8; ++steps) {
        SCOPED_TRACE(steps);
        UiGame g;
        LoadingWindow* loading = g.registry.ShowUnlessShowing<LoadingWindow>();
        const auto waited = RunLoadingWindow(loading, steps);
        ASSERT_EQ(waited.size(), static_cast<std::size_t>(steps));

        loading->close();
        g.Settle();
        EXPECT_TRUE(g.registry.IsShowing<LoadingWindow>());

        EXPECT_EQ(waited.size() + RunLoadingWindow(loading).size(), 8u);
        EXPECT_TRUE(g.registry.IsShowing<NewGameWindow>());
        EXPECT_FALSE(g.registry.IsShowing<LoadingWindow>());
        EXPECT_EQ(g.endRequests, 0);
    }
}

// The program ending while the window waits: the next tick does nothing.
TEST(EarlyClose, ALoadingTickAfterTheProgramEndsBuildsNothing) {
    UiGame g;
    LoadingWindow* loading = g.registry.ShowUnlessShowing<LoadingWindow>();
    ASSERT_EQ(RunLoadingWindow(loading, 1).size(), 1u);
    g.registry.EndProgram();
    const auto draws = g.shell.random.asked.size();
    loading->Timer1Tick();
    EXPECT_EQ(g.shell.random.asked.size(), draws);
    EXPECT_FALSE(g.registry.IsShowing<NewGameWindow>());
    EXPECT_EQ(g.game.state.MarketBuilt, "");
}

TEST(EarlyClose, TheLoadingWindowGoesWhenTheProgramEnds) {
    UiGame g;
    LoadingWindow* loading = g.registry.ShowUnlessShowing<LoadingWindow>();
    g.registry.EndProgram();
    loading->close();
    EXPECT_FALSE(g.registry.IsShowing<LoadingWindow>());
}

// The splash closed during its three seconds ends the program, as nothing
// else would ever open; its own hand-over to the loading window does not.
TEST(EarlyClose, TheSplashClosedBeforeItsTimeEndsTheProgram) {
    for (int waited : {0, 50}) {  // as it opens, and shown with its timer running
        SCOPED_TRACE(waited);
        UiGame g;
        SplashWindow* splash = g.registry.ShowUnlessShowing<SplashWindow>();
        if (waited > 0) QTest::qWait(waited);
        splash->close();
        g.Settle();
        EXPECT_EQ(g.endRequests, 1);
        EXPECT_FALSE(g.registry.IsShowing<SplashWindow>());
        EXPECT_FALSE(g.registry.IsShowing<LoadingWindow>());
    }
    {
        UiGame g;
        g.registry.ShowUnlessShowing<SplashWindow>()->Timer1Tick();
        g.Settle();
        EXPECT_EQ(g.endRequests, 0);
        EXPECT_FALSE(g.registry.IsShowing<SplashWindow>());
        EXPECT_TRUE(g.registry.IsShowing<LoadingWindow>());
    }
}

TEST(StartUp, ALoadingWindowOfASecondRunDoesNotShowTheNewGameAgain) {
    UiGame g;
    g.game.state.MarketBuilt = "TRUE";
    EXPECT_EQ(RunLoadingWindow(g.registry.ShowUnlessShowing<LoadingWindow>()).size(), 8u);
    EXPECT_FALSE(g.registry.IsShowing<LoadingWindow>());
    EXPECT_FALSE(g.registry.IsShowing<NewGameWindow>());
}

TEST(AddOnChooser, ShowsTheStandardGameAndTwoInertAddOns) {
    UiGame g;
    AddOnsWindow* addons = g.registry.ShowUnlessShowing<AddOnsWindow>();
    EXPECT_EQ(addons->windowTitle().toStdString(), "Choose Installed Add-Ons");
    EXPECT_EQ(TextOf(addons, "Label1"), "Play Standard Game");
    EXPECT_EQ(TextOf(addons, "Label2"),
              "This option will play the standard version of Tarnwick without add-on concepts "
              "or non-historical market trends.");
    for (const char* name : {"Label3", "Label4", "Label5", "Label6"}) {
        EXPECT_FALSE(TextOf(addons, name).empty()) << name;
    }
    // Clicking the panels does nothing.
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
        QTest::mouseClick(Control<QWidget>(addons, name), Qt::LeftButton);
    }
    EXPECT_TRUE(g.registry.IsShowing<AddOnsWindow>());
    EXPECT_FALSE(g.registry.IsShowing<MainScreen>());

    QTest::mouseClick(Control<QWidget>(addons, "Label7"), Qt::LeftButton);
    EXPECT_TRUE(g.registry.IsShowing<MainScreen>());
    EXPECT_FALSE(g.registry.IsShowing<AddOnsWindow>());
    EXPECT_EQ(g.endRequests, 0);
}

TEST(EarlyClose, ClosingTheNewGameOrTheChooserBeforeTheMainScreenEndsTheProgram) {
    {
        UiGame g;
        g.registry.ShowUnlessShowing<NewGameWindow>()->close();
        EXPECT_EQ(g.endRequests, 1);
    }
    {
        UiGame g;
        g.registry.ShowUnlessShowing<AddOnsWindow>()->close();
        EXPECT_EQ(g.endRequests, 1);
    }
}

TEST(EarlyClose, TheMainScreenAsksBeforeEndingTheProgram) {
    UiGame g;
    MainScreen* screen = g.registry.ShowUnlessShowing<MainScreen>();

    g.shell.dialogs.answers = {false};
    screen->close();
    EXPECT_TRUE(g.registry.IsShowing<MainScreen>());
    EXPECT_EQ(g.endRequests, 0);
    ASSERT_EQ(g.shell.dialogs.shown.size(), 1u);
    EXPECT_EQ(g.shell.dialogs.shown[0].kind, "question");
    EXPECT_EQ(g.shell.dialogs.shown[0].title, "Tarnwick Game");
    EXPECT_EQ(g.shell.dialogs.shown[0].text, "Are you sure you want to exit?");

    g.shell.dialogs.answers = {true};
    screen->close();
    EXPECT_EQ(g.endRequests, 1);
}

}  // namespace
}  // namespace deedwell::testing
