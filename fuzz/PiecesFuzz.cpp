// The piece layer of the store as a damaged or crafted file may feed it:
// manifests, packed pieces and whole packed snapshots of any bytes. Reading
// never crashes and never claims more than the limits allow; what it
// accepts writes back to the same bytes. The input is also cut into pieces
// and packed, which must give it back whole.

#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "lives/Lives.h"
#include "lives/Pieces.h"

namespace {

using deedwell::fuzz::Check;
using namespace deedwell;

// Any bytes as a manifest: none, a refusal, or one that writes back whole.
void ReadAsManifest(std::string_view bytes) {
    std::optional<Manifest> manifest;
    try {
        manifest = ReadManifest(bytes);
    } catch (const SnapshotError& e) {
        Check(e.what()[0] != '\0', "a refused manifest says why");
        return;
    }
    if (!manifest) {
        Check(bytes.substr(0, 4) != "DWM1" && bytes.substr(0, 4) != "DWM2",
              "a manifest is read as one");
        return;
    }
    Check(manifest->pieces.size() <= kMostPieces, "a manifest holds no more pieces than allowed");
    Check(WriteManifest(*manifest) == bytes, "a manifest read writes back to its bytes");
}

// Any bytes as a packed piece or a packed whole snapshot: a refusal, or a
// text within the limits.
void ReadAsPacked(std::string_view bytes) {
    try {
        Check(UnpackPiece(bytes).size() <= kLargestPiece, "an unpacked piece is within its limit");
    } catch (const SnapshotError& e) {
        Check(e.what()[0] != '\0', "a refused piece says why");
    }
    try {
        Check(UnpackSnapshot(std::string(bytes)).size() <= kLargestDocument,
              "an unpacked snapshot is within its limit");
    } catch (const SnapshotError& e) {
        Check(e.what()[0] != '\0', "a refused snapshot says why");
    }
}

// Any bytes as a document: its pieces put back together are the document,
// each packs and unpacks to itself with a checksum in its frame, and its
// manifest (with made-up ids) reads back as written.
void CutAndPack(std::string_view document) {
    static PiecePacker packer;
    const std::vector<std::string_view> pieces = CutIntoPieces(document);
    std::string joined;
    Manifest manifest{{}, PieceKey(document)};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        Check(piece.size() <= kLargestPiece, "no piece is larger than allowed");
        Check(i + 1 == pieces.size() || piece.size() >= kSmallestPiece,
              "only the last piece is smaller than allowed");
        const std::string packed = packer.Pack(piece);
        // The content checksum flag of the frame header's descriptor (RFC 8878).
        Check(packed.size() > 4 && (static_cast<unsigned char>(packed[4]) & 0x04) != 0,
              "a packed piece carries its checksum");
        Check(UnpackPiece(packed) == piece, "a piece unpacks to itself");
        Check(PieceKey(UnpackPiece(packed)) == PieceKey(piece), "an unpacked piece keeps its name");
        joined += piece;
        manifest.pieces.push_back(static_cast<std::int64_t>(i) - 1);
    }
    Check(joined == document, "the pieces put back together are the document");
    Check(pieces.size() <= document.size() / kSmallestPiece + 1,
          "a document is cut into few pieces");
    Check(ReadManifest(WriteManifest(manifest)) == manifest, "a manifest reads back as written");
    Check(UnpackSnapshot(PackSnapshot(std::string(document))) == document,
          "a whole snapshot unpacks to itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAsManifest(bytes);
    ReadAsPacked(bytes);
    CutAndPack(bytes);
    return 0;
}
