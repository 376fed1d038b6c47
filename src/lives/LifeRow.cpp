/*
 * Reads and writes a life's current position in the lives table: its branch, month, net worth and
 * last-played time. ReadLifeRow selects kLifeRowColumns and hands the row to LifeRowAt to decode,
 * and WriteLifeRow puts the same four values back by the life's id.
 */
#include "lives/LifeRow.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>

#include "lives/Lives.h"

namespace deedwell {

std::optional<LifeRow> LifeRowAt(const SQLite::Statement& query, int first) {
    const SQLite::Column branch = query.getColumn(first);
    const SQLite::Column month = query.getColumn(first + 1);
    const SQLite::Column worth = query.getColumn(first + 2);
    const SQLite::Column played = query.getColumn(first + 3);
    // Branch, month and last-played must be stored as integers, while worth need only be non-null,
    // so a cleared or mistyped row reads as having no position.
    if (!branch.isInteger() || !month.isInteger() || worth.isNull() || !played.isInteger()) {
        return std::nullopt;
    }
    return LifeRow{branch.getInt64(), month.getInt64(), worth.getDouble(), played.getInt64()};
}

LifeRow ReadLifeRow(SQLite::Database& db, std::int64_t life) {
    SQLite::Statement query(db,
                            std::string("SELECT ") + kLifeRowColumns + " FROM lives WHERE id = ?");
    query.bind(1, life);
    const std::string name = "Saved life " + std::to_string(life) + ": ";
    if (!query.executeStep()) {
        throw StoreError(StoreError::Kind::BadLife, name + "there is no such life.");
    }
    const std::optional<LifeRow> row = LifeRowAt(query, 0);
    // A life that exists but has no complete position counts as damage, not absence, so it gets
    // its own message.
    if (!row) throw StoreError(StoreError::Kind::BadLife, name + "it has no current branch.");
    return *row;
}

void WriteLifeRow(SQLite::Database& db, std::int64_t life, const LifeRow& row) {
    SQLite::Statement write(db,
                            "UPDATE lives SET branch = ?, month = ?, net_worth = ?, "
                            "last_played = ? WHERE id = ?");
    write.bind(1, row.branch);
    write.bind(2, row.month);
    write.bind(3, row.netWorth);
    write.bind(4, row.lastPlayed);
    write.bind(5, life);
    // Nothing checks that a row matched: an unknown life id updates nothing and raises nothing.
    write.exec();
}

}  // namespace deedwell
