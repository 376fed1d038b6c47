#include "lives/PieceTable.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <zstd.h>

#include "lives/Lives.h"
#include "lives/Pieces.h"

namespace deedwell {

namespace {

// The most a piece's packed text can take; a larger blob is not read at all.
constexpr std::size_t kLargestPacked = ZSTD_COMPRESSBOUND(kLargestPiece);
// The most a snapshot blob can take: the largest document deflated whole (a
// store of the first version) grows by well under 1/256; a manifest of
// kMostPieces is far smaller.
constexpr std::size_t kLargestSnapshotBlob = kLargestDocument + (kLargestDocument >> 8);

// The view points into SQLite's row and lasts only until the statement steps or resets, which is
// why ReadPacked copies both columns before calling reset.
std::string_view Bytes(const SQLite::Column& column) {
    return {static_cast<const char*>(column.getBlob()),
            static_cast<std::size_t>(column.getBytes())};
}

}  // namespace

PieceTable::PieceTable() = default;
PieceTable::~PieceTable() = default;

Manifest PieceTable::Put(SQLite::Database& db, std::string_view document) {
    if (document.size() > kLargestDocument) {
        throw SnapshotError("the snapshot is larger than a saved life may be (" +
                            std::to_string(kLargestDocument >> 20) + " MiB)");
    }
    // This must run before known_ is consulted, because an id cached before another connection
    // committed may now name a different text.
    ForgetIfChangedElsewhere(db);
    Manifest manifest;
    manifest.documentKey = PieceKey(document);
    // cuts_ keeps the previous document, so pieces unchanged since the last Put come back with
    // their keys without being hashed again.
    const std::vector<DocumentPieces::Piece>& pieces = cuts_.Cut(document);
    manifest.pieces.reserve(pieces.size());
    std::size_t start = 0;
    for (const DocumentPieces::Piece& piece : pieces) {
        // A piece records only its end and starts where the one before ended. For example, ends
        // 1500 and 6200 give the texts [0,1500) and [1500,6200).
        const std::string_view text = document.substr(start, piece.end - start);
        start = piece.end;
        const auto known = known_.find(piece.key);
        manifest.pieces.push_back(known != known_.end() ? known->second : Add(db, piece.key, text));
    }
    return manifest;
}

void PieceTable::ForgetIfChangedElsewhere(SQLite::Database& db) {
    SQLite::Statement& version = Prepared(db, 3);
    // The value -1 stands for no row. Because -1 never counts as a seen version, the cache is then
    // cleared on every call.
    const std::int64_t now = version.executeStep() ? version.getColumn(0).getInt64() : -1;
    version.reset();
    if (now != seenVersion_ || now == -1) known_.clear();
    seenVersion_ = now;
}

// `which` indexes kStatements. Each statement is prepared once into statements_ and handed back
// reset with its bindings cleared.
SQLite::Statement& PieceTable::Prepared(SQLite::Database& db, int which) {
    static constexpr const char* kStatements[] = {
        "SELECT id FROM pieces WHERE hash = ?",
        "INSERT INTO pieces(hash, uses) VALUES(?, 0)",
        "INSERT INTO piece_texts(id, text) VALUES(?, ?)",
        // Changes whenever another connection commits to the store.
        "PRAGMA data_version",
    };
    auto& statement = statements_[which];
    if (!statement) statement = std::make_unique<SQLite::Statement>(db, kStatements[which]);
    statement->reset();
    statement->clearBindings();
    return *statement;
}

std::int64_t PieceTable::Add(SQLite::Database& db, const std::string& key, std::string_view piece) {
    SQLite::Statement& find = Prepared(db, 0);
    find.bindNoCopy(1, key.data(), static_cast<int>(key.size()));
    const bool stored = find.executeStep();
    // An existing row keeps its uses and its text. Only a new hash gets a row, with uses 0, until
    // Count raises it.
    std::int64_t id = stored ? find.getColumn(0).getInt64() : 0;
    find.reset();
    if (!stored) {
        SQLite::Statement& add = Prepared(db, 1);
        add.bindNoCopy(1, key.data(), static_cast<int>(key.size()));
        add.exec();
        // The new pieces row's id also keys the piece_texts row, so the two rows share it.
        id = db.getLastInsertRowid();
        const std::string packed = packer_.Pack(piece);
        SQLite::Statement& text = Prepared(db, 2);
        text.bind(1, id);
        text.bindNoCopy(2, packed.data(), static_cast<int>(packed.size()));
        text.exec();
    }
    // The id is cached whether the row was found or inserted.
    known_[key] = id;
    return id;
}

void PieceTable::Count(SQLite::Database& db, const std::vector<std::int64_t>& pieces, int times,
                       const std::vector<std::int64_t>& dropped) {
    // This is the net change per id, with each occurrence counted. With times 2, pieces {5,5,7}
    // and dropped {7,9}, it gives 5:+4, 7:+1 and 9:-1.
    std::unordered_map<std::int64_t, std::int64_t> change;
    for (const std::int64_t id : pieces) change[id] += times;
    for (const std::int64_t id : dropped) change[id] -= 1;
    SQLite::Statement count(db, "UPDATE pieces SET uses = uses + ? WHERE id = ? RETURNING uses");
    for (const auto& [id, by] : change) {
        // A piece both held again and let go has no net change and gets no write.
        if (by == 0) continue;
        count.bind(1, by);
        count.bind(2, id);
        const bool found = count.executeStep();
        const std::int64_t uses = found ? count.getColumn(0).getInt64() : 0;
        count.reset();
        // A missing row for a positive change means a piece this table relied on is gone. A
        // missing row for a negative change is passed over.
        if (!found && by > 0) throw Vanished();
        // The piece is removed at zero or below, inside the same transaction as the count.
        if (found && uses <= 0) Drop(db, id);
    }
}

void PieceTable::Drop(SQLite::Database& db, std::int64_t id) {
    // The text row goes first because it references the pieces row.
    SQLite::Statement text(db, "DELETE FROM piece_texts WHERE id = ?");
    text.bind(1, id);
    text.exec();
    SQLite::Statement piece(db, "DELETE FROM pieces WHERE id = ?");
    piece.bind(1, id);
    piece.exec();
    // Every cached hash that points at the dropped id is removed, so a later Put cannot hand out
    // the freed id for another text.
    std::erase_if(known_, [id](const auto& entry) { return entry.second == id; });
}

namespace {

struct PackedPiece {
    std::string hash;
    std::string blob;
};

// The manifest's pieces as stored, and the size of the document they say
// they make up: refused, before any is unpacked, when over kLargestDocument.
std::vector<PackedPiece> ReadPacked(const SQLite::Database& db, const Manifest& manifest,
                                    std::size_t& size) {
    std::vector<PackedPiece> packed;
    packed.reserve(manifest.pieces.size());
    size = 0;
    // The packed text only when it is no larger than a piece packs to: a
    // crafted blob of any size is refused without being read.
    SQLite::Statement query(db,
                            "SELECT hash, CASE WHEN length(text) <= ? THEN text END, length(text) "
                            "FROM pieces JOIN piece_texts USING(id) WHERE id = ?");
    for (const std::int64_t id : manifest.pieces) {
        const std::string piece = "piece " + std::to_string(id) + " of its snapshot";
        query.bind(1, static_cast<std::int64_t>(kLargestPacked));
        query.bind(2, id);
        if (!query.executeStep()) throw SnapshotError(piece + " is missing");
        // A positive length with no blob means the CASE withheld an oversized text.
        if (!query.getColumn(1).isBlob()) {
            throw SnapshotError(
                piece + (query.getColumn(2).getInt64() > 0 ? " is too large" : " is missing"));
        }
        PackedPiece stored{std::string(Bytes(query.getColumn(0))),
                           std::string(Bytes(query.getColumn(1)))};
        try {
            // Sizes come from frame headers alone. The running total is checked after each piece,
            // so an oversized document is refused before later pieces are read and before any is
            // unpacked.
            size += PackedPieceSize(stored.blob);
        } catch (const SnapshotError& e) {
            throw SnapshotError(piece + " is damaged (" + e.what() + ")");
        }
        if (size > kLargestDocument) {
            throw SnapshotError("its pieces come to more than a snapshot can hold (" +
                                std::to_string(kLargestDocument >> 20) + " MiB)");
        }
        packed.push_back(std::move(stored));
        query.reset();
    }
    return packed;
}

}  // namespace

std::string PieceTable::Assemble(const SQLite::Database& db, const Manifest& manifest) {
    std::size_t size = 0;
    const std::vector<PackedPiece> packed = ReadPacked(db, manifest, size);
    std::string document;
    // `size` is the sum of the frame content sizes, which is exactly the document's length when
    // every piece unpacks whole.
    document.reserve(size);
    for (std::size_t i = 0; i < packed.size(); ++i) {
        const auto damaged = [&](const std::string& why) {
            return SnapshotError("piece " + std::to_string(manifest.pieces[i]) +
                                 " of its snapshot is damaged (" + why + ")");
        };
        std::string text;
        try {
            text = UnpackPiece(packed[i].blob);
        } catch (const SnapshotError& e) {
            throw damaged(e.what());
        }
        // Each piece's unpacked text must hash to the key stored with it in the pieces table.
        if (PieceKey(text) != packed[i].hash) {
            throw damaged("its text is not the one saved under its name");
        }
        document += text;
    }
    // Manifests of the older form have no documentKey and skip this whole-document check.
    if (manifest.documentKey && PieceKey(document) != *manifest.documentKey) {
        throw SnapshotError("its pieces put together are not the snapshot that was saved");
    }
    return document;
}

// For "head", this gives "CASE WHEN length(head) <= 33685504 THEN head END, length(head)", where
// 33685504 is 32 MiB plus 128 KiB.
std::string SnapshotColumns(const char* column) {
    const std::string name(column);
    return "CASE WHEN length(" + name + ") <= " + std::to_string(kLargestSnapshotBlob) + " THEN " +
           name + " END, length(" + name + ")";
}

// A blob gives its bytes. NULL with a positive length gives nullopt, because the blob was withheld
// as too large. Any other value gives an empty string.
std::optional<std::string> SnapshotBlob(const SQLite::Statement& row, int at) {
    const SQLite::Column blob = row.getColumn(at);
    if (blob.isBlob()) return std::string(Bytes(blob));
    if (blob.isNull() && row.getColumn(at + 1).getInt64() > 0) return std::nullopt;
    return std::string();
}

}  // namespace deedwell
