#pragma once
// The store's pieces of snapshots (Pieces.h), each kept once, packed, with
// the number of snapshots that use it: the heads of branches and the months.
// A piece no snapshot uses any more goes in the same transaction as the
// snapshot that let go of it, so the file holds no piece nobody needs.
// For the store (LifeStore.cpp) only; every call runs inside its transaction.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lives/Pieces.h"

namespace SQLite {
class Database;
class Statement;
}

namespace deedwell {

inline constexpr const char* kPieceSchema = R"(
CREATE TABLE pieces(
  id INTEGER PRIMARY KEY,
  hash BLOB NOT NULL UNIQUE,    -- of the piece's text
  uses INTEGER NOT NULL);       -- the heads and months whose snapshots hold it
CREATE TABLE piece_texts(
  id INTEGER PRIMARY KEY REFERENCES pieces(id),
  text BLOB NOT NULL);          -- packed with zstd
)";

class PieceTable {
  public:
    // A piece this table remembered as stored is gone (another program
    // running the same store let go of it): forget what is remembered and
    // save again.
    struct Vanished : std::runtime_error {
        Vanished() : std::runtime_error("a piece of a snapshot vanished") {}
    };

    // The document's manifest, storing the pieces the store does not have
    // yet (unused until counted). Throws SnapshotError for a document larger
    // than kLargestDocument: no life could read it back.
    Manifest Put(SQLite::Database& db, std::string_view document);

    // A snapshot made of `pieces` is now held `times` more times (a head
    // and maybe a month), and one made of `dropped` is no longer held (the
    // head it replaced). Throws Vanished when one of `pieces` is gone.
    void Count(SQLite::Database& db, const std::vector<std::int64_t>& pieces, int times,
               const std::vector<std::int64_t>& dropped);

    // The document of the manifest, each piece checked against its name
    // and the whole against the document's. Throws SnapshotError when a
    // piece is missing, damaged or not the one named, or the pieces come to
    // more than kLargestDocument (refused before reading further).
    static std::string Assemble(const SQLite::Database& db, const Manifest& manifest);

    void Forget() { known_.clear(); }

    PieceTable();
    ~PieceTable();
    PieceTable(const PieceTable&) = delete;
    PieceTable& operator=(const PieceTable&) = delete;

  private:
    std::int64_t Add(SQLite::Database& db, const std::string& key, std::string_view piece);
    SQLite::Statement& Prepared(SQLite::Database& db, int which);
    void Drop(SQLite::Database& db, std::int64_t id);

    // The last document's pieces: the next one is cut only where it differs.
    DocumentPieces cuts_;
    // Hash -> id of the pieces known to be stored, so an unchanged piece
    // costs no query. Only as long as no other connection commits: another
    // program that drops a piece frees its id, and SQLite gives a freed
    // highest id to the next piece added, so a remembered id could name
    // another text. The store's data_version tells when to forget.
    void ForgetIfChangedElsewhere(SQLite::Database& db);
    std::unordered_map<std::string, std::int64_t> known_;
    std::int64_t seenVersion_ = -1;
    PiecePacker packer_;
    // The statements a save runs for each new piece, prepared once (they
    // are on the store's database: this table goes before it).
    std::unique_ptr<SQLite::Statement> statements_[4];
};

// A snapshot blob in a query, selected as SnapshotColumns("head") gives it:
// the blob when it is no larger than any the store writes, else NULL, then
// its length. SQLite reads a blob selected whole, however large; one picked
// out by its length is never read, so a crafted row costs nothing.
std::string SnapshotColumns(const char* column);
// The blob so selected, from column `at` of the row: "" when there is none,
// nothing when it was too large to read.
std::optional<std::string> SnapshotBlob(const SQLite::Statement& row, int at);

}  // namespace deedwell
