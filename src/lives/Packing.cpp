// Packing for the store: each piece of a snapshot with zstd, and the whole
// snapshots that the store's first version kept, deflated with zlib (a
// monthly snapshot is mostly repeated keys and listing records, which shrink
// about tenfold). Unpacking takes what it reads for hostile: the size a blob
// claims is checked against the limits before anything is unpacked.

#include <zlib.h>
#include <zstd.h>

#include "lives/Lives.h"
#include "lives/Pieces.h"

namespace deedwell {

namespace {

// zstd's fastest ordinary level: a save packs only the pieces it changed,
// and at this level they pack about as small as with zlib, several times
// faster.
constexpr int kPackLevel = 1;

constexpr char kMagic[4] = {'D', 'W', 'Z', '1'};
constexpr std::size_t kHeader = 8;

}  // namespace

void PiecePacker::Free::operator()(ZSTD_CCtx_s* context) const {
    ZSTD_freeCCtx(context);
}

PiecePacker::PiecePacker() : context_(ZSTD_createCCtx()) {
    if (!context_ ||
        ZSTD_isError(ZSTD_CCtx_setParameter(context_.get(), ZSTD_c_compressionLevel, kPackLevel)) ||
        ZSTD_isError(ZSTD_CCtx_setParameter(context_.get(), ZSTD_c_checksumFlag, 1))) {
        context_.reset();  // Pack refuses
    }
}
PiecePacker::~PiecePacker() = default;

std::string PiecePacker::Pack(std::string_view piece) {
    if (!context_) throw SnapshotError("a piece of the snapshot could not be packed");
    std::string blob(ZSTD_compressBound(piece.size()), '\0');
    // The whole piece at once: the frame says its size, which the reader checks first.
    const std::size_t size =
        ZSTD_compress2(context_.get(), blob.data(), blob.size(), piece.data(), piece.size());
    if (ZSTD_isError(size)) throw SnapshotError("a piece of the snapshot could not be packed");
    blob.resize(size);
    return blob;
}

std::size_t PackedPieceSize(std::string_view blob) {
    const unsigned long long size = ZSTD_getFrameContentSize(blob.data(), blob.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN) {
        throw SnapshotError("not packed as the store packs pieces");
    }
    if (size > kLargestPiece) {
        throw SnapshotError("it says it holds " + std::to_string(size) +
                            " bytes, more than a piece may (" + std::to_string(kLargestPiece) +
                            ")");
    }
    return static_cast<std::size_t>(size);
}

std::string UnpackPiece(std::string_view blob) {
    std::string text(PackedPieceSize(blob), '\0');
    // Checks the frame's checksum when it has one (pieces packed before
    // frames carried one have none).
    const std::size_t got = ZSTD_decompress(text.data(), text.size(), blob.data(), blob.size());
    if (ZSTD_isError(got) || got != text.size()) {
        throw SnapshotError("its packed bytes do not unpack whole");
    }
    return text;
}

std::string PackSnapshot(const std::string& json) {
    uLongf size = compressBound(static_cast<uLong>(json.size()));
    std::string blob(kHeader + size, '\0');
    blob.replace(0, 4, kMagic, 4);
    const auto length = static_cast<std::uint32_t>(json.size());
    for (int i = 0; i < 4; ++i) blob[4 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    if (compress2(reinterpret_cast<Bytef*>(blob.data() + kHeader), &size,
                  reinterpret_cast<const Bytef*>(json.data()), static_cast<uLong>(json.size()),
                  Z_BEST_SPEED) != Z_OK) {
        throw SnapshotError("the snapshot could not be compressed");
    }
    blob.resize(kHeader + size);
    return blob;
}

std::string UnpackSnapshot(const std::string& blob) {
    if (blob.size() < kHeader || blob.compare(0, 4, kMagic, 4) != 0) {
        throw SnapshotError("not a packed snapshot");
    }
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i) {
        length |= static_cast<std::uint32_t>(static_cast<unsigned char>(blob[4 + i])) << (8 * i);
    }
    if (length > kLargestDocument) {
        throw SnapshotError("a packed snapshot of " + std::to_string(length) +
                            " bytes, more than a snapshot can hold (" +
                            std::to_string(kLargestDocument >> 20) + " MiB)");
    }
    std::string json(length, '\0');
    uLongf size = length;
    const int result =
        uncompress(reinterpret_cast<Bytef*>(json.data()), &size,
                   reinterpret_cast<const Bytef*>(blob.data() + kHeader),
                   static_cast<uLong>(blob.size() - kHeader));
    if (result != Z_OK || size != length) throw SnapshotError("a packed snapshot is damaged");
    return json;
}

}  // namespace deedwell
