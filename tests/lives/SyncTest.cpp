// When the store's saves reach lives.sqlite itself: a save is appended to
// the write-ahead log and never waits for the disk; the checkpointer folds
// the log into the file shortly after, and for the last time as the store
// closes. What the file alone holds is what a power cut cannot take.
//
// This program stands in front of the C library's disk flushes (its own
// definitions win over the library's for SQLite too) and counts those of
// SQLite files (not the record files a played month writes) made on each
// thread.

#include <SQLiteCpp/SQLiteCpp.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

namespace {
thread_local int flushesHere = 0;
std::atomic<int> flushesAnywhere{0};

bool OfSqlite(int fd) {
    char target[4096] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t size = ::readlink(link.c_str(), target, sizeof target - 1);
    return size > 0 && std::string_view(target, static_cast<std::size_t>(size)).find(".sqlite") !=
                           std::string_view::npos;
}

template <const char* name>
int Flush(int fd) {
    using Real = int (*)(int);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, name));
    if (OfSqlite(fd)) {
        ++flushesHere;
        ++flushesAnywhere;
    }
    return real(fd);
}
constexpr char kFsync[] = "fsync";
constexpr char kFdatasync[] = "fdatasync";
}  // namespace

extern "C" int fsync(int fd) {
    return Flush<kFsync>(fd);
}
extern "C" int fdatasync(int fd) {
    return Flush<kFdatasync>(fd);
}

#include "lives/Checkpointer.h"
#include "lives/Lives.h"
#include "lives/PlayedLife.h"

namespace deedwell {
namespace {

namespace fs = std::filesystem;
using testing::PlayedLife;

// The lives that lives.sqlite holds without its log (a copy is opened, so
// the store's own files stay as they are); none when the copy cannot be
// opened (caught in the middle of a checkpoint).
std::vector<LifeSummary> LivesInTheFileAlone(const fs::path& file, const fs::path& scratch) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::copy_file(file, scratch / kStoreFileName);
    try {
        return LifeStore::Open(scratch / kStoreFileName).RecentLives();
    } catch (const StoreError&) {
        return {};
    }
}

struct StoreSync : ::testing::Test {
    testing::TempDir dir;
    fs::path file = dir.Path() / kStoreFileName;
    fs::path scratch = dir.Path() / "copy";
    PlayedLife life;
    StoreSync() { life.Start(); }
};

TEST_F(StoreSync, ASaveReachesTheFileItselfWithoutClosingTheStore) {
    LifeStore store = LifeStore::Open(file);
    store.StartLife("Robin", life.game);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::vector<LifeSummary> lives;
    while (lives.empty() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(Checkpointer::kMostLost / 5);
        lives = LivesInTheFileAlone(file, scratch);
    }
    ASSERT_EQ(lives.size(), 1u);
    EXPECT_EQ(lives[0].name, "Robin");
}

// Saves a while apart, each after the checkpointer folded in the one before
// (the log then starts again from its beginning), and saves in a burst: the
// saving thread never flushes, the checkpointer does.
TEST_F(StoreSync, NoSaveWaitsForTheDisk) {
    LifeStore store = LifeStore::Open(file);
    const std::int64_t id = store.StartLife("Robin", life.game);
    int inSaves = 0;
    const int elsewhereBefore = flushesAnywhere - flushesHere;
    const auto save = [&] {
        const int before = flushesHere;
        store.Save(id, life.game);
        inSaves += flushesHere - before;
    };
    for (int month = 0; month < 3; ++month) {
        life.PlayMonth();
        save();
        std::this_thread::sleep_for(Checkpointer::kMostLost * 3);
    }
    for (int month = 0; month < 12; ++month) {
        life.PlayMonth();
        save();
    }
    EXPECT_EQ(inSaves, 0);
    EXPECT_GT(flushesAnywhere - flushesHere - elsewhereBefore, 0);
}

TEST_F(StoreSync, AClosedStoreIsOneFileWithItsLastSave) {
    std::int64_t id = 0;
    {
        LifeStore store = LifeStore::Open(file);
        id = store.StartLife("Robin", life.game);
        for (int month = 0; month < 6; ++month) {
            life.PlayMonth();
            store.Save(id, life.game);
        }
    }
    EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    const std::string last = WriteSnapshot(life.game);
    PlayedLife resumed(7);
    LifeStore::Open(file).Continue(id, resumed.game);
    EXPECT_EQ(WriteSnapshot(resumed.game), last);
}

// Commits are folded in after the wait, or at once when the log is long
// (SQLite's own connection would fold a long log inside the commit), and
// the last fold takes everything, the saving connection still open.
TEST(Checkpointer, FoldsALongLogAtOnceAndTheRestAsItStops) {
    testing::TempDir dir;
    const fs::path file = dir.Path() / "log.sqlite";
    // Waits for the checkpointer's own write, as the store's connection does.
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 2000);
    db.exec("PRAGMA journal_mode = WAL");
    db.exec("PRAGMA synchronous = NORMAL");
    db.exec("CREATE TABLE t(x BLOB)");
    auto checkpointer = Checkpointer::Start(db.getHandle(), file, std::chrono::hours(1));
    ASSERT_NE(checkpointer, nullptr);
    const std::string blob(64 * 1024, 'x');
    const auto add = [&](int blobs) {
        for (int i = 0; i < blobs; ++i) {
            SQLite::Statement insert(db, "INSERT INTO t VALUES(?)");
            insert.bindNoCopy(1, blob.data(), static_cast<int>(blob.size()));
            insert.exec();
        }
    };
    const auto fileSize = [&] { return fs::file_size(file); };
    const auto empty = fileSize();

    add(2);  // 32 pages: they wait for the hour
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(fileSize(), empty);

    const int flushesBefore = flushesHere;
    add(70);  // past a thousand pages in the log
    EXPECT_EQ(flushesHere, flushesBefore) << "a commit flushed";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (fileSize() < 32 * blob.size() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_GE(fileSize(), 32 * blob.size()) << "the long log waited";

    add(8);
    checkpointer.reset();
    EXPECT_GE(fileSize(), 80 * blob.size());
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM t").getInt(), 80);
}

}  // namespace
}  // namespace deedwell
