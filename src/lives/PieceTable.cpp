#include "lives/PieceTable.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <zstd.h>

#include "lives/Lives.h"
#include "lives/Pieces.h"

namespace deedwell {

namespace {
// zstd's fastest ordinary level: a save packs only the pieces it changed,
// and at this level they pack about as small as with zlib, several times
// faster.
constexpr int kPackLevel = 1;
}  // namespace

void PieceTable::FreeContext::operator()(ZSTD_CCtx_s* context) const { ZSTD_freeCCtx(context); }

PieceTable::PieceTable() : packer_(ZSTD_createCCtx()) {}
PieceTable::~PieceTable() = default;

std::string PieceTable::Pack(std::string_view piece) {
    std::string blob(ZSTD_compressBound(piece.size()), '\0');
    const std::size_t size =
        packer_ ? ZSTD_compressCCtx(packer_.get(), blob.data(), blob.size(), piece.data(),
                                    piece.size(), kPackLevel)
                : ZSTD_compress(blob.data(), blob.size(), piece.data(), piece.size(), kPackLevel);
    if (ZSTD_isError(size)) throw SnapshotError("a piece of the snapshot could not be packed");
    blob.resize(size);
    return blob;
}

std::string PieceTable::Unpack(std::string_view blob) {
    const unsigned long long size = ZSTD_getFrameContentSize(blob.data(), blob.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN) {
        throw SnapshotError("a piece of its snapshot is not packed as the store packs them");
    }
    if (size > kLargestPiece) throw SnapshotError("a piece of its snapshot is too large");
    std::string text(static_cast<std::size_t>(size), '\0');
    const std::size_t got = ZSTD_decompress(text.data(), text.size(), blob.data(), blob.size());
    if (ZSTD_isError(got) || got != text.size()) {
        throw SnapshotError("a piece of its snapshot is damaged");
    }
    return text;
}

std::vector<std::int64_t> PieceTable::Put(SQLite::Database& db, std::string_view document) {
    std::vector<std::int64_t> ids;
    const std::vector<DocumentPieces::Piece>& pieces = cuts_.Cut(document);
    ids.reserve(pieces.size());
    std::size_t start = 0;
    for (const DocumentPieces::Piece& piece : pieces) {
        const std::string_view text = document.substr(start, piece.end - start);
        start = piece.end;
        const auto known = known_.find(piece.key);
        ids.push_back(known != known_.end() ? known->second : Add(db, piece.key, text));
    }
    return ids;
}

SQLite::Statement& PieceTable::Prepared(SQLite::Database& db, int which) {
    static constexpr const char* kStatements[] = {
        "SELECT id FROM pieces WHERE hash = ?",
        "INSERT INTO pieces(hash, uses) VALUES(?, 0)",
        "INSERT INTO piece_texts(id, text) VALUES(?, ?)",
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
    std::int64_t id = stored ? find.getColumn(0).getInt64() : 0;
    find.reset();
    if (!stored) {
        SQLite::Statement& add = Prepared(db, 1);
        add.bindNoCopy(1, key.data(), static_cast<int>(key.size()));
        add.exec();
        id = db.getLastInsertRowid();
        const std::string packed = Pack(piece);
        SQLite::Statement& text = Prepared(db, 2);
        text.bind(1, id);
        text.bindNoCopy(2, packed.data(), static_cast<int>(packed.size()));
        text.exec();
    }
    known_[key] = id;
    return id;
}

void PieceTable::Count(SQLite::Database& db, const std::vector<std::int64_t>& pieces, int times,
                       const std::vector<std::int64_t>& dropped) {
    std::unordered_map<std::int64_t, std::int64_t> change;
    for (const std::int64_t id : pieces) change[id] += times;
    for (const std::int64_t id : dropped) change[id] -= 1;
    SQLite::Statement count(db, "UPDATE pieces SET uses = uses + ? WHERE id = ? RETURNING uses");
    for (const auto& [id, by] : change) {
        if (by == 0) continue;
        count.bind(1, by);
        count.bind(2, id);
        const bool found = count.executeStep();
        const std::int64_t uses = found ? count.getColumn(0).getInt64() : 0;
        count.reset();
        if (!found && by > 0) throw Vanished();
        if (found && uses <= 0) Drop(db, id);
    }
}

void PieceTable::Drop(SQLite::Database& db, std::int64_t id) {
    SQLite::Statement text(db, "DELETE FROM piece_texts WHERE id = ?");
    text.bind(1, id);
    text.exec();
    SQLite::Statement piece(db, "DELETE FROM pieces WHERE id = ?");
    piece.bind(1, id);
    piece.exec();
    std::erase_if(known_, [id](const auto& entry) { return entry.second == id; });
}

std::string PieceTable::Assemble(const SQLite::Database& db,
                                 const std::vector<std::int64_t>& pieces) {
    std::string document;
    SQLite::Statement text(db, "SELECT text FROM piece_texts WHERE id = ?");
    for (const std::int64_t id : pieces) {
        text.bind(1, id);
        if (!text.executeStep() || !text.getColumn(0).isBlob()) {
            throw SnapshotError("piece " + std::to_string(id) + " of its snapshot is missing");
        }
        const SQLite::Column column = text.getColumn(0);
        document += Unpack(std::string_view(static_cast<const char*>(column.getBlob()),
                                            static_cast<std::size_t>(column.getBytes())));
        text.reset();
    }
    return document;
}

}  // namespace deedwell
