#pragma once
// Fakes for the ports and a small fixture that bundles them into a Game.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "state/Game.h"

namespace deedwell::testing {

// Draws come from a script first; once it runs out they come from a fixed-seed
// generator, so tests that do not care stay deterministic. A scripted value
// outside 1..n is a test mistake and fails the test.
class ScriptedRandom : public Random {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<std::int64_t> script) { Push(std::move(script)); }

    void Push(std::vector<std::int64_t> values);
    void Push(std::int64_t value) { script_.push_back(value); }
    void Clear() { script_.clear(); }
    std::size_t Remaining() const { return script_.size(); }

    std::int64_t Draw(std::int64_t n) override;

    // The draws still scripted and the fallback generator, so a saved game
    // goes on with the same draws; `asked` is a record of the test, not state.
    std::string SaveState() const override;
    bool LoadState(const std::string& state) override;

    // Every n asked for, in order.
    std::vector<std::int64_t> asked;

private:
    std::deque<std::int64_t> script_;
    std::mt19937_64 fallback_{20261211};
};

class FixedClock : public Clock {
public:
    int year = 2026;
    double seconds = 36000;
    int Year() const override { return year; }
    double SecondsSinceMidnight() const override { return seconds; }
};

class RecordingDialogs : public Dialogs {
public:
    struct Entry {
        std::string kind;  // "message", "plain" or "question"
        std::string title;
        std::string text;
    };
    std::vector<Entry> shown;
    std::deque<bool> answers;  // for questions; an empty script answers Yes
    // Called with each box as it is shown, while it would be up.
    std::function<void(const Entry&)> onShow;

    void ShowMessage(const std::string& text) override;
    void ShowPlain(const std::string& text) override;
    bool AskYesNo(const std::string& title, const std::string& text) override;

    // The texts of every box shown, in order.
    std::vector<std::string> Texts() const;
    std::string Last() const { return shown.empty() ? std::string() : shown.back().text; }

private:
    void Show(Entry entry) {
        shown.push_back(std::move(entry));
        if (onShow) onShow(Entry(shown.back()));  // a copy: the hook may show more
    }
};

// The name a recording gives each kind of change.
const char* ChangeName(Change what);

class RecordingScreens : public Screens {
public:
    // Every request in order; a change is recorded by its name (ChangeName).
    std::vector<std::string> requests;
    // Called with each request's name as it is made, to look at the game at
    // that very moment (what a redrawn window would show).
    std::function<void(const std::string&)> onRequest;
    void GameChanged(Change what) override { Note(ChangeName(what)); }
    void ShowHomeWindow() override { Note("ShowHomeWindow"); }
    struct Hint {
        std::string title;
        std::string text;
    };
    std::vector<Hint> hints;  // every hint presented, in order
    void ShowHint(const std::string& title, const std::string& text) override {
        Note("ShowHint");
        hints.push_back({title, text});
    }
    struct GoalWindow {
        bool won = false;
        std::string text;
    };
    std::vector<GoalWindow> goalWindows;  // every goal window asked for, in order
    void ShowGoalWindow(bool won, const std::string& text) override {
        Note("ShowGoalWindow");
        goalWindows.push_back({won, text});
    }
    // How many times a request was made.
    int Count(const std::string& request) const;

private:
    void Note(const std::string& request) {
        requests.push_back(request);
        if (onRequest) onRequest(request);
    }
};

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A whole game on fakes, with an empty program directory that has the
// realestate/ and renthouses/ folders.
struct TestGame {
    TestGame();
    TempDir dir;
    RecordStore records;
    ScriptedRandom random;
    FixedClock clock;
    RecordingDialogs dialogs;
    RecordingScreens screens;
    Game game;

    // Copies the shipped listing and rental records into the program directory.
    void CopyShippedRecords();
};

}  // namespace deedwell::testing
