#pragma once
// Saved lives: every life kept in one SQLite file, lives.sqlite in the data
// root (next to Options.var), so a life can be put down and picked up, and
// any month of it played again.
//
// Design. A life is a tree of branches; a branch is a line of months. Each
// save writes the current Game as a snapshot (Snapshot.h: JSON, compressed
// with zstd) in one transaction: it becomes the branch's head (where
// "Continue" picks up), and the first save of a calendar month is also kept
// as that month's snapshot, the life as the month began (after its NEXT
// MONTH), which is where "Go back to…" returns. Going back to a month starts
// a new branch from that month's snapshot; the months after it stay on the
// old branch, which can still be continued. A branch sees its own months and
// those of its parent line before the month it started from.
//
// A snapshot is kept in pieces (Pieces.h, PieceTable.h): the document is cut
// where its content says, each piece is stored once, packed with zstd, and
// counted by the snapshots that use it; a snapshot row holds only the list
// of its pieces. Months that follow each other share nearly all their text
// (the market, the homes, the history before the last month), so a month
// costs the store only what changed in it, and a save after an action
// writes the one or two pieces it touched. A piece is never changed once
// written; one whose count falls to nothing goes with the save that let go
// of it. A damaged piece spoils the snapshots that use it, and those only;
// the stores of the first version kept each snapshot whole, packed with
// zlib, and still read.
// What the store holds is read as hostile: every size is checked against
// its limit before the bytes are read, each piece against its name and the
// whole snapshot against the name its list keeps. A snapshot that fails is
// refused with a message naming its month, and whatever a load throws
// refuses that life: loading never ends the program, never gives other
// figures than those saved, and the other lives go on.
// The lives table repeats each life's
// latest month and net worth, so the list of lives never has to open a
// snapshot. The file is kept with SQLite's write-ahead log and normal
// syncs: a save is one transaction appended to lives.sqlite-wal, so a kill
// at any moment leaves every finished save and the store opens as it was
// (the kill test proves it); a power cut may lose the saves of the last half
// second but never damages the file. No save waits for the disk: the log is
// flushed and folded into lives.sqlite by a thread of its own shortly after
// the saves (Checkpointer.h). The rollback journal with full syncs was as
// safe against a kill but spent two disk flushes on every save, far beyond
// the few milliseconds an autosave may take. A closed store is one file:
// closing folds the log back into lives.sqlite.
//
// How the windows use it:
//   - at start-up: LifeStore::Open(dataRoot / kStoreFileName). A StoreError
//     of kind Damaged: show its message, MoveAside(file), open again (a new,
//     empty store). Unavailable: show its message and play without a store.
//     A store is opened only when lives.sqlite and the files beside it are
//     regular files (StoreFiles.h): never a pipe, a folder or a link.
//   - the new-game window: RecentLives() for the "Continue" choice;
//     Continue(life, game) loads the chosen life's head into the game.
//   - a new life: StartLife(name, game) with its first save.
//   - autosave: a Journal (Ports.h) whose GameChanged calls Save(life, game);
//     a StoreError there is shown once and the game plays on.
//   - "Go back to…": Months(life) lists the current line; GoBack(life,
//     branch, month, game) loads the picked month and makes the new branch
//     current. Branches(life) and ContinueBranch pick a line left behind.
// Every call that fails throws StoreError and leaves the store as it was.
//
// A load that moves the life to another line reads the snapshot whole and
// checks it before anything changes, then commits the store's change, then
// puts the snapshot into the game. Were the game changed first and the
// commit then failed, the next save would write the month gone back to over
// the latest save of the line left, and one line would hold two timelines.
// Should the game refuse the snapshot after the commit (a listing file that
// cannot be written), the store's change is taken back; should that fail
// too, the store saves nothing more in this run (Stopped), for the same
// reason.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "lives/Snapshot.h"
#include "state/Game.h"

namespace SQLite {
class Database;
}

namespace deedwell {

class Checkpointer;
class PieceTable;
struct LifeRow;

inline constexpr const char* kStoreFileName = "lives.sqlite";
// The layout of the tables; a store of another version is refused.
inline constexpr int kStoreSchemaVersion = 2;

class StoreError : public std::runtime_error {
public:
    enum class Kind {
        Damaged,      // not SQLite, truncated, damaged or of an unknown version: move it aside
        Unavailable,  // locked, read-only, not writable or not a regular file: play without saving
        BadLife,      // one life's rows are damaged or missing; the other lives are usable
    };
    StoreError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}
    Kind kind;
};

// A month as "February 2027", from a month index (see MonthIndex).
std::string MonthText(std::int64_t monthIndex);
// The game's calendar as one number: CurrentYear × 12 + CurrentMonth − 1.
std::int64_t MonthIndex(const Game& game);

struct LifeSummary {
    std::int64_t id = 0;
    std::string name;
    std::int64_t month = 0;  // month index of the latest save
    std::string monthText;   // "February 2027"
    double netWorth = 0;
    std::int64_t lastPlayed = 0;  // seconds since 1970
};

struct MonthEntry {
    std::int64_t branch = 0;  // the branch that holds the month's snapshot
    std::int64_t month = 0;
    std::string monthText;
    double netWorth = 0;
};

struct BranchSummary {
    std::int64_t id = 0;
    std::optional<std::int64_t> parent;  // none for the life's first branch
    std::int64_t fromMonth = 0;          // the month it started from
    std::int64_t headMonth = 0;          // where Continue would pick it up
    double headNetWorth = 0;
    bool current = false;
};

