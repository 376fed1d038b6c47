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
// pieces' texts put back together.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// A manifest: "DWM1" and each piece's id in the store, 8 bytes each.
std::string WriteManifest(const std::vector<std::int64_t>& pieces);
// The ids of a manifest; none when the blob is not one (a whole packed
// snapshot, as a store of the first version kept them). Throws
// SnapshotError for a manifest of a broken length.
std::optional<std::vector<std::int64_t>> ReadManifest(std::string_view blob);

}  // namespace deedwell
