// The data root when things go wrong: read-only shipped data, a copy that
// fails half-way, a folder without the game's data, links planted in the
// folder, and the leftovers of writes killed half-way.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "records/RecordFiles.h"
#include "support/Fakes.h"
#include "ui/shell/ProgramFolder.h"
#include "ui/shell/DataRoot.h"

namespace deedwell::testing {
namespace {

namespace fs = std::filesystem;
using ui::DataRootChoice;
using ui::DataRootPlaces;
using ui::PrepareDataRoot;

// Every file and folder below `dir` made read-only, as an installed package
// leaves them.
void MakeReadOnly(const fs::path& dir) {
    // The recursive walk yields only the entries below `dir`, so `dir` itself is set separately,
    // once the walk is done; folders keep read and search bits (0555) so they can still be listed,
    // and files get 0444.
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0555) : fs::perms(0444));
    }
    fs::permissions(dir, fs::perms(0555));
}

// The owner bits are added, never set, so the other bits stay as they are: the top folder first,
// so that the walk can enter it, and then owner write on each entry, which turns 0555 folders into
// 0755 and 0444 files into 0644.
void MakeWritable(const fs::path& dir) {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
}

// A stale, read-only earlier copy and read-only shipped data: the start must still refresh the
// player's copy, and leave every entry in it readable and writable by the player.
TEST(DataRootFailures, ThePlayersCopyHasThePlayersPermissions) {
    TempDir temp;
    const DataRootPlaces places = InstalledGame(temp);
    const fs::path& shipped = places.installedData;
    // InstalledGame leaves the program folder unmade, so it is made here.
    fs::create_directories(places.executableDir);
    // An earlier copy left read-only folders and a read-only, stale rental.
    WriteFile(places.userData / "renthouses" / "1.var", "|||RENT|||1\r\n");
    MakeReadOnly(places.userData);
    MakeReadOnly(shipped);

    const DataRootChoice choice = PrepareDataRoot(places, kReadOnly);
    // The shipped tree is made writable again before any ASSERT can end the test early, so a
    // failure never leaves it locked.
    MakeWritable(shipped);
    ASSERT_TRUE(choice.playable) << choice.message;
    EXPECT_EQ(choice.root, places.userData);
    EXPECT_EQ(choice.message, "");
    // The stale rent of 1 is overwritten by the shipped 350.
    EXPECT_EQ(ReadFile(places.userData / "renthouses" / "1.var"), "|||RENT|||350\r\n");
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(places.userData)) {
        // The lock this start holds on the folder is no part of the copy.
        if (entry.path().filename() == "deedwell.lock") continue;
        const fs::perms perms = entry.status().permissions();
        // Folders need owner read, write and search; files need owner read and write.
        const fs::perms owner = entry.is_directory()
                                    ? fs::perms::owner_all
                                    : fs::perms::owner_read | fs::perms::owner_write;
        EXPECT_EQ(perms & owner, owner) << entry.path();
        // Owner exec is wanted on folders only, so no copied file comes out executable.
        EXPECT_EQ(perms & fs::perms::owner_exec,
                  entry.is_directory() ? fs::perms::owner_exec : fs::perms::none)
            << entry.path();
        ++checked;
    }
    // Six is realestate/, renthouses/ and pictures/ plus 0.var, 1.var and splash.jpg; the iterator
    // never yields the root itself, and the lock file is skipped.
    EXPECT_EQ(checked, 6);  // three folders, three files
}

// A regular file named "pictures" blocks the folder the copy needs, so the copy fails part-way.
TEST(DataRootFailures, AFailedCopySaysSoAndIsDoneAgainWholeAtTheNextStart) {
    TempDir temp;
    const DataRootPlaces places = BuiltGame(temp);
    // A file where the copy needs a folder.
    WriteFile(places.userData / "pictures", "in the way");

    const DataRootChoice failed = PrepareDataRoot(places, kReadOnly);
    EXPECT_TRUE(failed.playable);
    // The build folder still holds all the data, so the game stays playable from there.
    EXPECT_EQ(failed.root, places.executableDir);
    EXPECT_NE(
        failed.message.find("could not copy its data into your folder " + places.userData.string()),
        std::string::npos)
        << failed.message;
    // The message names the exact path that blocked the copy.
    EXPECT_NE(failed.message.find((places.userData / "pictures").string()), std::string::npos);
    EXPECT_NE(failed.message.find("try the copy again at the next start"), std::string::npos);
    // No realestate/ is left behind either, so the failed copy leaves nothing partial for the next
    // start to trust.
    EXPECT_FALSE(fs::exists(places.userData / "realestate"));

    fs::remove(places.userData / "pictures");
    // With the blocker gone, the next start does the whole copy.
    const DataRootChoice next = PrepareDataRoot(places, kReadOnly);
    EXPECT_EQ(next.root, places.userData);
    EXPECT_EQ(next.message, "");
    for (const char* file : {"realestate/0.var", "renthouses/1.var", "pictures/splash.jpg"})
        EXPECT_TRUE(fs::is_regular_file(places.userData / file)) << file;
}

