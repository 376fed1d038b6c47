// Snapshots are stored deflated: a monthly snapshot is mostly repeated keys
// and listing records, which shrink about tenfold.

#include <zlib.h>

#include "lives/Lives.h"

namespace deedwell {

namespace {

constexpr char kMagic[4] = {'D', 'W', 'Z', '1'};
constexpr std::size_t kHeader = 8;
// Far above any real snapshot; a larger size in a header is damage.
constexpr std::uint32_t kLargestSnapshot = 256u << 20;

}  // namespace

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
    if (length > kLargestSnapshot) throw SnapshotError("a packed snapshot of an impossible size");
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
