// The store's files as they lie in the data folder: anything but a regular
// file in place of lives.sqlite or a file beside it is refused before SQLite
// touches it, a store in a folder that may not be written is still read, and
// a damaged store is told in one sentence.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <string>

#include "lives/Lives.h"
#include "lives/PlayedLife.h"
#include "lives/StoreFiles.h"
#include "support/Pipes.h"

namespace deedwell {
namespace {

namespace fs = std::filesystem;
using testing::PlayedLife;

// A store with one life, played a few months at a time, each month saved.
struct StoreWithALife {
    explicit StoreWithALife(const fs::path& file, std::uint64_t seed = 20300101)
        : store(LifeStore::Open(file)), life(seed) {
        life.Start();
        id = store.StartLife("Robin", life.game);
        Play(4);
    }
    void Play(int months) {
        for (int month = 0; month < months; ++month) {
            life.PlayMonth();
            store.Save(id, life.game);
        }
    }
    LifeStore store;
    PlayedLife life;
    std::int64_t id = 0;
};

// A store of one life, closed (its log folded in).
void MakeStore(const fs::path& file) {
    StoreWithALife{file};
}

std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::string Contents(const fs::path& file) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(file, bytes)) << file;
    return bytes;
}

// Root may write any file: the store is opened under another user's rights.
class AsNobody {
  public:
    AsNobody() : was_(::geteuid() == 0 ? setfsuid(65534) : -1) {}
    ~AsNobody() {
        if (was_ >= 0) setfsuid(static_cast<uid_t>(was_));
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

  private:
    int was_;
};

struct StrangeStore {
    const char* what;
    // Makes the strange file in `folder`, with `outside` a folder beside it.
    std::function<void(const fs::path& folder, const fs::path& outside)> make;
    const char* message;
};

TEST(StoreFiles, AnythingButARegularFileIsRefusedUntouchedAndTheGameIsToldWhat) {
    const std::vector<StrangeStore> cases = {
        {"a named pipe",
         [](const fs::path& folder, const fs::path&) {
             ASSERT_TRUE(testing::MakePipe(folder / kStoreFileName));
         },
         "lives.sqlite is a named pipe, not a file, so the saved lives cannot be opened."},
        {"a link to a store elsewhere",
         [](const fs::path& folder, const fs::path& outside) {
             MakeStore(outside / "elsewhere.sqlite");
             fs::create_symlink(outside / "elsewhere.sqlite", folder / kStoreFileName);
         },
         "lives.sqlite is a symbolic link, not a file, so the saved lives cannot be opened."},
        {"a link to nothing",
         [](const fs::path& folder, const fs::path& outside) {
             fs::create_symlink(outside / "made-here.sqlite", folder / kStoreFileName);
         },
         "lives.sqlite is a symbolic link, not a file, so the saved lives cannot be opened."},
        {"a folder",
         [](const fs::path& folder, const fs::path&) {
             fs::create_directory(folder / kStoreFileName);
         },
         "lives.sqlite is a folder, not a file, so the saved lives cannot be opened."},
        {"a linked log beside a store",
         [](const fs::path& folder, const fs::path& outside) {
             MakeStore(folder / kStoreFileName);
             fs::create_symlink(outside / "log", folder / "lives.sqlite-wal");
         },
         "lives.sqlite-wal is a symbolic link, not a file, so the saved lives cannot be "
         "opened."},
        {"a pipe for a journal",
         [](const fs::path& folder, const fs::path&) {
             MakeStore(folder / kStoreFileName);
             ASSERT_TRUE(testing::MakePipe(folder / "lives.sqlite-journal"));
         },
         "lives.sqlite-journal is a named pipe, not a file, so the saved lives cannot be "
         "opened."},
        {"a folder for the shared memory",
         [](const fs::path& folder, const fs::path&) {
             fs::create_directory(folder / "lives.sqlite-shm");
         },
         "lives.sqlite-shm is a folder, not a file, so the saved lives cannot be opened."},
    };
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> opens = {
        {"to save", [](const fs::path& file) { LifeStore::Open(file); }},
        {"to read", [](const fs::path& file) { LifeStore::OpenReadOnly(file); }},
    };
    for (const StrangeStore& c : cases) {
        for (const auto& [how, open] : opens) {
            SCOPED_TRACE(std::string(c.what) + ", opened " + how);
            testing::TempDir dir;
            const fs::path folder = dir.Path() / "data";
            const fs::path outside = dir.Path() / "outside";
            fs::create_directories(folder);
            fs::create_directories(outside);
            c.make(folder, outside);
            const std::set<std::string> before = Entries(folder);
            const std::set<std::string> outsideBefore = Entries(outside);
            const std::string elsewhere = outsideBefore.count("elsewhere.sqlite")
                                              ? Contents(outside / "elsewhere.sqlite")
                                              : "";
            const fs::path file = folder / kStoreFileName;
            bool refused = false;
            EXPECT_TRUE(testing::FinishesWithoutWaitingOnPipe(file, [&] {
                try {
                    open(file);
                } catch (const StoreError& e) {
                    refused = true;
                    EXPECT_EQ(e.kind, StoreError::Kind::Unavailable);
                    EXPECT_EQ(std::string(e.what()), c.message);
                }
            }));
            EXPECT_TRUE(refused);
            EXPECT_EQ(Entries(folder), before) << "a file was made or moved in the data folder";
            EXPECT_EQ(Entries(outside), outsideBefore) << "a file was made outside it";
            if (!elsewhere.empty()) {
                EXPECT_TRUE(Contents(outside / "elsewhere.sqlite") == elsewhere);
            }
        }
    }
}

// Only the store's own files must be files: the data folder itself may be
// reached through a link, as a home folder moved to another disk is.
TEST(StoreFiles, AStoreInAFolderReachedThroughALinkIsKeptAsAnyOther) {
    testing::TempDir dir;
    fs::create_directories(dir.Path() / "disk" / "data");
    fs::create_directory_symlink(dir.Path() / "disk", dir.Path() / "home");
    const fs::path file = dir.Path() / "home" / "data" / kStoreFileName;
    MakeStore(file);
    EXPECT_TRUE(
        fs::is_regular_file(fs::symlink_status(dir.Path() / "disk" / "data" / kStoreFileName)));
    LifeStore store = LifeStore::Open(file);
    EXPECT_EQ(store.File(), file);
    EXPECT_TRUE(store.Writable());
    EXPECT_EQ(store.RecentLives().size(), 1u);
    EXPECT_EQ(LifeStore::OpenReadOnly(file).RecentLives().size(), 1u);
}

// The player may make the data folder read-only (or restore it so): the
// lives it holds are still offered, and nothing is written there.
TEST(StoreFiles, AStoreInAFolderThatMayNotBeWrittenIsStillRead) {
    testing::TempDir dir;
    const fs::path folder = dir.Path() / "data";
    fs::create_directories(folder);
    const fs::path file = folder / kStoreFileName;
    MakeStore(file);
    fs::permissions(file, fs::perms(0644));
    fs::permissions(folder, fs::perms(0555));
    const std::set<std::string> before = Entries(folder);
    std::vector<LifeSummary> lives;
    {
        AsNobody nobody;
        EXPECT_THROW(LifeStore::Open(file), StoreError);
        LifeStore store = LifeStore::OpenReadOnly(file);
        EXPECT_FALSE(store.Writable());
        lives = store.RecentLives();
        ASSERT_EQ(lives.size(), 1u);
        PlayedLife next(7);
        store.Continue(lives[0].id, next.game);
        EXPECT_EQ(MonthIndex(next.game), lives[0].month);
    }
    EXPECT_EQ(lives[0].name, "Robin");
    EXPECT_EQ(Entries(folder), before);
    fs::permissions(folder, fs::perms::owner_all);
}

// Saves that wait in a log beside the store are part of it: a store whose
// log cannot be read with it is not shown without them.
TEST(StoreFiles, AStoreWhoseLogCannotBeReadInAReadOnlyFolderIsNotShownWithoutIt) {
    testing::TempDir dir;
    const fs::path folder = dir.Path() / "data";
    fs::create_directories(folder);
    StoreWithALife running(dir.Path() / kStoreFileName);
    // A copy taken while the game ran, the log with it but not its index.
    for (const char* name : {"lives.sqlite", "lives.sqlite-wal"})
        fs::copy_file(dir.Path() / name, folder / name);
    ASSERT_GT(fs::file_size(folder / "lives.sqlite-wal"), 0u);
    for (const auto& entry : fs::directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms(0644));
    fs::permissions(folder, fs::perms(0555));
    {
        AsNobody nobody;
        try {
            LifeStore::OpenReadOnly(folder / kStoreFileName);
            ADD_FAILURE() << "opened without its log";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.kind, StoreError::Kind::Unavailable) << e.what();
        }
    }
    fs::permissions(folder, fs::perms::owner_all);
    // Where it may be written, the log is folded in and every save is there.
    EXPECT_EQ(LifeStore::Open(folder / kStoreFileName).RecentLives().size(), 1u);
}

