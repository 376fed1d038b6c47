// Choosing the program directory: the build folder when it can be written,
// else the player's own folder filled from the shipped data.

#include <gtest/gtest.h>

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
using ui::ChooseDataRoot;
using ui::DataRootPlaces;

// A writable build folder with its data is used as it is, and the player's folder is never made.
TEST(DataRoot, AWritableProgramFolderWithDataIsUsedAsItIs) {
    TempDir temp;
    const DataRootPlaces places = BuiltGame(temp);
    EXPECT_EQ(ChooseDataRoot(places, kWritable), places.executableDir);
    EXPECT_FALSE(fs::exists(places.userData));
}

// The probe says read-only, so the data is copied byte for byte, \r\n included, while the program
// and any realestate.incoming folder stay out of the copy.
TEST(DataRoot, AReadOnlyProgramFolderIsCopiedOnceIntoThePlayersFolder) {
    TempDir temp;
    const DataRootPlaces places = BuiltGame(temp);

    EXPECT_EQ(ChooseDataRoot(places, kReadOnly), places.userData);
    EXPECT_EQ(ReadFile(places.userData / "realestate" / "0.var"), "|||PRICE|||90000\r\n");
    EXPECT_EQ(ReadFile(places.userData / "renthouses" / "1.var"), "|||RENT|||350\r\n");
    EXPECT_TRUE(fs::exists(places.userData / "pictures" / "splash.jpg"));
    EXPECT_FALSE(fs::exists(places.userData / "deedwell"));
    EXPECT_FALSE(fs::exists(places.userData / "realestate.incoming"));

    // The market the player's games have written is kept on the next start.
    WriteFile(places.userData / "realestate" / "0.var", "|||PRICE|||120000\r\n");
    // The second start keeps the player's 120000, so the copy is made once and never redone over
    // the player's data.
    EXPECT_EQ(ChooseDataRoot(places, kReadOnly), places.userData);
    EXPECT_EQ(ReadFile(places.userData / "realestate" / "0.var"), "|||PRICE|||120000\r\n");
}

TEST(DataRoot, AnInstalledGameTakesItsDataFromTheInstalledCopy) {
    TempDir temp;
    const DataRootPlaces places = InstalledGame(temp);
    WriteFile(places.executableDir / "deedwell", "program");
    // Even with a writable probe, the user folder is chosen, because the program folder holds only
    // the program and the data lies in the installed copy.
    EXPECT_EQ(ChooseDataRoot(places, kWritable), places.userData);
    EXPECT_TRUE(fs::exists(places.userData / "realestate" / "0.var"));
}

TEST(DataRoot, WhenThePlayersFolderCannotBeMadeTheShippedDataIsUsed) {
    TempDir temp;
    WriteFile(temp.Path() / "blocked", "a file where a folder should be");
    DataRootPlaces places{
        MakeProgramFolder(temp.Path() / "bin"), {}, temp.Path() / "blocked" / "user"};
    EXPECT_EQ(ChooseDataRoot(places, kReadOnly), places.executableDir);
}

// These use the real probe, not the fakes: an existing folder is writable, a missing one is not,
// and no probe file stays behind.
TEST(DataRoot, TheWritableProbeTellsFoldersFromMissingOnes) {
    TempDir temp;
    EXPECT_TRUE(ui::IsWritableDir(temp.Path()));
    EXPECT_FALSE(ui::IsWritableDir(temp.Path() / "missing"));
    EXPECT_TRUE(fs::is_empty(temp.Path()));  // the probe leaves nothing behind
}

}  // namespace
}  // namespace deedwell::testing
