#pragma once
// A snapshot: one Game as a JSON document, and back.
//
// The document holds everything a life needs to go on exactly where it was:
// every game-state value (empty kept apart from 0 and ""), the ledger with
// its unit lists, the alerts, the main screen's data, the random source's
// state and the market: the record file of every listing, those the player
// owns among them (the market of a later run may rewrite any listing it does
// not see owned), and the books of the life. The ports, the rentals (which
// never change), the month-in-progress guard and the working values that
// rules hand each other within one action are not part of it.
//
// Reading is strict and happens in two steps: ReadSnapshot parses and checks
// the whole text into a Snapshot without touching any game, so a refused
// text changes nothing; ApplySnapshot then puts it into a Game. Every value
// must lie within what the game can give it (SnapshotFields.h). Every refusal
// is one SnapshotError whose message names the value at fault
// ("ledger[2].units: 3 units, but listing 17 has 2", "state.CurrentMonth:
// above 12"). The writer refuses a game the reader would refuse, with the
// same message, so a life that saves can always be continued.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "state/Game.h"

namespace deedwell {

// The version this game writes; it reads every version from 1 up to it.
//   1  the first format (its later snapshots also hold the books and each
//      alert's home).
//   2  the working values left out; the books and each alert's home in
//      every snapshot.
//   3  whether the life's quiet second market generation ran
//      (SecondGenerationRun).
// A life saved in each version is kept in tests/lives/golden/.
inline constexpr int kSnapshotVersion = 3;
// The listing numbers the market can show: 0 to the market's size.
inline constexpr int kHighestListingNumber = 80;

class SnapshotError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A snapshot read and checked, not yet in any game.
struct Snapshot {
    GameState state;
    Ledger ledger;
    std::vector<Alert> alerts;
    MainScreenData screen;
    std::string randomState;  // "" when the source could not save its state
    // Listing number -> the whole text of its record file, for the market's
    // listings 0 to kHighestListingNumber and every owned home.
    std::map<std::string, std::string> listings;
    // The books of the life: its months, what moved since the last one, and
    // the accounts of its homes.
    std::vector<HistoryRow> history;
    MonthTally monthSoFar;
    LifeBooks books;
};

// What a snapshot wrote, kept for the next one: an autosave runs after every
// action, and most actions change a file or two of the market, one ledger
// row and a few alerts. Building and escaping the whole document and reading
// every listing file again each time cost most of a save. A listing file is
// read again only when its identity, size or change times differ from the
// read before (a record write replaces the file, so it always differs); a
// ledger row or an alert is written again only when no row or alert of the
// same values was written last time.
class SnapshotCache {
  public:
    struct ListingFile {
        std::string content;
        std::string json;  // the content as a JSON string, as a snapshot writes it
        std::optional<double> units;  // its UNITS, checked against an owned home's units
    };
    // The file `name` of the folder open as `folder` (a descriptor; its path
    // is `folderPath`), read whole (ReadWholeFile), from the cache when
    // unchanged; nullptr when it cannot be read.
    const ListingFile* ReadListing(int folder, const std::string& folderPath,
                                   const std::string& name);

    // A list of records as the last snapshot wrote it: the bytes of each
    // record's values, one after the other, and the list's JSON text, with
    // where each record ends in both. A record whose bytes are unchanged
    // keeps its text wherever it moved in its list; the runs of records
    // that stayed together (paying an alert moves every one after it, a
    // month adds a few at the end) are copied whole, so a list of 20,000
    // alerts costs a save little more than a comparison of their bytes.
    struct ListTexts {
        std::string bytes;
        std::vector<std::size_t> byteEnds;
        std::string text;  // "[...]"
        std::vector<std::size_t> textEnds;

        std::string_view RecordBytes(std::size_t record) const;
        // Appends the bytes and text of `count` records of `from`, from
        // `first` on (the text's comma before them is already written).
        void CopyRun(const ListTexts& from, std::size_t first, std::size_t count);
        void Clear();
    };
    // A list's texts, and room for the next ones: the buffers of a long
    // list are used again rather than asked of the system anew, which
    // costs a page fault for every 4 KiB of them.
    struct KeptList {
        ListTexts last;
        ListTexts next;
        std::vector<std::ptrdiff_t> same;  // for each record, the one of `last` it repeats
    };
    KeptList rows;
    KeptList alerts;
    KeptList history;      // the books' months
    KeptList accounts;     // the books' accounts of the homes owned
    std::string document;  // the last snapshot written

    // For each record of `moved` (its bytes alone; the list's record
    // `at[k]`), a record of `kept` from `from` to `to` with the same bytes,
    // whose index goes into `same[at[k]]`.
    static void MatchMoved(const ListTexts& kept, std::size_t from, std::size_t to,
                           const ListTexts& moved, const std::vector<std::size_t>& at,
                           std::vector<std::ptrdiff_t>& same);

  private:
    struct Entry {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modified = 0, changed = 0;  // nanoseconds
        ListingFile file;
    };
    std::unordered_map<std::string, Entry> entries_;
};

// The game as a snapshot document (compact JSON, keys in a fixed order, so
// the same game always gives the same text). Throws SnapshotError, writing
// nothing, when the game holds a value no snapshot may hold (a number that
// is not finite) or an owned listing's record file cannot be read. The
// second form reuses what `cache` kept of the snapshot before, and keeps
// this one's; its text is the cache's until the next write.
std::string WriteSnapshot(const Game& game);
const std::string& WriteSnapshot(const Game& game, SnapshotCache& cache);

// Parses and checks a snapshot document. Throws SnapshotError naming the
// first value at fault; never touches a game.
Snapshot ReadSnapshot(std::string_view text);

// Puts a checked snapshot into the game: the random source takes its state,
// the listings' record files are written back (those that differ), then the
// state, ledger, alerts and screen data are replaced. Throws SnapshotError,
// with the game's values, random source and listing files as they were,
// when the random source refuses the state or a record file cannot be
// written.
void ApplySnapshot(Game& game, const Snapshot& snapshot);

// ReadSnapshot, then ApplySnapshot.
void LoadSnapshot(Game& game, std::string_view text);

}  // namespace deedwell
