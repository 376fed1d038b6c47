// One running game per data folder: a second game is refused while the first
// runs and before it writes anything; a lock left by a game that died, or
// anything else under the lock's name, never keeps the folder for ever.

#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "support/Fakes.h"
#include "support/Pipes.h"
#include "ui/shell/DataFolderLock.h"
#include "ui/shell/DataRoot.h"
#include "ui/shell/ProgramFolder.h"

namespace deedwell::testing {
namespace {

namespace fs = std::filesystem;
using ui::DataFolderLock;

// A game that took the lock of `folder` and died without letting go.
void CrashWithTheLock(const fs::path& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        const DataFolderLock lock(folder);
        ::_exit(lock.Held() ? 0 : 1);  // no destructor: the lock stays behind
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game did not get the lock";
}

// An empty lock, as a kill while it was being written leaves it, written
// `ago` before now.
void EmptyLock(const fs::path& folder, std::chrono::seconds ago) {
    const fs::path lock = folder / ui::kDataFolderLockName;
    WriteFile(lock, "");
    fs::last_write_time(lock, fs::file_time_type::clock::now() - ago);
}

TEST(DataFolderLock, ASecondGameIsRefusedWhileTheFirstRuns) {
    TempDir dir;
    auto first = std::make_unique<DataFolderLock>(dir.Path());
    ASSERT_TRUE(first->Held());
    EXPECT_TRUE(fs::is_regular_file(dir.Path() / "deedwell.lock"));
    const DataFolderLock second(dir.Path());
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(second.InUse());
    // A game may run for days: its lock never grows stale while it runs.
    fs::last_write_time(dir.Path() / "deedwell.lock",
                        fs::file_time_type::clock::now() - std::chrono::hours(72));
    EXPECT_TRUE(DataFolderLock(dir.Path()).InUse());
    first.reset();
    EXPECT_FALSE(fs::exists(dir.Path() / "deedwell.lock"));
    EXPECT_TRUE(DataFolderLock(dir.Path()).Held());
}

TEST(DataFolderLock, WhatALockLeftBehindMeans) {
    const struct {
        const char* what;
        std::function<void(const fs::path& folder, const fs::path& outside)> leave;
        bool held;
    } cases[] = {
        {"the lock of a game that crashed",
         [](const fs::path& folder, const fs::path&) { CrashWithTheLock(folder); }, true},
        {"an empty lock of long ago",
         [](const fs::path& folder, const fs::path&) { EmptyLock(folder, std::chrono::hours(1)); },
         true},
        {"an empty lock just made, by a game starting now",
         [](const fs::path& folder, const fs::path&) {
             EmptyLock(folder, std::chrono::seconds(0));
         },
         false},
        {"a named pipe",
         [](const fs::path& folder, const fs::path&) {
             ASSERT_TRUE(MakePipe(folder / ui::kDataFolderLockName));
         },
         true},
        {"a link to a file of the player's",
         [](const fs::path& folder, const fs::path& outside) {
             fs::create_symlink(outside / "letter.txt", folder / ui::kDataFolderLockName);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path folder = dir.Path() / "data";
        const fs::path outside = dir.Path() / "outside";
        WriteFile(outside / "letter.txt", "Dear Robin");
        fs::create_directories(folder);
        c.leave(folder, outside);
        std::unique_ptr<DataFolderLock> lock;
        EXPECT_TRUE(FinishesWithoutWaitingOnPipe(folder / ui::kDataFolderLockName, [&] {
            lock = std::make_unique<DataFolderLock>(folder);
        }));
        EXPECT_EQ(lock->Held(), c.held);
        EXPECT_EQ(lock->InUse(), !c.held);
        EXPECT_EQ(ReadFile(outside / "letter.txt"), "Dear Robin");
        if (c.held) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "deedwell.lock")));
        }
    }
}

// Nothing can be written in a read-only folder, so two games cannot spoil
// it: the game plays from it without a lock, and a folder under the lock's
// name is left alone.
TEST(DataFolderLock, WhereNoLockCanBeMadeTheGamePlaysWithoutOne) {
    TempDir dir;
    const fs::path readOnly = dir.Path() / "read-only";
    fs::create_directories(readOnly);
    fs::permissions(readOnly, fs::perms(0555));
    const fs::path withFolder = dir.Path() / "with-a-folder";
    fs::create_directories(withFolder / ui::kDataFolderLockName);
    for (const fs::path& folder : {readOnly, withFolder}) {
        SCOPED_TRACE(folder.filename().string());
        const int was = ::geteuid() == 0 ? setfsuid(65534) : -1;
        const DataFolderLock lock(folder);
        if (was >= 0) setfsuid(static_cast<uid_t>(was));
        EXPECT_FALSE(lock.Held());
        EXPECT_FALSE(lock.InUse());
    }
    EXPECT_TRUE(fs::is_directory(withFolder / ui::kDataFolderLockName));
    fs::permissions(readOnly, fs::perms::owner_all);
}

// The start holds the folder before its first write: a second start on a
// folder in use copies nothing into it, names it in its message, and cannot
// play; once the first game ends the folder is free.
TEST(DataFolderLock, AStartOnAFolderInUseIsToldAndWritesNothing) {
    TempDir temp;
    const ui::DataRootPlaces places = InstalledGame(temp);
    fs::create_directories(places.userData);

    auto running = std::make_unique<DataFolderLock>(places.userData);
    ASSERT_TRUE(running->Held());
    const ui::DataRootChoice second = ui::PrepareDataRoot(places, kReadOnly);
    EXPECT_FALSE(second.playable);
    EXPECT_EQ(second.message, "Deedwell is already running with its data folder " +
                                  places.userData.string() +
                                  ". Only one game at a time can play from a data folder: go on "
                                  "with the one that is running, or close it and start again.");
    EXPECT_FALSE(fs::exists(places.userData / "realestate"));

    running.reset();
    const ui::DataRootChoice first = ui::PrepareDataRoot(places, kReadOnly);
    EXPECT_TRUE(first.playable) << first.message;
    EXPECT_EQ(first.root, places.userData);
    EXPECT_TRUE(fs::exists(places.userData / "realestate" / "0.var"));
    EXPECT_TRUE(first.lock && first.lock->Held());
    EXPECT_TRUE(DataFolderLock(places.userData).InUse());
}

}  // namespace
}  // namespace deedwell::testing
