/*
 * Picks the folder the game plays from, fills the player's folder from the shipped data, and holds
 * the chosen folder with a DataFolderLock. PrepareDataRoot runs the start in order: BesideProgram
 * and FolderMeant name the folder to hold, Claim locks it before anything is written there, Choose
 * settles the root and may run FillUserData, a second Claim covers a root other than the one held,
 * and MissingGameData decides whether the game can run. ChooseDataRoot makes the same choice with
 * no lock. The copy helpers report through Fail, which keeps only the first failure.
 */
#include "ui/shell/DataRoot.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "records/RecordFiles.h"
#include "ui/shell/DataFolderLock.h"

namespace deedwell::ui {

namespace fs = std::filesystem;

namespace {

constexpr const char* kListingFolder = "realestate";

// Only the owner's execute bit counts. A status that cannot be read counts as not executable, so
// such a file is still copied.
bool IsExecutableFile(const fs::directory_entry& entry) {
    std::error_code ec;
    const auto perms = entry.status(ec).permissions();
    return !ec && (perms & fs::perms::owner_exec) != fs::perms::none;
}

// What the player's umask allows for a new file or folder: the permissions
// the player's own files get, whatever the installed copy's were.
fs::perms PlayersOwn(fs::perms full) {
    // The umask can only be read by setting it, so it is read with 0 and put back at once.
    // Example: mask 022 with `full` 0777 gives 0755, and a file's 0666 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return full & ~static_cast<fs::perms>(mask);
}

// Keeps only the first message, so the player reads what went wrong first. It always returns
// false, so callers can return it directly.
bool Fail(std::string* failure, const std::string& what) {
    if (failure && failure->empty()) *failure = what;
    return false;
}

bool CopyPlayerFile(const fs::path& from, const fs::path& to, std::string* failure) {
    std::error_code ec;
    // A read-only leftover of an earlier copy could not be written over.
    if (fs::exists(fs::symlink_status(to, ec)))
        fs::permissions(to, fs::perms::owner_write, fs::perm_options::add, ec);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) return Fail(failure, "cannot copy " + to.string() + ": " + ec.message());
    // Read-write for everyone less the umask, and never executable, whatever the source file's
    // bits were.
    fs::permissions(to,
                    PlayersOwn(fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                               ~fs::perms::others_exec),
                    ec);
    return !ec || Fail(failure, "cannot give " + to.string() + " your permissions");
}

bool CopyFolder(const fs::path& from, const fs::path& to, std::string* failure) {
    std::error_code ec;
    // An existing folder gives no error here, so a copy started again goes on into it. A file
    // under that name fails the is_directory test.
    fs::create_directory(to, ec);
    if (ec || !fs::is_directory(to, ec))
        return Fail(failure, "cannot make the folder " + to.string());
    fs::permissions(to, PlayersOwn(fs::perms::all), ec);
    if (ec) return Fail(failure, "cannot give " + to.string() + " your permissions");
    fs::directory_iterator it(from, ec);
    if (ec) return Fail(failure, "cannot read " + from.string());
    bool ok = true;
    // Each entry is tried even after one fails: the call comes before `&& ok`, so a failure does
    // not skip the rest.
    for (const auto& entry : it) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory(ec)) {
            ok = CopyFolder(entry.path(), target, failure) && ok;
        } else if (entry.is_regular_file(ec) && !IsExecutableFile(entry)) {
            ok = CopyPlayerFile(entry.path(), target, failure) && ok;
        }
    }
    return ok;
}

}  // namespace

bool HoldsGameData(const fs::path& dir) {
    std::error_code ec;
    // An empty `dir` would make the check look for realestate/ in the current folder, so it is
    // ruled out first.
    return !dir.empty() && fs::is_directory(dir / kListingFolder, ec);
}

bool IsWritableDir(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return false;
    // mkstemp replaces the XXXXXX in this buffer with its own letters, so unlink below removes the
    // very file that was made.
    std::string probe = (dir / ".deedwell-write-probe-XXXXXX").string();
    // mkstemp creates a new file exclusively under a name of its own making.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::string MissingGameData(const fs::path& dir) {
    std::vector<std::string> missing;
    std::error_code ec;
    if (!fs::is_directory(dir / kListingFolder, ec))
        missing.push_back("realestate/ (the listings)");
    if (!fs::is_directory(dir / "renthouses", ec)) {
        missing.push_back("renthouses/ (the homes to rent)");
    } else if (RecordStore(dir).ListRecords("renthouses").empty()) {
        missing.push_back("the rental records in renthouses/");
    }
    if (!fs::is_directory(dir / "pictures", ec)) missing.push_back("pictures/");
    std::string text;
    // Joined for a sentence: three items read "a, b and c", two read "a and b", and one stands
    // alone.
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (i > 0) text += i + 1 == missing.size() ? " and " : ", ";
        text += missing[i];
    }
    return text;
}

