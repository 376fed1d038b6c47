#include "lives/Pieces.h"

#include <xxhash.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

#include "lives/Snapshot.h"

namespace deedwell {

namespace {

// One random number for each byte value, the same in every run (the cuts,
// and so the sharing between saves of different runs, depend on them).
constexpr std::array<std::uint64_t, 256> MakeGear() {
    std::array<std::uint64_t, 256> gear{};
    std::uint64_t x = 0x6465656477656c6cULL;
    for (auto& g : gear) {  // splitmix64
        x += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        g = z ^ (z >> 31);
    }
    return gear;
}
constexpr std::array<std::uint64_t, 256> kGear = MakeGear();

// The top 12 bits zero: one byte in 4,096. The top bits depend on all of
// the last 64 bytes; the low bits would see only the last few, and JSON
// repeats short runs of bytes everywhere.
constexpr std::uint64_t kCutMask = 0xFFF0000000000000ULL;

constexpr char kManifestMagic[4] = {'D', 'W', 'M', '2'};
constexpr char kOlderManifestMagic[4] = {'D', 'W', 'M', '1'};  // no document key
constexpr std::size_t kKeySize = 16;

// Where the piece that starts at `start` ends.
std::size_t CutAfter(std::string_view text, std::size_t start) {
    const std::size_t last = std::min(text.size(), start + kLargestPiece);
    std::uint64_t hash = 0;
    for (std::size_t i = std::min(last, start + kSmallestPiece); i < last; ++i) {
        hash = (hash << 1) + kGear[static_cast<unsigned char>(text[i])];
        if ((hash & kCutMask) == 0) return i + 1;
    }
    return last;
}

// An old piece is known again by its first bytes.
constexpr std::size_t kProbe = 32;

}  // namespace

std::vector<std::string_view> CutIntoPieces(std::string_view document) {
    std::vector<std::string_view> pieces;
    pieces.reserve(document.size() / (kSmallestPiece + 4096) + 1);
    for (std::size_t start = 0; start < document.size();) {
        const std::size_t end = CutAfter(document, start);
        pieces.push_back(document.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::string PieceKey(std::string_view piece) {
    const XXH128_hash_t hash = XXH3_128bits(piece.data(), piece.size());
    std::string key(kKeySize, '\0');
    for (int i = 0; i < 8; ++i) {
        key[i] = static_cast<char>((hash.low64 >> (8 * i)) & 0xFF);
        key[8 + i] = static_cast<char>((hash.high64 >> (8 * i)) & 0xFF);
    }
    return key;
}

const std::vector<DocumentPieces::Piece>& DocumentPieces::Cut(std::string_view document) {
    const std::string_view before = document_;
    const std::vector<Piece> old = std::move(pieces_);
    pieces_.clear();
    const auto startOf = [&](std::size_t k) { return k == 0 ? std::size_t{0} : old[k - 1].end; };
    // The text from a cut on decides where the next cut is: an old piece
    // found whole at a cut of the new document is a piece of it as it was,
    // unless the old document's end cut it short.
    const auto foundAt = [&](std::size_t k, std::size_t start) {
        const std::size_t from = startOf(k);
        const std::size_t size = old[k].end - from;
        return start + size <= document.size() &&
               (old[k].end < before.size() || start + size == document.size()) &&
               std::memcmp(before.data() + from, document.data() + start, size) == 0;
    };
    std::unordered_map<std::string_view, std::size_t> byFirstBytes;
    byFirstBytes.reserve(old.size());
    for (std::size_t k = 0; k < old.size(); ++k)
        byFirstBytes.emplace(before.substr(startOf(k), kProbe), k);
    std::size_t start = 0;
    std::size_t next = 0;  // the old piece that may follow the last one found
    while (start < document.size()) {
        if (next >= old.size() || !foundAt(next, start)) {
            const auto known = byFirstBytes.find(document.substr(start, kProbe));
            next = known != byFirstBytes.end() && foundAt(known->second, start) ? known->second
                                                                                : old.size();
        }
        if (next < old.size()) {
            start += old[next].end - startOf(next);
            pieces_.push_back({start, old[next].key});
            ++next;
            continue;
        }
        const std::size_t end = CutAfter(document, start);
        pieces_.push_back({end, PieceKey(document.substr(start, end - start))});
        start = end;
    }
    document_.assign(document);  // into the buffer of the last one
    return pieces_;
}

std::string WriteManifest(const Manifest& manifest) {
    const std::string& key = manifest.documentKey.value_or(std::string());
    std::string blob(manifest.documentKey ? kManifestMagic : kOlderManifestMagic, 4);
    blob.reserve(4 + key.size() + 8 * manifest.pieces.size());
    blob += key;
    for (const std::int64_t id : manifest.pieces) {
        const auto bits = static_cast<std::uint64_t>(id);
        for (int i = 0; i < 8; ++i) blob += static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    return blob;
}

std::optional<Manifest> ReadManifest(std::string_view blob) {
    const std::string_view magic = blob.substr(0, 4);
    const bool named = magic == std::string_view(kManifestMagic, 4);
    if (!named && magic != std::string_view(kOlderManifestMagic, 4)) return std::nullopt;
    Manifest manifest;
    std::size_t at = 4;
    if (named) {
        if (blob.size() < at + kKeySize) throw SnapshotError("a list of pieces of a broken length");
        manifest.documentKey = std::string(blob.substr(at, kKeySize));
        at += kKeySize;
    }
    if ((blob.size() - at) % 8 != 0) throw SnapshotError("a list of pieces of a broken length");
    const std::size_t count = (blob.size() - at) / 8;
    if (count > kMostPieces) {
        throw SnapshotError("a list of " + std::to_string(count) +
                            " pieces, more than a snapshot can have (" +
                            std::to_string(kMostPieces) + ")");
    }
    manifest.pieces.resize(count);
    for (std::int64_t& id : manifest.pieces) {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(blob[at++])) << (8 * i);
        }
        id = static_cast<std::int64_t>(bits);
    }
    return manifest;
}

}  // namespace deedwell