class LifeStore {
public:
    // Opens the store at `file`, creating an empty one when there is none.
    // `busyMilliseconds`: how long a write waits for another program's lock.
    // Throws StoreError (Damaged or Unavailable).
    static LifeStore Open(const std::filesystem::path& file, int busyMilliseconds = 2000);
    // The same, opened for reading only (saving throws Unavailable). A store
    // in a folder that may not be written is still read, unless saves wait
    // in a log beside it.
    static LifeStore OpenReadOnly(const std::filesystem::path& file);

    LifeStore(LifeStore&&) noexcept;
    LifeStore& operator=(LifeStore&&) noexcept;
    ~LifeStore();

    const std::filesystem::path& File() const { return file_; }
    // False for a store opened read-only, or one the process may not write.
    bool Writable() const { return writable_; }

    // A new life, its first branch and `game` as its first save, in one
    // transaction: no kill leaves a life with nothing to continue. Returns
    // its id.
    std::int64_t StartLife(const std::string& name, const Game& game);

    // Autosave: the game as the head of the life's current branch, and as the
    // snapshot of its month when it is the branch's first save in that month.
    void Save(std::int64_t life, const Game& game);

    // The lives most recently played first, at most `count`; a life with
    // no save to continue is not among them.
    std::vector<LifeSummary> RecentLives(int count = 10) const;

    // Loads the head of the life's current branch into the game.
    void Continue(std::int64_t life, Game& game);

    // The months of the life's current line (or of `branch`), oldest first.
    std::vector<MonthEntry> Months(std::int64_t life) const;
    std::vector<MonthEntry> Months(std::int64_t life, std::int64_t branch) const;

    // Every branch of the life, oldest first.
    std::vector<BranchSummary> Branches(std::int64_t life) const;

    // Loads the snapshot of `month` on the line of `branch` into the game and
    // starts a new branch there, which becomes current; returns its id.
    std::int64_t GoBack(std::int64_t life, std::int64_t branch, std::int64_t month, Game& game);

    // Makes `branch` the current one and loads its head into the game.
    void ContinueBranch(std::int64_t life, std::int64_t branch, Game& game);

    // The store's one clock, in seconds since 1970: it stamps when a life
    // was last played and when a branch began. The system's clock unless
    // another is set.
    std::int64_t Now() const;
    void SetClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

    // True once a change of line could neither be finished nor taken back:
    // every save is then refused for the rest of the run.
    bool Stopped() const { return !stopped_.empty(); }

private:
    LifeStore(std::filesystem::path file, std::unique_ptr<SQLite::Database> db, bool writable);
    std::int64_t CurrentBranch(std::int64_t life) const;
    // Throws StoreError when saves are refused (read-only, or Stopped);
    // `refused` ends the read-only message ("the game is not saved.").
    void CheckWritable(const char* refused) const;
    const std::string& Document(const Game& game);
    // Runs `change` as one immediate transaction, once more should another
    // program have let go of a piece it counted on; `doing` names it in the
    // StoreError.
    void Write(const char* doing, const std::function<void()>& change);
    void StoreHead(std::int64_t life, std::int64_t branch, const Game& game,
                   const std::string& document);
    std::vector<std::int64_t> HeadPieces(std::int64_t branch) const;
    // A stored snapshot of `month` (a manifest of pieces or a whole one, as
    // SnapshotBlob gives it: none when too large to read), read and checked,
    // the game untouched. Throws StoreError (BadLife) naming the month.
    Snapshot ReadLife(std::int64_t life, std::int64_t month,
                      const std::optional<std::string>& blob) const;
    // Loading a life never ends the program: called in a catch-all, it
    // turns whatever a load threw into a refusal of that life (a StoreError
    // goes on as it is).
    [[noreturn]] static void RefuseLife(std::int64_t life);
    // Puts a snapshot read by ReadLife into the game after the store's
    // change was committed. When the game refuses it, `undo` takes the
    // change back in a transaction of its own; when that fails too, the
    // store stops.
    void ApplyOrUndo(std::int64_t life, const Snapshot& snapshot, Game& game,
                     const std::function<void()>& undo);
    bool Undo(const std::function<void()>& undo);
    // Takes back going back: the new branch, its month and its pieces'
    // counts go, and the life's row is `before` again.
    void DropBranch(std::int64_t life, std::int64_t branch, const std::vector<std::int64_t>& pieces,
                    const LifeRow& before);

    std::filesystem::path file_;
    std::unique_ptr<SQLite::Database> db_;
    bool writable_ = true;
    SnapshotCache written_;  // what the last save wrote
    std::unique_ptr<PieceTable> pieces_;
    std::function<std::int64_t()> clock_;
    std::string stopped_;  // why saves are refused after a failed undo; empty while they are not
    std::unique_ptr<Checkpointer> checkpointer_;  // goes before the database
};

// Renames a refused store to "<file>.bad-YYYYMMDD-HHMMSS" (with "-2", "-3",
// ... when that name is taken), never deleting or writing over anything;
// the journal beside it, if any, moves along. Returns the new name; throws
// StoreError (Unavailable) when the file cannot be renamed.
std::filesystem::path MoveAside(const std::filesystem::path& file);

// A whole snapshot document packed with zlib, as the store's first version
// kept them, and back. Unpack throws SnapshotError for a blob that is not one.
std::string PackSnapshot(const std::string& json);
std::string UnpackSnapshot(const std::string& blob);

}  // namespace deedwell