bool FillUserData(const fs::path& source, const fs::path& target, std::string* failure) {
    // A target that already has its listing folder is taken as complete and is left as it is.
    if (HoldsGameData(target)) return true;
    if (!HoldsGameData(source)) return Fail(failure, "no game data in " + source.string());
    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec) return Fail(failure, "cannot make the folder " + target.string() + ": " + ec.message());
    fs::permissions(target, fs::perms::owner_all, fs::perm_options::add, ec);

    bool ok = true;
    fs::directory_iterator it(source, ec);
    if (ec) return Fail(failure, "cannot read " + source.string());
    for (const auto& entry : it) {
        const fs::path to = target / entry.path().filename();
        // The listing folder is skipped here and copied last, below.
        if (entry.path().filename() == kListingFolder) continue;
        if (entry.is_directory(ec)) {
            ok = CopyFolder(entry.path(), to, failure) && ok;
        } else if (entry.is_regular_file(ec) && !IsExecutableFile(entry)) {
            ok = CopyPlayerFile(entry.path(), to, failure) && ok;
        }
    }
    // Without its listing folder the target does not count as holding game data, so the next start
    // copies everything again.
    if (!ok) return false;

    // The listing folder marks a complete copy, so it arrives last and whole.
    const fs::path incoming = target / (std::string(kListingFolder) + ".incoming");
    fs::remove_all(incoming, ec);
    if (!CopyFolder(source / kListingFolder, incoming, failure)) return false;
    // The rename makes realestate/ appear only once its copy is whole.
    fs::rename(incoming, target / kListingFolder, ec);
    return !ec || Fail(failure, "cannot complete " + target.string() + ": " + ec.message());
}

namespace {

// Where the data that came with the game is.
fs::path Shipped(const DataRootPlaces& places) {
    return HoldsGameData(places.executableDir) ? places.executableDir : places.installedData;
}

// `besideProgram`: the program's own folder holds the data and may be written.
fs::path Choose(const DataRootPlaces& places, bool besideProgram, std::string* copyFailure) {
    // Preference order: the program's folder when it may be written, then the filled player's
    // folder, then the shipped data. Last comes the program's folder even without data, which
    // MissingGameData then reports.
    if (besideProgram) return places.executableDir;
    const fs::path shipped = Shipped(places);
    if (!places.userData.empty() && FillUserData(shipped, places.userData, copyFailure))
        return places.userData;
    return HoldsGameData(shipped) ? shipped : places.executableDir;
}

bool BesideProgram(const DataRootPlaces& places,
                   const std::function<bool(const fs::path&)>& isWritable) {
    // The writability check is passed in as a function, so the caller decides how a folder is
    // tested.
    return HoldsGameData(places.executableDir) && isWritable(places.executableDir);
}

// The folder the game means to play from: its own, or the player's when
// there is data for it; none when there is nowhere to play from.
fs::path FolderMeant(const DataRootPlaces& places, bool besideProgram) {
    if (besideProgram) return places.executableDir;
    if (places.userData.empty()) return {};
    // Mirrors Choose, so the folder held is the one the copy will write. That is the player's
    // folder when it already holds data or when shipped data can fill it.
    if (HoldsGameData(places.userData) || HoldsGameData(Shipped(places))) return places.userData;
    return {};
}

// Holds `folder` for this game; false, with the message, when another
// running game holds it.
bool Claim(DataRootChoice& choice, const fs::path& folder) {
    // Drops this choice's reference to any earlier lock before making the new one.
    choice.lock.reset();
    choice.lock = std::make_shared<DataFolderLock>(folder);
    if (!choice.lock->InUse()) return true;
    choice.root = folder;
    choice.playable = false;
    choice.message = DataFolderLock::InUseMessage(folder);
    return false;
}

}  // namespace

// The same choice the start makes, with no lock taken and no copy failure recorded.
fs::path ChooseDataRoot(const DataRootPlaces& places,
                        const std::function<bool(const fs::path&)>& isWritable) {
    return Choose(places, BesideProgram(places, isWritable), nullptr);
}

DataRootChoice PrepareDataRoot(const DataRootPlaces& places,
                               const std::function<bool(const fs::path&)>& isWritable) {
    DataRootChoice choice;
    const bool besideProgram = BesideProgram(places, isWritable);
    // Held before the copy writes it.
    const fs::path meant = FolderMeant(places, besideProgram);
    if (!meant.empty()) {
        std::error_code ec;
        // A new player's folder must exist before a lock can be made in it. An error is ignored,
        // and the folder is then played from without a lock.
        fs::create_directories(meant, ec);
        if (!Claim(choice, meant)) return choice;
    }
    std::string copyFailure;
    choice.root = Choose(places, besideProgram, &copyFailure);
    // A copy that failed leaves the player's folder alone this time: the
    // folder played from is the one held.
    if (choice.root != meant && !Claim(choice, choice.root)) return choice;

    // Also reached when the copy failed and the root it fell back to is incomplete. In that case
    // this message is shown instead of the copy failure.
    const std::string missing = MissingGameData(choice.root);
    if (!missing.empty()) {
        choice.playable = false;
        choice.message = "Deedwell cannot start: its data folder " + choice.root.string() +
                         " is missing " + missing +
                         ". Install the game again, or put its data folder back beside it.";
        return choice;
    }
    if (!copyFailure.empty()) {
        choice.message = "Deedwell could not copy its data into your folder " +
                         places.userData.string() + " (" + copyFailure +
                         "). This time it plays from " + choice.root.string() +
                         ", where nothing it saves is kept. It will try the copy again at the "
                         "next start.";
    }
    RecordStore(choice.root).RemoveStaleTemporaryFiles();
    return choice;
}

}  // namespace deedwell::ui
