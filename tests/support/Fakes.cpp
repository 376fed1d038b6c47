/*
 * Implements the test fakes that TestGame wires into a Game: scripted chance, recorded message
 * boxes and window requests, and a throwaway program folder. ScriptedRandom hands out its script
 * before a fixed-seed generator, and it can write both into a string and read them back. The
 * recorders only append what the game asked for, so tests can read the order of boxes and requests
 * afterwards. TestGame builds its folder first, then the record store on that folder, then the
 * Game on all the fakes.
 */
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <locale>
#include <sstream>
#include <unistd.h>

namespace deedwell::testing {

void ScriptedRandom::Push(std::vector<std::int64_t> values) {
    for (auto v : values) script_.push_back(v);
}

std::int64_t ScriptedRandom::Draw(std::int64_t n) {
    // Recorded before the clamp, so a test sees the very n the game asked for, even 0 or below.
    asked.push_back(n);
    if (n < 1) n = 1;
    if (!script_.empty()) {
        std::int64_t v = script_.front();
        script_.pop_front();
        // A value out of range fails the test but is still returned, so the run goes on and can
        // report more.
        EXPECT_TRUE(v >= 1 && v <= n) << "scripted draw " << v << " is outside 1.." << n;
        return v;
    }
    return std::uniform_int_distribution<std::int64_t>(1, n)(fallback_);
}

std::string ScriptedRandom::SaveState() const {
    std::ostringstream out;
    // The classic locale keeps digit grouping out of the numbers, so LoadState can read them back.
    out.imbue(std::locale::classic());
    out << script_.size();
    for (auto v : script_) out << ' ' << v;
    // The engine writes its whole state as text, so a loaded copy draws the same values from here
    // on.
    out << ' ' << fallback_;
    return out.str();
}

bool ScriptedRandom::LoadState(const std::string& state) {
    std::istringstream in(state);
    in.imbue(std::locale::classic());
    std::size_t count = 0;
    // Each saved value takes at least one character, so a count above the text's length cannot be
    // real and is refused before any loop runs.
    if (!(in >> count) || count > state.size()) return false;
    std::deque<std::int64_t> script;
    for (std::size_t i = 0; i < count; ++i) {
        std::int64_t v = 0;
        if (!(in >> v)) return false;
        script.push_back(v);
    }
    std::mt19937_64 fallback;
    if (!(in >> fallback)) return false;
    // Nothing is replaced until every part has been read, so a failed load leaves the script and
    // the generator as they were.
    script_ = std::move(script);
    fallback_ = fallback;
    return true;
}

void RecordingDialogs::ShowMessage(const std::string& text) {
    Show({"message", "Tarnwick Game", text});
}

void RecordingDialogs::ShowPlain(const std::string& text) {
    Show({"plain", "Deedwell", text});
}

bool RecordingDialogs::AskYesNo(const std::string& title, const std::string& text) {
    Show({"question", title, text});
    // An empty answer script answers Yes, so a question no test planned for goes ahead.
    if (answers.empty()) return true;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
}

std::vector<std::string> RecordingDialogs::Texts() const {
    std::vector<std::string> texts;
    for (const auto& e : shown) texts.push_back(e.text);
    return texts;
}

const char* ChangeName(Change what) {
    switch (what) {
    case Change::Month: return "Month";
    case Change::Figures: return "Figures";
    case Change::Residence: return "Residence";
    case Change::HomeFigures: return "HomeFigures";
    case Change::ListingBought: return "ListingBought";
    case Change::HomeBought: return "HomeBought";
    case Change::ListingRewritten: return "ListingRewritten";
    case Change::HomesRenumbered: return "HomesRenumbered";
    case Change::Offers: return "Offers";
    case Change::OfferOpened: return "OfferOpened";
    case Change::Goals: return "Goals";
    }
    // Reached only for a value outside the listed kinds.
    return "?";
}

int RecordingScreens::Count(const std::string& request) const {
    int n = 0;
    for (const auto& r : requests) n += r == request ? 1 : 0;
    return n;
}

namespace {

// In memory where there is a tmpfs: the game flushes every record write to
// the disk, which no test needs (DurableWriteTest checks the flushes
// themselves) and which would keep the suite waiting on the disk.
std::filesystem::path TestFolderBase() {
    std::error_code ec;
    // The folder must both exist and be writable; otherwise the system temporary folder is used.
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

}  // namespace

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // Process id, clock stamp and a shared counter together keep two folders apart, whether they
    // come from parallel test processes or from several instances in one process.
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = TestFolderBase() /
            ("deedwell-test-" + std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-" +
             std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form cannot throw, so a folder that will not go away does not end the run
    // from a destructor.
    std::filesystem::remove_all(path_, ec);
}

// dir is declared before records, so its folder already exists when the store is built on it; the
// two record folders are made afterwards.
TestGame::TestGame() : records(dir.Path()), game(records, random, clock, dialogs, screens) {
    std::filesystem::create_directories(dir.Path() / "realestate");
    std::filesystem::create_directories(dir.Path() / "renthouses");
}

void TestGame::CopyShippedRecords() {
    namespace fs = std::filesystem;
    const fs::path source = DEEDWELL_SOURCE_DATA;
    for (const char* folder : {"realestate", "renthouses"}) {
        for (const auto& entry : fs::directory_iterator(source / folder)) {
            // Only .var files are copied, and each replaces any copy already there, so a second
            // call just writes them again.
            if (entry.is_regular_file() && entry.path().extension() == ".var") {
                fs::copy_file(entry.path(), dir.Path() / folder / entry.path().filename(),
                              fs::copy_options::overwrite_existing);
            }
        }
    }
}

}  // namespace deedwell::testing
