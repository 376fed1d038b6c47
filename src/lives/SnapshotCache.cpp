#include <fcntl.h>
#include <sys/stat.h>

#include "common/Numbers.h"
#include "lives/Snapshot.h"
#include "lives/SnapshotValues.h"
#include "records/RecordFiles.h"

namespace deedwell {

namespace {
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
    seen.file.json = snapshot::Json(seen.file.content)
                         .dump(-1, ' ', false, snapshot::Json::error_handler_t::replace);
    seen.file.units = ParseNumber(FindRecordValue(seen.file.content, "UNITS"));
    Entry& stored = entries_[path];
    stored = std::move(seen);
    return &stored.file;
}

}  // namespace deedwell
