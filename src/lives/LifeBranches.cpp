// The lines of a life: its months, its branches, going back to a month, and
// moving a refused store aside.

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>

#include "lives/LifeRow.h"
#include "lives/Lives.h"
#include "lives/PieceTable.h"
#include "lives/Pieces.h"

namespace deedwell {

namespace {

using Kind = StoreError::Kind;

// Each piece of damage found in a life's branches is reported through this as a BadLife StoreError
// named by the life's id, e.g. "Saved life 7: its branches loop."
[[noreturn]] void BadLife(std::int64_t life, const std::string& what) {
    throw StoreError(Kind::BadLife, "Saved life " + std::to_string(life) + ": " + what);
}

// Turns an SQLite failure into an Unavailable StoreError that names only the store's file name,
// SQLite's message and the step that failed.
[[noreturn]] void Unavailable(const std::filesystem::path& file, const SQLite::Exception& e,
                              const char* doing) {
    throw StoreError(Kind::Unavailable,
                     file.filename().string() + ": " + e.what() + "; " + doing + " was not possible.");
}

// One branch on a line, with the cap that applies to its months.
struct LineStep {
    std::int64_t branch;
    std::int64_t below;  // this branch's months count only below this month
};

// The branches a line passes through, from `branch` up to the life's first,
// each with the month below which it counts.
std::vector<LineStep> Line(SQLite::Database& db, std::int64_t life, std::int64_t branch) {
    std::vector<LineStep> line;
    std::optional<std::int64_t> at = branch;
    // The starting branch counts in full, and each parent counts only below the month its child
    // branched from. Example: branch 3, branched from branch 1 at month 12, gives [{3, max}, {1,
    // 12}].
    std::int64_t below = std::numeric_limits<std::int64_t>::max();
    SQLite::Statement query(db, "SELECT parent, from_month FROM branches WHERE id = ? AND life = ?");
    while (at) {
        // A parent chain longer than the table is a loop: damage.
        if (line.size() > 100000) BadLife(life, "its branches loop.");
        query.reset();
        query.bind(1, *at);
        query.bind(2, life);
        // A missing row, or a row belonging to another life, stops the walk as damage rather than
        // ending the line early.
        if (!query.executeStep()) BadLife(life, "it has no branch " + std::to_string(*at) + ".");
        line.push_back({*at, below});
        below = query.getColumn(1).getInt64();
        // A null parent marks the life's first branch and ends the loop.
        at = query.getColumn(0).isNull() ? std::nullopt
                                         : std::optional<std::int64_t>(query.getColumn(0).getInt64());
    }
    return line;
}

// Local time as YYYYMMDD-HHMMSS, used to name a refused store's copy; the 32-byte buffer holds its
// 15 characters and the terminator.
std::string Stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames without ever replacing: a hard link fails when the name is taken.
bool RenameNew(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (std::filesystem::exists(to, ec)) return false;
    std::filesystem::create_hard_link(from, to, ec);
    // The link now holds the file under the new name, so the old name is removed; a failure to
    // remove it is not reported.
    if (!ec) {
        std::filesystem::remove(from, ec);
        return true;
    }
    // A file system without hard links.
    if (std::filesystem::exists(to)) return false;
    // Reached only when linking failed. The existence check above comes first because a rename
    // would replace a file already at `to`.
    std::filesystem::rename(from, to, ec);
    return !ec;
}

}  // namespace

// The months of the life's current branch; the two-argument overload does the work.
std::vector<MonthEntry> LifeStore::Months(std::int64_t life) const {
    try {
        return Months(life, CurrentBranch(life));
    } catch (const SQLite::Exception& e) {
        Unavailable(file_, e, "listing the months");
    }
}

// With branch 3 branched from branch 1 at month 12, branch 1 gives its months below 12, and branch
// 3 then gives all of its own.
std::vector<MonthEntry> LifeStore::Months(std::int64_t life, std::int64_t branch) const {
    std::vector<MonthEntry> months;
    try {
        const std::vector<LineStep> line = Line(*db_, life, branch);
        SQLite::Statement query(*db_,
                                "SELECT month, net_worth FROM months WHERE branch = ? AND month < ? "
                                "ORDER BY month");
        // From the life's first branch down to `branch`, so months come in order.
        for (auto step = line.rbegin(); step != line.rend(); ++step) {
            query.reset();
            query.bind(1, step->branch);
            // Months at or above a child's from_month belong to the child, so the parent's months
            // are cut there.
            query.bind(2, step->below);
            while (query.executeStep()) {
                MonthEntry entry;
                entry.branch = step->branch;
                entry.month = query.getColumn(0).getInt64();
                entry.monthText = MonthText(entry.month);
                entry.netWorth = query.getColumn(1).getDouble();
                months.push_back(std::move(entry));
            }
        }
    } catch (const SQLite::Exception& e) {
        Unavailable(file_, e, "listing the months");
    }
    return months;
}

// Only branches that have a head are listed, in id order; current marks the one the lives row
// points to now.
std::vector<BranchSummary> LifeStore::Branches(std::int64_t life) const {
    std::vector<BranchSummary> branches;
    try {
        const std::int64_t current = CurrentBranch(life);
        SQLite::Statement query(*db_,
                                "SELECT id, parent, from_month, head_month, head_net_worth "
                                "FROM branches WHERE life = ? AND head IS NOT NULL ORDER BY id");
        query.bind(1, life);
        while (query.executeStep()) {
            BranchSummary branch;
            branch.id = query.getColumn(0).getInt64();
            if (!query.getColumn(1).isNull()) branch.parent = query.getColumn(1).getInt64();
            branch.fromMonth = query.getColumn(2).getInt64();
            branch.headMonth = query.getColumn(3).getInt64();
            branch.headNetWorth = query.getColumn(4).getDouble();
            branch.current = branch.id == current;
            branches.push_back(branch);
        }
    } catch (const SQLite::Exception& e) {
        Unavailable(file_, e, "listing the branches");
    }
    return branches;
}

// Writes a new branch under `branch` that starts at `month` with that month's snapshot, makes it
// current and loads it into the game; returns the new branch's id.
std::int64_t LifeStore::GoBack(std::int64_t life, std::int64_t branch, std::int64_t month,
                               Game& game) {
    // Checked before anything is read, so a store that cannot be written refuses at once.
    CheckWritable("going back is not possible.");
    try {
        // Starts empty and stays empty when no branch of the line holds the month below its cap;
        // that case is refused as damage.
        std::optional<std::string> found = std::string();
        double worth = 0;
        SQLite::Statement find(*db_, "SELECT " + SnapshotColumns("snapshot") +
                                         ", net_worth FROM months "
                                         "WHERE branch = ? AND month = ? AND month < ?");
        // Walks from `branch` upward; the first branch holding the month within its cap supplies
        // the snapshot and its net worth.
        for (const LineStep& step : Line(*db_, life, branch)) {
            find.reset();
            find.bind(1, step.branch);
            find.bind(2, month);
            find.bind(3, step.below);
            if (!find.executeStep()) continue;
            found = SnapshotBlob(find, 0);
            worth = find.getColumn(2).getDouble();
            break;
        }
        find.reset();
        if (found && found->empty()) {
            BadLife(life, "it has no snapshot of " + MonthText(month) + ".");
        }

        // Read and checked whole before the store changes; the game takes it
        // only once the new branch is committed.
        const Snapshot snapshot = ReadLife(life, month, found);
        const std::string& blob = *found;
        const auto manifest = ReadManifest(blob);
        // A blob without a manifest refers to no pieces, so there is nothing to count.
        const std::vector<std::int64_t> pieces =
            manifest ? manifest->pieces : std::vector<std::int64_t>{};
        // Kept so that an undo can restore the life's earlier position exactly.
        const LifeRow before = ReadLifeRow(*db_, life);
        std::int64_t created = 0;
        Write("going back", [&] {
            const std::int64_t now = Now();
            SQLite::Statement add(*db_,
                                  "INSERT INTO branches(life, parent, from_month, created, "
                                  "head_month, head_net_worth, head) VALUES(?, ?, ?, ?, ?, ?, ?)");
            add.bind(1, life);
            add.bind(2, branch);
            // from_month is the month gone back to, so on the new branch's line the parent's
            // months count only below it.
            add.bind(3, month);
            add.bind(4, now);
            add.bind(5, month);
            add.bind(6, worth);
            add.bindNoCopy(7, blob.data(), static_cast<int>(blob.size()));
            add.exec();
            created = db_->getLastInsertRowid();
            SQLite::Statement first(*db_,
                                    "INSERT INTO months(branch, month, net_worth, snapshot) "
                                    "VALUES(?, ?, ?, ?)");
            first.bind(1, created);
            first.bind(2, month);
            first.bind(3, worth);
            first.bindNoCopy(4, blob.data(), static_cast<int>(blob.size()));
            first.exec();
            // The new branch's head and first month hold the month's pieces too.
            pieces_->Count(*db_, pieces, 2, {});
            // The new branch becomes current at the month gone back to, with that month's worth
            // and the time of writing as last played.
            WriteLifeRow(*db_, life, {created, month, worth, now});
        });
        // If the game cannot take the snapshot, the committed branch is dropped again and the
        // store is left as it was.
        ApplyOrUndo(life, snapshot, game, [&] { DropBranch(life, created, pieces, before); });
        return created;
    } catch (const SQLite::Exception& e) {
        Unavailable(file_, e, "going back");
    } catch (...) {
        RefuseLife(life);
    }
}

// Undoes GoBack's write: removes the branch's months and its row, drops the two references per
// piece that GoBack added, and restores the earlier life row.
void LifeStore::DropBranch(std::int64_t life, std::int64_t branch,
                           const std::vector<std::int64_t>& pieces, const LifeRow& before) {
    for (const char* sql :
         {"DELETE FROM months WHERE branch = ?", "DELETE FROM branches WHERE id = ?"}) {
        SQLite::Statement drop(*db_, sql);
        drop.bind(1, branch);
        drop.exec();
    }
    // Each piece is listed twice to match the two references, for the head and the first month,
    // counted when the branch was written.
    std::vector<std::int64_t> twice = pieces;
    twice.insert(twice.end(), pieces.begin(), pieces.end());
    pieces_->Count(*db_, {}, 0, twice);
    WriteLifeRow(*db_, life, before);
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
    const std::string base = file.string() + ".bad-" + Stamp();
    // Up to 999 names are tried: first the stamped name, then the same name with -2, -3 and so on
    // while each one is taken.
    for (int n = 1; n < 1000; ++n) {
        const std::filesystem::path target = n == 1 ? base : base + "-" + std::to_string(n);
        if (!RenameNew(file, target)) {
            std::error_code ec;
            // The file is gone rather than blocked by a taken name, so there is nothing left to
            // move and the loop ends in the error below.
            if (!std::filesystem::exists(file, ec)) break;
            continue;
        }
        // A journal left by a kill belongs to the old file: left here it
        // would be played back into the new store.
        for (const char* side : {"-journal", "-wal", "-shm"}) {
            const std::filesystem::path from = file.string() + side;
            std::error_code ec;
            // Each side file follows the store under the same new name plus its own suffix; a
            // failure to move one is not reported.
            if (std::filesystem::exists(from, ec)) RenameNew(from, target.string() + side);
        }
        return target;
    }
    // Reached when every name was taken or the store itself vanished before it could be moved.
    throw StoreError(Kind::Unavailable, file.filename().string() + " could not be moved aside.");
}

}  // namespace deedwell
