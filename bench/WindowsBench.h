#pragma once
// What the windows' benchmarks share: the game on the windows' own ports with
// the shipped data, a player far into a life, running what a click leaves
// queued, the memory in use, and main().

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchGame.h"
#include "ui/wiring/QtScreens.h"
#include "ui/shell/Style.h"
#include "ui/shell/WindowRegistry.h"

namespace deedwell::bench {

// Runs what a click leaves queued: the list's delayed layout and the paint.
inline void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The shipped market, rentals and pictures in `root`.
inline void CopyShippedData(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    const fs::path source = DEEDWELL_SOURCE_DATA;
    fs::create_directories(root);
    for (const char* folder : {"realestate", "renthouses", "pictures", "homecreation"}) {
        fs::copy(source / folder, root / folder,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

// Resident memory of the process now, in MiB.
inline double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// The game with the shipped data and its windows, which never end the
// program.
struct WindowsGame : BenchGameOn<ui::QtScreens> {
    explicit WindowsGame(const std::string& name) : BenchGameOn(name) {
        CopyShippedData(root);
        screens.AttachRegistry(&registry);
        registry.endProgram = [] {};
    }

    ui::WindowRegistry registry{game};
};

// Eight years into a life, named, living at 12 Elm Street, every hint seen,
// with a goal of 50 years to be settled; the goal's figure is the caller's.
inline void FarIntoALife(GameState& s) {
    EightYearsIn(s);
    AllHintsShown(s);
    s.PlayerName = "Robin";
    s.HomeAddress = "12  Elm Street";
    s.GoalYears = 50;
    s.GoalSettled = "False";
}

// main() of a windows' benchmark, offscreen unless the caller chose a
// platform; `atEnd` runs after the benchmarks, before the application goes.
inline int RunWindowsBenchmarks(int argc, char** argv, void (*atEnd)() = nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    ui::ApplyStyle(application);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (atEnd) atEnd();
    return 0;
}

}  // namespace deedwell::bench