// Each case breaks a fresh program folder in one way, and each must end the start with one exact
// message.
TEST(DataRootFailures, AFolderWithoutTheGamesDataEndsTheGameWithOneMessage) {
    const struct {
        const char* name;
        // Captureless lambdas, so they convert to this plain function pointer.
        void (*damage)(const fs::path& bin);
        const char* missing;
    } cases[] = {
        {"the program alone",
         [](const fs::path& bin) {
             for (const char* folder : {"realestate", "renthouses", "pictures"})
                 fs::remove_all(bin / folder);
         },
         "realestate/ (the listings), renthouses/ (the homes to rent) and pictures/"},
        {"no rental folder", [](const fs::path& bin) { fs::remove_all(bin / "renthouses"); },
         "renthouses/ (the homes to rent)"},
        {"no rental records", [](const fs::path& bin) { fs::remove(bin / "renthouses" / "1.var"); },
         "the rental records in renthouses/"},
        {"no pictures", [](const fs::path& bin) { fs::remove_all(bin / "pictures"); }, "pictures/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir temp;
        // A new temporary folder per case, so the damage of one case never carries into the next.
        const fs::path bin = MakeProgramFolder(temp.Path() / "bin");
        c.damage(bin);
        // share/deedwell is never made, so the damaged bin is the only data on offer.
        DataRootPlaces places{bin, temp.Path() / "share" / "deedwell", temp.Path() / "user"};
        const DataRootChoice choice = PrepareDataRoot(places, kWritable);
        EXPECT_FALSE(choice.playable);
        // Only the part naming what is missing changes: removing renthouses/1.var but keeping its
        // folder gives "the rental records in renthouses/".
        EXPECT_EQ(choice.message, "Deedwell cannot start: its data folder " + bin.string() +
                                      " is missing " + c.missing +
                                      ". Install the game again, or put its data folder back "
                                      "beside it.");
    }
}

TEST(DataRootFailures, TheWriteProbeNeverFollowsALink) {
    TempDir temp;
    const fs::path folder = temp.Path() / "data";
    fs::create_directories(folder);
    WriteFile(temp.Path() / "precious.txt", "keep me");
    // The link carries the probe's own file name and points at a file outside the folder.
    fs::create_symlink(temp.Path() / "precious.txt", folder / ".deedwell-write-probe");

    // The folder still counts as writable, the target keeps its text, the link stays a link, and
    // the folder holds one entry: the probe neither wrote through the link, nor replaced it, nor
    // left a file of its own.
    EXPECT_TRUE(ui::IsWritableDir(folder));
    EXPECT_EQ(ReadFile(temp.Path() / "precious.txt"), "keep me");
    EXPECT_TRUE(fs::is_symlink(folder / ".deedwell-write-probe"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(DataRootFailures, TheStartRemovesTemporaryFilesOfKilledWrites) {
    TempDir temp;
    const DataRootPlaces places = BuiltGame(temp);
    // The child exits at once and is reaped, so its pid names a process known to have ended; that
    // pid is the suffix of the leftover temporary file.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const fs::path stale =
        places.executableDir / "realestate" / ("4.var.tmp" + std::to_string(child));
    WriteFile(stale, "|||PRICE|||9");

    // A writable build folder is kept as the root, its leftover is removed, and the real records
    // stay.
    EXPECT_EQ(PrepareDataRoot(places, kWritable).root, places.executableDir);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(places.executableDir / "realestate" / "0.var"));
}

}  // namespace
}  // namespace deedwell::testing
