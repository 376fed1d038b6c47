#pragma once
// A snapshot kept as pieces, each stored once however many snapshots use it.
//
// Two snapshots of the same life share most of their text: the market's
// listings, the homes that did not change, every month of the history but
// the last. The store cuts each snapshot document into pieces where its
// content says so (a rolling hash over the last 64 bytes hits a pattern), so
// a change inside one piece leaves the cuts, and so the pieces, around it as
// they were. A piece is known by a 128-bit hash of its text; a snapshot is
// then a manifest, the list of its pieces in order, and the document is the
// pieces' texts put back together. Read back, each piece must have the name
// it is stored under and the document the name its manifest keeps, within
// the limits below, which are checked before the bytes they bound are read.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ZSTD_CCtx_s;

namespace deedwell {

// Cut points: no piece under kSmallestPiece bytes (but the last), none over
// kLargestPiece, about kSmallestPiece + 4 KiB on average.
inline constexpr std::size_t kSmallestPiece = 1024;
inline constexpr std::size_t kLargestPiece = 32 * 1024;

// The document in pieces; put back together in order they are the document.
std::vector<std::string_view> CutIntoPieces(std::string_view document);

// The piece's name in the store: 16 bytes of hash.
std::string PieceKey(std::string_view piece);

// The pieces of one document after another, as CutIntoPieces and PieceKey
// give them. Each save's document is mostly the one before (an action
// changes a few records in a long text): a piece of the last document found
// whole where the new one has a cut is kept with its name, and only the
// text around the changes is cut and named anew.
class DocumentPieces {
  public:
    struct Piece {
        std::size_t end;  // where it ends in the document; it starts where the one before ends
        std::string key;  // PieceKey
    };
    const std::vector<Piece>& Cut(std::string_view document);

  private:
    std::string document_;  // the last one cut
    std::vector<Piece> pieces_;
};

// The largest snapshot document the store takes or reads. A life played a
// hundred years stays under 700 KB, and each alert it keeps adds about 100
// bytes: this leaves room for some 300,000 alerts. Anything larger is damage
// or a crafted file, refused before it is read.
inline constexpr std::size_t kLargestDocument = 32u << 20;
// The most pieces a document of that size is cut into.
inline constexpr std::size_t kMostPieces = kLargestDocument / kSmallestPiece + 1;

// A snapshot as the store keeps it: each piece's id in the store, in order,
// and the name of the whole document (PieceKey of its text), which the
// pieces put back together must have. Manifests written before the whole
// document was named have none.
struct Manifest {
    std::vector<std::int64_t> pieces;
    std::optional<std::string> documentKey;
    bool operator==(const Manifest&) const = default;
};

// A manifest as a blob: "DWM2", the document's key (16 bytes), then each
// piece's id, 8 bytes each ("DWM1" and the ids: the older form, still read).
std::string WriteManifest(const Manifest& manifest);
// The manifest in a blob; none when the blob is not one (a whole packed
// snapshot, as a store of the first version kept them). Throws
// SnapshotError for a manifest of a broken length or of more than
// kMostPieces pieces, before reading any of them.
std::optional<Manifest> ReadManifest(std::string_view blob);

// Packs pieces for the store with zstd, each frame with its checksum (the
// piece's name is checked on reading too; the checksum tells damage to the
// packed bytes apart). One packer is kept from piece to piece: setting one
// up costs more than packing a small piece.
class PiecePacker {
  public:
    PiecePacker();
    ~PiecePacker();
    PiecePacker(const PiecePacker&) = delete;
    PiecePacker& operator=(const PiecePacker&) = delete;
    std::string Pack(std::string_view piece);

  private:
    struct Free {
        void operator()(ZSTD_CCtx_s* context) const;
    };
    std::unique_ptr<ZSTD_CCtx_s, Free> context_;
};

// The size of the text a packed piece says it holds, from its frame's
// header. Throws SnapshotError for a blob that is not a packed piece or
// says it holds more than kLargestPiece.
std::size_t PackedPieceSize(std::string_view blob);
// A packed piece's text, with or without a checksum in its frame. Throws
// SnapshotError as PackedPieceSize does, before unpacking, and for a piece
// whose packed bytes are damaged.
std::string UnpackPiece(std::string_view blob);

}  // namespace deedwell
