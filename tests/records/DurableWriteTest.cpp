// A record write survives a power loss only if the new bytes reach the disk
// before the rename makes them the record, and the rename reaches the disk
// after it. This program stands in front of the C library's fsync and rename
// (its own definitions win over the library's for the game code linked into
// it), notes each call with the path it concerns, and passes it on. Folders
// are flushed on a thread of their own, which a test can hold in its flush.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "records/FileAccess.h"
#include "records/RecordFiles.h"
#include "support/Fakes.h"

namespace {

std::mutex calls;  // the folder flusher notes its calls from its own thread
std::vector<std::string> noted;

void Note(const std::string& call) {
    const std::lock_guard<std::mutex> lock(calls);
    noted.push_back(call);
}

std::vector<std::string> Calls() {
    const std::lock_guard<std::mutex> lock(calls);
    return noted;
}

void ClearCalls() {
    const std::lock_guard<std::mutex> lock(calls);
    noted.clear();
}

// A folder flush can be held until the test lets it go.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool closed = false;
    int waiting = 0;
};
Gate gate;

void PassGate() {
    std::unique_lock<std::mutex> lock(gate.mutex);
    ++gate.waiting;
    gate.changed.notify_all();
    gate.changed.wait(lock, [] { return !gate.closed; });
    --gate.waiting;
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
    const std::string path = PathOf(fd);
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) PassGate();
    Note("fsync " + path);
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    using Real = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "rename"));
    Note("rename " + std::string(from) + " " + to);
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
        ClearCalls();
        c.write();
        FlushWrittenFolders();
        const std::string temp = c.file.string() + ".tmp" + pid;
        EXPECT_EQ(Calls(), (std::vector<std::string>{
                               "fsync " + temp,
                               "rename " + temp + " " + c.file.string(),
                               "fsync " + c.file.parent_path().string(),
                           }));
    }
}

// A month rewrites several listings: while the folder's flush for the first
// one runs, the others wait, and one more flush then keeps them all.
TEST(DurableWrite, ABurstOfWritesInOneFolderSharesItsFlush) {
    testing::TempDir dir;
    fs::create_directories(dir.Path() / "realestate");
    RecordStore store(fs::canonical(dir.Path()));
    const std::string folder = store.ListingPath("0").parent_path().string();
    FlushWrittenFolders();  // nothing of another test's left to flush
    ClearCalls();
    {
        const std::lock_guard<std::mutex> lock(gate.mutex);
        gate.closed = true;
    }
    ASSERT_TRUE(store.WriteListingFile("0", "|||PRICE|||90000\r\n"));
    {
        // The flusher is in the first folder flush, held.
        std::unique_lock<std::mutex> lock(gate.mutex);
        gate.changed.wait(lock, [] { return gate.waiting == 1; });
    }
    for (int n = 1; n <= 10; ++n) {
        ASSERT_TRUE(store.WriteListingFile(std::to_string(n), "|||PRICE|||90000\r\n"));
    }
    {
        const std::lock_guard<std::mutex> lock(gate.mutex);
        gate.closed = false;
    }
    gate.changed.notify_all();
    FlushWrittenFolders();

    const std::vector<std::string> calls = Calls();
    int folderFlushes = 0;
    for (const std::string& call : calls) folderFlushes += call == "fsync " + folder;
    EXPECT_EQ(folderFlushes, 2);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "fsync " + folder) << "the last rename is flushed after it";
}

}  // namespace
}  // namespace deedwell
