// A record write survives a power loss only if the new bytes reach the disk
// before the rename makes them the record, and the rename reaches the disk
// after it. This program stands in front of the C library's fsync and rename
// (its own definitions win over the library's for the game code linked into
// it), notes each call with the path it concerns, and passes it on.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "records/RecordFiles.h"
#include "support/Fakes.h"

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

std::string PathOf(int fd) {
    char target[PATH_MAX] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t size = ::readlink(link.c_str(), target, sizeof target - 1);
    return size > 0 ? std::string(target, static_cast<std::size_t>(size)) : std::string("?");
}

}  // namespace

extern "C" int fsync(int fd) {
    using Real = int (*)(int);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fsync"));
    Calls().push_back("fsync " + PathOf(fd));
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    using Real = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "rename"));
    Calls().push_back("rename " + std::string(from) + " " + to);
    return real(from, to);
}

namespace deedwell {
namespace {

namespace fs = std::filesystem;

TEST(DurableWrite, TheTemporaryFileIsFlushedBeforeTheRenameAndTheFolderAfterIt) {
    testing::TempDir dir;
    fs::create_directories(dir.Path() / "realestate");
    RecordStore store(fs::canonical(dir.Path()));
    const std::string pid = std::to_string(::getpid());
    const struct {
        const char* name;
        std::function<void()> write;
        fs::path file;
    } cases[] = {
        {"a record value", [&] { store.WriteRecordValue("AGE", "default", "30"); },
         store.RecordPath("default")},
        {"a listing file", [&] { store.WriteListingFile("7", "|||PRICE|||90000\r\n"); },
         store.ListingPath("7")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calls().clear();
        c.write();
        const std::string temp = c.file.string() + ".tmp" + pid;
        EXPECT_EQ(Calls(), (std::vector<std::string>{
                               "fsync " + temp,
                               "rename " + temp + " " + c.file.string(),
                               "fsync " + c.file.parent_path().string(),
                           }));
    }
}

}  // namespace
}  // namespace deedwell
