/*
 * Keeps what a snapshot read or wrote so the next one can reuse it. ReadListing remembers each
 * listing file by its path, together with the file's device, inode, size and change times. It
 * returns the remembered content, escaped JSON and UNITS while those stat values still match, and
 * reads the file again otherwise. ListTexts holds a list's record bytes and JSON text side by
 * side, each with end offsets. CopyRun and MatchMoved use those offsets to move or find unchanged
 * records.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include "common/Numbers.h"
#include "lives/Snapshot.h"
#include "lives/SnapshotValues.h"
#include "records/RecordFiles.h"

namespace deedwell {

namespace {
// An int64 of nanoseconds covers about 292 years either side of the epoch.
std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}
}  // namespace

const SnapshotCache::ListingFile* SnapshotCache::ReadListing(int folder,
                                                              const std::string& folderPath,
                                                              const std::string& name) {
    const std::string path = folderPath + name;
    struct stat info {};
    // Relative to the folder: no walk down the whole path for every file.
    if (::fstatat(folder, name.c_str(), &info, 0) != 0 || !S_ISREG(info.st_mode)) {
        // The entry is dropped so a file that comes back later is read fresh rather than matched
        // against stale stat values.
        entries_.erase(path);
        return nullptr;
    }
    Entry seen;
    seen.device = static_cast<std::uint64_t>(info.st_dev);
    seen.inode = static_cast<std::uint64_t>(info.st_ino);
    seen.size = static_cast<std::uint64_t>(info.st_size);
    seen.modified = Nanoseconds(info.st_mtim);
    seen.changed = Nanoseconds(info.st_ctim);
    const auto known = entries_.find(path);
    if (known != entries_.end()) {
        const Entry& e = known->second;
        if (e.device == seen.device && e.inode == seen.inode && e.size == seen.size &&
            e.modified == seen.modified && e.changed == seen.changed) {
            return &e.file;
        }
    }
    // Taken before the read: a file changed meanwhile differs next time.
    if (!ReadWholeFile(path, seen.file.content)) {
        entries_.erase(path);
        return nullptr;
    }
    // Compact dump; bytes that are not valid UTF-8 are replaced rather than making the dump throw.
    seen.file.json = snapshot::Json(seen.file.content)
                         .dump(-1, ' ', false, snapshot::Json::error_handler_t::replace);
    seen.file.units = ParseNumber(FindRecordValue(seen.file.content, "UNITS"));
    // The returned pointer lasts until this path is read again or erased; a rehash of the map does
    // not move its elements.
    Entry& stored = entries_[path];
    stored = std::move(seen);
    return &stored.file;
}

// A record runs from the previous record's end to its own: with byteEnds {3,7}, record 1 is bytes
// 3 to 7.
std::string_view SnapshotCache::ListTexts::RecordBytes(std::size_t record) const {
    const std::size_t from = record == 0 ? 0 : byteEnds[record - 1];
    return std::string_view(bytes).substr(from, byteEnds[record] - from);
}

void SnapshotCache::ListTexts::CopyRun(const ListTexts& from, std::size_t first,
                                       std::size_t count) {
    // count must be at least 1, or last wraps around.
    const std::size_t last = first + count - 1;
    const std::size_t bytesFrom = first == 0 ? 0 : from.byteEnds[first - 1];
    const std::size_t bytesBase = bytes.size();
    bytes.append(from.bytes, bytesFrom, from.byteEnds[last] - bytesFrom);
    // With text "[a,bb]" and textEnds {2,5}, copying record 1 starts at 3 and takes "bb"; the new
    // ends are rebased onto this text's length.
    const std::size_t textFrom = first == 0 ? 1 : from.textEnds[first - 1] + 1;  // past '[' or ','
    const std::size_t textBase = text.size();
    text.append(from.text, textFrom, from.textEnds[last] - textFrom);
    for (std::size_t k = first; k <= last; ++k) {
        byteEnds.push_back(bytesBase + from.byteEnds[k] - bytesFrom);
        textEnds.push_back(textBase + from.textEnds[k] - textFrom);
    }
}

void SnapshotCache::ListTexts::Clear() {
    bytes.clear();
    byteEnds.clear();
    text.clear();
    textEnds.clear();
}

void SnapshotCache::MatchMoved(const ListTexts& kept, std::size_t from, std::size_t to,
                               const ListTexts& moved, const std::vector<std::size_t>& at,
                               std::vector<std::ptrdiff_t>& same) {
    // If two kept records have the same bytes, emplace keeps the first one's index; a moved record
    // with no match leaves its `same` entry as it was.
    std::unordered_map<std::string_view, std::size_t> where;
    where.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) where.emplace(kept.RecordBytes(i), i);
    for (std::size_t k = 0; k < at.size(); ++k) {
        const auto found = where.find(moved.RecordBytes(k));
        if (found != where.end()) same[at[k]] = static_cast<std::ptrdiff_t>(found->second);
    }
}

}  // namespace deedwell
