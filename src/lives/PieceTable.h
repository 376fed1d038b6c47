#pragma once
// The store's pieces of snapshots (Pieces.h), each kept once, packed, with
// the number of snapshots that use it: the heads of branches and the months.
// A piece no snapshot uses any more goes in the same transaction as the
// snapshot that let go of it, so the file holds no piece nobody needs.
// For the store (LifeStore.cpp) only; every call runs inside its transaction.

#include <cstdint>
#include <memory>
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
struct ZSTD_CCtx_s;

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

    // The ids of the document's pieces, in order, storing those the store
    // does not have yet (unused until counted).
    std::vector<std::int64_t> Put(SQLite::Database& db, std::string_view document);

    // A snapshot made of `pieces` is now held `times` more times (a head
    // and maybe a month), and one made of `dropped` is no longer held (the
    // head it replaced). Throws Vanished when one of `pieces` is gone.
    void Count(SQLite::Database& db, const std::vector<std::int64_t>& pieces, int times,
               const std::vector<std::int64_t>& dropped);

    // The document made of these pieces. Throws SnapshotError when one is
    // missing or damaged.
    static std::string Assemble(const SQLite::Database& db, const std::vector<std::int64_t>& pieces);

    void Forget() { known_.clear(); }

    PieceTable();
    ~PieceTable();
    PieceTable(const PieceTable&) = delete;
    PieceTable& operator=(const PieceTable&) = delete;

    // A piece's text packed for the store, and back (SnapshotError for a
    // blob that is not one, or holds more than a piece may).
    std::string Pack(std::string_view piece);
    static std::string Unpack(std::string_view blob);

  private:
    std::int64_t Add(SQLite::Database& db, const std::string& key, std::string_view piece);
    SQLite::Statement& Prepared(SQLite::Database& db, int which);
    void Drop(SQLite::Database& db, std::int64_t id);

    // The last document's pieces: the next one is cut only where it differs.
    DocumentPieces cuts_;
    // Hash -> id of the pieces known to be stored, so an unchanged piece
    // costs no query.
    std::unordered_map<std::string, std::int64_t> known_;
    // Kept from piece to piece: setting one up costs more than packing a
    // small piece.
    struct FreeContext {
        void operator()(ZSTD_CCtx_s* context) const;
    };
    std::unique_ptr<ZSTD_CCtx_s, FreeContext> packer_;
    // The statements a save runs for each new piece, prepared once (they
    // are on the store's database: this table goes before it).
    std::unique_ptr<SQLite::Statement> statements_[3];
};

}  // namespace deedwell
