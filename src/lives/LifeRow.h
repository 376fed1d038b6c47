#pragma once
// A life's row in the lives table: the line it is on, and where that line
// stands and when the life was last played, so the list of lives never has
// to open a snapshot. Every step that moves a life (its first save, a save,
// going back, taking up a line, and putting one of those back) writes the
// whole row here, stamped by the store's one clock (LifeStore::Now), and the
// list and the store read it here.
// For the store (LifeStore.cpp, LifeBranches.cpp) only; a write runs inside
// the caller's transaction.

#include <cstdint>
#include <optional>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace deedwell {

struct LifeRow {
    std::int64_t branch = 0;      // the current branch: where Continue picks the life up
    std::int64_t month = 0;       // the month index of that branch's latest save
    double netWorth = 0;          // and its net worth
    std::int64_t lastPlayed = 0;  // seconds since 1970
};

// The row's columns, for a query on the lives table to select in this order.
inline constexpr const char* kLifeRowColumns =
    "lives.branch, lives.month, lives.net_worth, lives.last_played";

// The row from `query`'s columns from `first` on; none when a value is not
// of its kind (a damaged row, or a life from before its first save).
std::optional<LifeRow> LifeRowAt(const SQLite::Statement& query, int first);

// The row of `life`. Throws StoreError (BadLife) when there is no such life
// or its row is damaged.
LifeRow ReadLifeRow(SQLite::Database& db, std::int64_t life);

void WriteLifeRow(SQLite::Database& db, std::int64_t life, const LifeRow& row);

}  // namespace deedwell
