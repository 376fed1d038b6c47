// Snapshot documents as a damaged or hand-edited save may hold them. The
// reader must never crash: it accepts a document or refuses it with a
// message, and a document it accepts must write back to a document that
// reads again to the same text.

#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzCheck.h"
#include "lives/Snapshot.h"

namespace {

using namespace deedwell;

class NoRandom : public Random {
public:
    std::int64_t Draw(std::int64_t) override { return 1; }
};
class NoClock : public Clock {
public:
    int Year() const override { return 2026; }
    double SecondsSinceMidnight() const override { return 0; }
};
class NoDialogs : public Dialogs {
public:
    void ShowMessage(const std::string&) override {}
    void ShowPlain(const std::string&) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    Snapshot snapshot;
    try {
        snapshot = ReadSnapshot(text);
    } catch (const SnapshotError& e) {
        deedwell::fuzz::Check(e.what()[0] != '\0', "a refusal says what is wrong");
        return 0;
    }
    // Accepted: into a game whose program directory is a scratch folder.
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("deedwell-fuzz-snapshot");
    std::filesystem::create_directories(root / "realestate");
    RecordStore records(root);
    NoRandom random;
    NoClock clock;
    NoDialogs dialogs;
    Screens screens;
    Game game(records, random, clock, dialogs, screens);
    snapshot.randomState.clear();  // a source that keeps no state
    ApplySnapshot(game, snapshot);
    const std::string written = WriteSnapshot(game);
    Game again(records, random, clock, dialogs, screens);
    ApplySnapshot(again, ReadSnapshot(written));
    deedwell::fuzz::Check(WriteSnapshot(again) == written, "an accepted snapshot reads back whole");
    return 0;
}
