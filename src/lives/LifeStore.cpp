/*
 * Keeps every saved life in one SQLite file and turns every SQLite failure into a StoreError whose
 * kind tells the windows what to do. Open and OpenReadOnly refuse strange files, check the file's
 * integrity, identity and version, and create or upgrade the schema before setting anything.
 * StartLife and Save serialize the game first through Document, then run StoreHead inside Write's
 * immediate transaction; that one step stores the pieces, sets the branch head, keeps the month's
 * first snapshot, adjusts piece counts and rewrites the life's row. Loading reads and checks a
 * snapshot before the store changes, commits any change of line, and only then applies the
 * snapshot to the game. If the game refuses it, the change is undone, and a failed undo fills
 * stopped_, which CheckWritable then turns into a refusal of every later save.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <new>
#include <system_error>

#include "lives/Checkpointer.h"
#include "lives/LifeRow.h"
#include "lives/Lives.h"
#include "lives/PieceTable.h"
#include "lives/Pieces.h"
#include "lives/StoreFiles.h"
#include "simulation/Calendar.h"
#include "simulation/Wealth.h"

namespace deedwell {

namespace {

using Kind = StoreError::Kind;

// "DWLV" in the file header, so a stranger's SQLite file is told apart.
constexpr int kApplicationId = 0x44574C56;

// The months key (branch, month) is what lets StoreHead's INSERT OR IGNORE keep only a month's
// first save. lives.branch may be NULL because StartLife inserts the life before its branch
// exists, and its first StoreHead then sets it.
constexpr const char* kSchema = R"(
CREATE TABLE lives(
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  created INTEGER NOT NULL,
  last_played INTEGER NOT NULL,
  branch INTEGER,               -- the current branch
  month INTEGER NOT NULL,       -- the latest save's month and net worth, for the list
  net_worth REAL NOT NULL);
CREATE TABLE branches(
  id INTEGER PRIMARY KEY,
  life INTEGER NOT NULL REFERENCES lives(id),
  parent INTEGER REFERENCES branches(id),
  from_month INTEGER NOT NULL,  -- the parent's months before it belong to this line
  created INTEGER NOT NULL,
  head_month INTEGER,
  head_net_worth REAL,
  head BLOB);                   -- the latest save (a manifest): where Continue picks up
CREATE TABLE months(
  branch INTEGER NOT NULL REFERENCES branches(id),
  month INTEGER NOT NULL,
  net_worth REAL NOT NULL,
  snapshot BLOB NOT NULL,       -- the life as the month began (a manifest)
  PRIMARY KEY(branch, month));
CREATE INDEX branches_of_life ON branches(life);
)";

// Whole seconds from the system clock; Now uses this only when no clock has been set.
std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Only the file name goes into messages, never the folder it lies in.
std::string Named(const std::filesystem::path& file) { return file.filename().string(); }

// What an SQLite failure means for the player.
[[noreturn]] void Rethrow(const SQLite::Exception& e, const std::filesystem::path& file,
                          const char* doing) {
    const std::string name = Named(file);
    // Only a not-a-database or corrupt file is Damaged, the kind the windows answer by moving the
    // file aside. Every other code, known or not, is Unavailable, so an unexpected error never
    // gets a usable store renamed.
    switch (e.getErrorCode()) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            throw StoreError(Kind::Unavailable,
                             name + " is in use by another program (locked); " + doing +
                                 " was not possible.");
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_FULL:
        case SQLITE_IOERR:
            throw StoreError(Kind::Unavailable, name + " cannot be written (" + e.what() + "); " +
                                                    doing + " was not possible.");
        case SQLITE_NOTADB:
            throw StoreError(Kind::Damaged, name + " is not a store of saved lives.");
        case SQLITE_CORRUPT:
            throw StoreError(Kind::Damaged, name + " is damaged (" + std::string(e.what()) + ").");
        default:
            throw StoreError(Kind::Unavailable, name + ": " + e.what() + "; " + doing +
                                                    " was not possible.");
    }
}

// SQLite's quick check stops at this many problems.
constexpr std::size_t kMostProblems = 100;

// What SQLite's quick check finds wrong, one problem a line; none for a
// whole store. Its lines naming the database checked are not problems.
std::vector<std::string> CheckProblems(SQLite::Database& db) {
    // quick_check gives one row "ok" for a whole store; otherwise each row may hold several
    // problems separated by newlines.
    std::vector<std::string> problems;
    SQLite::Statement check(db, "PRAGMA quick_check(" + std::to_string(kMostProblems) + ")");
    while (check.executeStep()) {
        const std::string rows = check.getColumn(0).getString();
        if (rows == "ok") continue;
        std::size_t start = 0;
        // Using <= also looks at the text after the last newline. For example, "a\nb" gives "a"
        // (0..1), then "b" (2..3), then start 4 ends the loop. An empty segment is skipped.
        while (start <= rows.size()) {
            std::size_t end = rows.find('\n', start);
            if (end == std::string::npos) end = rows.size();
            const std::string line = rows.substr(start, end - start);
            if (!line.empty() && line.rfind("*** in database", 0) != 0) problems.push_back(line);
            start = end + 1;
        }
    }
    return problems;
}

// A missing or empty file becomes a new store; anything else must be ours,
// whole, and of our schema version.
void CheckOrCreate(SQLite::Database& db, const std::filesystem::path& file, bool writable) {
    const std::string name = Named(file);
    const std::vector<std::string> problems = CheckProblems(db);
    if (!problems.empty()) {
        throw StoreError(Kind::Damaged,
                         DamageText(name, problems, problems.size() >= kMostProblems));
    }
    const int application = db.execAndGet("PRAGMA application_id").getInt();
    const int version = db.execAndGet("PRAGMA user_version").getInt();
    const int tables = db.execAndGet("SELECT count(*) FROM sqlite_master").getInt();
    // A file is new only when all three are zero, as with an empty or just-created file. Another
    // program's SQLite file with tables still has application id 0, so it falls through and is
    // refused below.
    if (application == 0 && version == 0 && tables == 0) {
        if (!writable) throw StoreError(Kind::Unavailable, name + " is empty and read-only.");
        SQLite::Transaction create(db);
        db.exec(kSchema);
        db.exec(kPieceSchema);
        db.exec("PRAGMA application_id = " + std::to_string(kApplicationId));
        db.exec("PRAGMA user_version = " + std::to_string(kStoreSchemaVersion));
        create.commit();
        return;
    }
    if (application != kApplicationId) {
        throw StoreError(Kind::Damaged, name + " is an SQLite file, but not a store of saved lives.");
    }
    // Version 0 with tables is refused here too, as is any version above kStoreSchemaVersion.
    if (version < 1 || version > kStoreSchemaVersion) {
        throw StoreError(Kind::Damaged, name + " is of version " + std::to_string(version) +
                                            ", unknown to this game (it reads versions 1 to " +
                                            std::to_string(kStoreSchemaVersion) + ").");
    }
    // The first version kept every snapshot whole; its snapshots still read
    // as they are, and the saves from now on are kept in pieces.
    if (version == 1 && writable) {
        // Adds the piece tables and raises the version in one transaction. Opened read-only, a
        // version-1 store is left as it is and read through its whole snapshots.
        SQLite::Transaction upgrade(db);
        db.exec(kPieceSchema);
        db.exec("PRAGMA user_version = " + std::to_string(kStoreSchemaVersion));
        upgrade.commit();
    }
}

// A column that is not a blob, NULL included, gives an empty string.
std::string Blob(const SQLite::Column& column) {
    if (!column.isBlob()) return {};
    return std::string(static_cast<const char*>(column.getBlob()),
                       static_cast<std::size_t>(column.getBytes()));
}

[[noreturn]] void BadLife(std::int64_t life, const std::string& what) {
    throw StoreError(Kind::BadLife, "Saved life " + std::to_string(life) + ": " + what);
}

}  // namespace

// For example, CurrentYear 2027 and CurrentMonth 2 give 2027 × 12 + 1 = 24325.
std::int64_t MonthIndex(const Game& game) {
    return static_cast<std::int64_t>(game.state.CurrentYear) * 12 +
           static_cast<std::int64_t>(game.state.CurrentMonth) - 1;
}

std::string MonthText(std::int64_t monthIndex) {
    // The double modulo keeps the month in 0..11 even for a negative index. For example, 24325
    // gives month 1 and year 2027, while −1 gives month 11 and year −1.
    const std::int64_t month = ((monthIndex % 12) + 12) % 12;
    const std::int64_t year = (monthIndex - month) / 12;
    return MonthName(static_cast<double>(month + 1)) + " " + std::to_string(year);
}

// A fresh piece table; the checkpointer stays empty unless Open starts one.
LifeStore::LifeStore(std::filesystem::path file, std::unique_ptr<SQLite::Database> db,
                     bool writable)
    : file_(std::move(file)),
      db_(std::move(db)),
      writable_(writable),
      pieces_(std::make_unique<PieceTable>()) {}
LifeStore::LifeStore(LifeStore&&) noexcept = default;
LifeStore& LifeStore::operator=(LifeStore&& other) noexcept {
    // The checkpointer watches the database, and the piece table's
    // statements are on it: they go first.
    checkpointer_ = std::move(other.checkpointer_);
    pieces_ = std::move(other.pieces_);
    db_ = std::move(other.db_);
    file_ = std::move(other.file_);
    writable_ = other.writable_;
    written_ = std::move(other.written_);
    clock_ = std::move(other.clock_);
    stopped_ = std::move(other.stopped_);
    return *this;
}
LifeStore::~LifeStore() = default;

LifeStore LifeStore::Open(const std::filesystem::path& file, int busyMilliseconds) {
    // Runs before SQLite touches the path, so a pipe, folder or link is never opened.
    RefuseStrangeFiles(file);
    try {
        auto db = std::make_unique<SQLite::Database>(
            InRealFolder(file).string(),
            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOFOLLOW, busyMilliseconds);
        // A file the process may not write opens read-only without a word.
        const bool writable = sqlite3_db_readonly(db->getHandle(), "main") == 0;
        // Checked before anything is set: a refused file is left byte for byte.
        CheckOrCreate(*db, file, writable);
        // These settings come only after CheckOrCreate accepted the file, and only a writable
        // store is switched to the write-ahead log.
        if (writable) {
            db->exec("PRAGMA journal_mode = WAL");
            db->exec("PRAGMA synchronous = NORMAL");
        }
        // Foreign keys are a per-connection setting, so they are set on every open, writable or
        // not.
        db->exec("PRAGMA foreign_keys = ON");
        LifeStore store(file, std::move(db), writable);
        // Saves flush nothing; the log reaches the disk from another thread.
        if (writable) store.checkpointer_ = Checkpointer::Start(store.db_->getHandle(), file);
        return store;
    } catch (const SQLite::Exception& e) {
        Rethrow(e, file, "opening the saved lives");
    }
}

// Tries a normal read-only open first; only a CANTOPEN or READONLY failure with no saves waiting
// in a log beside the file falls back to reading the file alone.
LifeStore LifeStore::OpenReadOnly(const std::filesystem::path& file) {
    RefuseStrangeFiles(file);
    try {
        auto db = std::make_unique<SQLite::Database>(InRealFolder(file).string(),
                                                     SQLite::OPEN_READONLY | SQLite::OPEN_NOFOLLOW);
        CheckOrCreate(*db, file, false);
        return LifeStore(file, std::move(db), false);
    } catch (const SQLite::Exception& e) {
        // In a folder that may not be written SQLite cannot make the index
        // of its log (-shm) beside the store. With no saves waiting beside
        // it, the file alone is the store, and it is read as it lies.
        const int code = e.getErrorCode();
        if ((code != SQLITE_CANTOPEN && code != SQLITE_READONLY) || SavesWaitBeside(file))
            Rethrow(e, file, "opening the saved lives");
    }
    try {
        // The immutable open reads only the main file, which is why the fallback is refused while
        // a log beside it still holds saves.
        auto db = std::make_unique<SQLite::Database>(
            ImmutableUri(file), SQLite::OPEN_READONLY | SQLite::OPEN_URI | SQLite::OPEN_NOFOLLOW);
        CheckOrCreate(*db, file, false);
        return LifeStore(file, std::move(db), false);
    } catch (const SQLite::Exception& e) {
        Rethrow(e, file, "opening the saved lives");
    }
}

// A set clock replaces the system clock for every stamp the store writes.
std::int64_t LifeStore::Now() const {
    return clock_ ? clock_() : SystemSeconds();
}

// The read-only message wins over the stopped message, which is thrown as stopped_ holds it.
void LifeStore::CheckWritable(const char* refused) const {
    if (!writable_) throw StoreError(Kind::Unavailable, Named(file_) + " is read-only; " + refused);
    if (!stopped_.empty()) throw StoreError(Kind::Unavailable, stopped_);
}

// Serializes into written_, the cache of the last save, and hands back a reference held there. A
// SnapshotError becomes BadLife before any transaction starts.
const std::string& LifeStore::Document(const Game& game) {
    try {
        return WriteSnapshot(game, written_);
    } catch (const SnapshotError& e) {
        throw StoreError(Kind::BadLife, std::string("The game cannot be saved: ") + e.what());
    }
}

std::int64_t LifeStore::StartLife(const std::string& name, const Game& game) {
    CheckWritable("the life is not saved.");
    // Everything that can fail without the store comes first.
    const std::string& document = Document(game);
    std::int64_t id = 0;
    // If Write retries, this lambda runs again from the start on a rolled-back database, so id is
    // simply overwritten with the new row's id.
    Write("starting a saved life", [&] {
        const std::int64_t now = Now();
        SQLite::Statement life(*db_,
                               "INSERT INTO lives(name, created, last_played, month, net_worth) "
                               "VALUES(?, ?, ?, 0, 0)");
        life.bind(1, name);
        life.bind(2, now);
        life.bind(3, now);
        life.exec();
        id = db_->getLastInsertRowid();
        SQLite::Statement branch(*db_,
                                 "INSERT INTO branches(life, from_month, created) VALUES(?, 0, ?)");
        branch.bind(1, id);
        branch.bind(2, now);
        branch.exec();
        // The last insert here is the branch, so this passes the new branch's id.
        StoreHead(id, db_->getLastInsertRowid(), game, document);
    });
    return id;
}

// Throws BadLife through ReadLifeRow for an unknown life.
std::int64_t LifeStore::CurrentBranch(std::int64_t life) const {
    return ReadLifeRow(*db_, life).branch;
}

void LifeStore::Save(std::int64_t life, const Game& game) {
    CheckWritable("the game is not saved.");
    const std::string& document = Document(game);
    // The current branch is read inside the immediate transaction, so no other writer can change
    // it between reading and writing.
    Write("saving the game", [&] { StoreHead(life, CurrentBranch(life), game, document); });
}

// Only PieceTable::Vanished is retried, once: the first attempt's rollback discards its rows, and
// the second failure becomes Unavailable.
void LifeStore::Write(const char* doing, const std::function<void()>& change) {
    // A write that fails is rolled back whole, the pieces it added with it,
    // so what the piece table remembers of them goes too: their ids may be
    // given to other pieces next time.
    for (int attempt = 1;; ++attempt) {
        try {
            // Immediate: no other program may write between reading the
            // head and counting the pieces.
            SQLite::Transaction transaction(*db_, SQLite::TransactionBehavior::IMMEDIATE);
            change();
            transaction.commit();
            return;
        } catch (const PieceTable::Vanished&) {
            // Forgetting is needed because the rolled-back ids may be handed to other pieces on
            // the next attempt.
            pieces_->Forget();
            if (attempt == 2) {
                throw StoreError(Kind::Unavailable, Named(file_) +
                                                        " is being changed by another program; " +
                                                        doing + " was not possible.");
            }
        } catch (const SQLite::Exception& e) {
            pieces_->Forget();
            Rethrow(e, file_, doing);
        } catch (const SnapshotError& e) {
            pieces_->Forget();
            throw StoreError(Kind::BadLife, std::string("The game cannot be saved: ") + e.what());
        } catch (...) {
            pieces_->Forget();
            throw;
        }
    }
}

// No such branch, or a head that cannot be read as a manifest, gives no pieces, so nothing is
// counted down for it.
std::vector<std::int64_t> LifeStore::HeadPieces(std::int64_t branch) const {
    SQLite::Statement query(*db_, "SELECT head FROM branches WHERE id = ?");
    query.bind(1, branch);
    if (!query.executeStep()) return {};
    // A damaged head is replaced; the pieces it named keep their count.
    try {
        const auto manifest = ReadManifest(Blob(query.getColumn(0)));
        return manifest ? manifest->pieces : std::vector<std::int64_t>{};
    } catch (const SnapshotError&) {
        return {};
    }
}

void LifeStore::StoreHead(std::int64_t life, std::int64_t branch, const Game& game,
                          const std::string& document) {
    const std::int64_t month = MonthIndex(game);
    const double worth = NetWorth(game);
    // Read before the UPDATE below replaces the head; these are the pieces the old head lets go
    // of.
    const std::vector<std::int64_t> dropped = HeadPieces(branch);
    const Manifest stored = pieces_->Put(*db_, document);
    const std::string manifest = WriteManifest(stored);
    SQLite::Statement head(*db_,
                           "UPDATE branches SET head = ?, head_month = ?, head_net_worth = ? "
                           "WHERE id = ?");
    // bindNoCopy needs manifest to outlive both exec calls, which it does, living to the end of
    // this function.
    head.bindNoCopy(1, manifest.data(), static_cast<int>(manifest.size()));
    head.bind(2, month);
    head.bind(3, worth);
    head.bind(4, branch);
    head.exec();
    SQLite::Statement first(*db_,
                            "INSERT OR IGNORE INTO months(branch, month, net_worth, snapshot) "
                            "VALUES(?, ?, ?, ?)");
    first.bind(1, branch);
    first.bind(2, month);
    first.bind(3, worth);
    first.bindNoCopy(4, manifest.data(), static_cast<int>(manifest.size()));
    // exec returns the rows changed: 1 for the first save of this month on this branch, 0 when the
    // ignore kept the existing row.
    const bool monthIsNew = first.exec() == 1;
    // The new pieces gain two references when the manifest is both head and month snapshot, and
    // one when it is only the head. For example, a second save in March adds 1 and drops the old
    // head's pieces.
    pieces_->Count(*db_, stored.pieces, monthIsNew ? 2 : 1, dropped);
    // The life row takes the same branch, month and worth as the head, stamped with the store's
    // clock.
    WriteLifeRow(*db_, life, {branch, month, worth, Now()});
}

std::vector<LifeSummary> LifeStore::RecentLives(int count) const {
    std::vector<LifeSummary> lives;
    try {
        // Only a life whose current line holds a save can be continued.
        SQLite::Statement query(*db_, std::string("SELECT lives.id, lives.name, ") +
                                          kLifeRowColumns +
                                          " FROM lives JOIN branches ON branches.id = lives.branch "
                                          "AND branches.life = lives.id "
                                          "WHERE branches.head IS NOT NULL "
                                          "ORDER BY lives.last_played DESC, lives.id DESC");
        // Rows skipped below do not count toward count; a count of 0 or less returns an empty
        // list.
        while (query.executeStep() && static_cast<int>(lives.size()) < count) {
            // A row whose values are not of their kind is left out, not fatal.
            const std::optional<LifeRow> row = LifeRowAt(query, 2);
            // Column 0 (id), column 1 (name) and the life-row columns from 2 on are checked before
            // any is read, so a damaged row is left out instead of throwing.
            if (!query.getColumn(0).isInteger() || !query.getColumn(1).isText() || !row) continue;
            LifeSummary life;
            life.id = query.getColumn(0).getInt64();
            life.name = query.getColumn(1).getString();
            life.month = row->month;
            life.monthText = MonthText(life.month);
            life.netWorth = row->netWorth;
            life.lastPlayed = row->lastPlayed;
            lives.push_back(std::move(life));
        }
    } catch (const SQLite::Exception& e) {
        Rethrow(e, file_, "listing the saved lives");
    }
    return lives;
}

Snapshot LifeStore::ReadLife(std::int64_t life, std::int64_t month,
                             const std::optional<std::string>& blob) const {
    const std::string refused = "its snapshot of " + MonthText(month) + " cannot be used: ";
    try {
        // SnapshotBlob gives no value for a snapshot too large to read.
        if (!blob) BadLife(life, refused + "it is too large to load.");
        // A manifest of pieces, or a whole snapshot as the first version kept them.
        const auto manifest = ReadManifest(*blob);
        // A manifest is put together from its pieces; anything else is read as a whole
        // first-version snapshot and unpacked.
        return ReadSnapshot(manifest ? PieceTable::Assemble(*db_, *manifest)
                                     : UnpackSnapshot(*blob));
    } catch (const SnapshotError& e) {
        BadLife(life, refused + e.what());
    } catch (const std::bad_alloc&) {
        BadLife(life, refused + "it is too large to load.");
    }
}

void LifeStore::RefuseLife(std::int64_t life) {
    try {
        // Rethrows the exception being handled in order to sort it, so this must run inside a
        // catch handler; with none active, throw; terminates the program.
        throw;
    } catch (const StoreError&) {
        throw;
    } catch (const std::bad_alloc&) {
        BadLife(life, "it is too large to load.");
    } catch (const std::exception& e) {
        BadLife(life, std::string("it cannot be loaded: ") + e.what());
    } catch (...) {
        BadLife(life, "it cannot be loaded.");
    }
}

// If undo succeeds, the refusal is BadLife and the store is as it was; if undo fails, it is
// Unavailable and carries stopped_'s reason.
void LifeStore::ApplyOrUndo(std::int64_t life, const Snapshot& snapshot, Game& game,
                            const std::function<void()>& undo) {
    try {
        ApplySnapshot(game, snapshot);
    } catch (const SnapshotError& e) {
        const std::string why = "Saved life " + std::to_string(life) +
                                ": the game could not take its snapshot (" + e.what() + ").";
        if (Undo(undo)) throw StoreError(Kind::BadLife, why);
        throw StoreError(Kind::Unavailable, why + " " + stopped_);
    } catch (...) {
        Undo(undo);
        throw;
    }
}

bool LifeStore::Undo(const std::function<void()>& undo) {
    // No undo means the store was not changed, so there is nothing to take back.
    if (!undo) return true;
    try {
        SQLite::Transaction transaction(*db_, SQLite::TransactionBehavior::IMMEDIATE);
        undo();
        transaction.commit();
        return true;
    } catch (const std::exception& e) {
        // The store names a line the game is not on: a save now would write
        // this game's months into it.
        pieces_->Forget();
        stopped_ = Named(file_) + " could not be put back as it was (" + e.what() +
                   "), so nothing more is saved until the game starts again.";
        return false;
    }
}

void LifeStore::Continue(std::int64_t life, Game& game) {
    try {
        // A StoreError from CurrentBranch passes through RefuseLife unchanged.
        ContinueBranch(life, CurrentBranch(life), game);
    } catch (const SQLite::Exception& e) {
        Rethrow(e, file_, "continuing the life");
    } catch (...) {
        RefuseLife(life);
    }
}

void LifeStore::ContinueBranch(std::int64_t life, std::int64_t branch, Game& game) {
    try {
        SQLite::Statement query(*db_, "SELECT " + SnapshotColumns("head") +
                                          ", head_month, head_net_worth FROM branches "
                                          "WHERE id = ? AND life = ?");
        query.bind(1, branch);
        query.bind(2, life);
        // Matching life as well as id refuses a branch that belongs to another life.
        if (!query.executeStep()) BadLife(life, "it has no branch " + std::to_string(branch) + ".");
        const std::optional<std::string> blob = SnapshotBlob(query, 0);
        if (blob && blob->empty()) BadLife(life, "nothing was saved on its branch yet.");
        // lastPlayed is left at 0 here and stamped inside the write below.
        LifeRow taken{branch, query.getColumn(2).getInt64(), query.getColumn(3).getDouble(), 0};
        // Ends the read before the store is written.
        query.reset();

        // The snapshot is read and checked before anything changes, so a bad snapshot leaves the
        // store untouched.
        const Snapshot snapshot = ReadLife(life, taken.month, blob);
        const LifeRow before = ReadLifeRow(*db_, life);
        // On the current branch, or in a read-only store, nothing is written, so there is nothing
        // to undo. A read-only store loads the line without making it current.
        if (branch == before.branch || !writable_) {
            ApplyOrUndo(life, snapshot, game, nullptr);
            return;
        }
        // The list of lives shows where Continue now picks the life up.
        CheckWritable("taking up another line is not possible.");
        // Only the life row changes: its branch, head month, worth and stamp.
        Write("taking up the line", [&] {
            taken.lastPlayed = Now();
            WriteLifeRow(*db_, life, taken);
        });
        // The undo writes back the row read before the change, making the old line current again.
        ApplyOrUndo(life, snapshot, game, [&] { WriteLifeRow(*db_, life, before); });
    } catch (const SQLite::Exception& e) {
        Rethrow(e, file_, "continuing the life");
    } catch (...) {
        RefuseLife(life);
    }
}

}  // namespace deedwell