// A healthy store restored beside the log of another, longer life (left by
// a game that was killed): SQLite plays the stranger's log into it, and its
// check then finds a hundred problems. The player reads one sentence.
TEST(StoreFiles, ADamagedStoreIsToldInOneShortSentence) {
    testing::TempDir dir;
    const fs::path file = dir.Path() / kStoreFileName;
    MakeStore(file);
    // The other store's log once it began afresh: only the pages its last
    // months changed, of a file far longer than this one.
    testing::TempDir other;
    StoreWithALife running(other.Path() / kStoreFileName, 99);
    running.Play(60);
    SQLite::Database((other.Path() / kStoreFileName).string(), SQLite::OPEN_READWRITE)
        .exec("PRAGMA wal_checkpoint(TRUNCATE)");
    running.Play(2);
    fs::copy_file(other.Path() / "lives.sqlite-wal", dir.Path() / "lives.sqlite-wal");
    try {
        LifeStore::Open(file);
        FAIL() << "opened";
    } catch (const StoreError& e) {
        const std::string message = e.what();
        std::cout << message << "\n";
        EXPECT_EQ(e.kind, StoreError::Kind::Damaged);
        EXPECT_EQ(message.rfind("lives.sqlite is damaged: the check found at least 100 problems, "
                                "the first: ",
                                0),
                  0u)
            << message;
        EXPECT_LE(message.size(), 200u) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

TEST(StoreFiles, ACheckIsToldAsHowManyProblemsAndTheFirst) {
    const std::string longLine = "On tree page 7 cell 2: " + std::string(300, 'x');
    const struct {
        std::vector<std::string> problems;
        bool limited;
        std::string text;
    } cases[] = {
        {{}, false, "lives.sqlite is damaged."},
        {{"Page 4 is never used"}, false, "lives.sqlite is damaged: Page 4 is never used."},
        {{"Page 4 is never used", "Page 5 is never used"},
         false,
         "lives.sqlite is damaged: the check found 2 problems, the first: Page 4 is never used."},
        {std::vector<std::string>(100, "Page 4 is never used"), true,
         "lives.sqlite is damaged: the check found at least 100 problems, the first: Page 4 is "
         "never used."},
        {
            {longLine},
            false,
            "lives.sqlite is damaged: On tree page 7 cell 2: " + std::string(77, 'x') + "….",
        },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DamageText("lives.sqlite", c.problems, c.limited), c.text);
    }
}

}  // namespace
}  // namespace deedwell
