#pragma once
// Where the program directory is: the one folder whose listings, rentals,
// pictures and record files the game reads and writes.
//
// A game run from its build folder (or unpacked somewhere the player may
// write) uses the folder of its executable. An installed game cannot write
// there, so it uses the player's own data folder instead, filled on the first
// start with a copy of the data that came with the game.
//
// The game holds its data folder while it runs (DataFolderLock.h), taken
// before it first writes there: a second game started on the same folder
// is told so and ends.
//
// The start says so when that goes wrong: a copy that fails is reported (and
// tried again, whole, at the next start), and a folder without the game's
// data ends the game with a message that names the folder and what it lacks.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace deedwell::ui {

class DataFolderLock;

// True when `dir` holds the game's data: its listing folder realestate/.
bool HoldsGameData(const std::filesystem::path& dir);

// True when a file can be created (and removed again) in `dir`. The probe is
// a new file of a name no one can foresee, created exclusively: a link in the
// folder is never followed, and no file but the probe is ever written.
bool IsWritableDir(const std::filesystem::path& dir);

// What `dir` lacks of the game's data, for the player to read: the listing,
// rental and picture folders, and at least one rental record. Empty when
// nothing is missing.
std::string MissingGameData(const std::filesystem::path& dir);

struct DataRootPlaces {
    std::filesystem::path executableDir;  // the folder of the running program
    std::filesystem::path installedData;  // the shipped data of an installed game
    std::filesystem::path userData;       // the player's own data folder
};

// Copies the game's data from `source` into `target` unless `target` already
// holds it. The listing folder is copied last, under a temporary name that is
// renamed at the end, so an interrupted or failed copy is done again, whole,
// next time. Copies get the player's own permissions, never the read-only
// bits of an installed copy; leftovers of an earlier copy are made writable
// again. Only regular files and folders are copied, and no executable file
// (the program itself). On failure, `failure` (when given) says what failed.
bool FillUserData(const std::filesystem::path& source, const std::filesystem::path& target,
                  std::string* failure = nullptr);

// The program directory for these places (see the top of this file). When the
// player's folder cannot be filled, the shipped data is used as it is: the
// game still runs, and only its writes are lost.
std::filesystem::path ChooseDataRoot(
    const DataRootPlaces& places,
    const std::function<bool(const std::filesystem::path&)>& isWritable = IsWritableDir);

// The start's choice with what the player must be told about it.
struct DataRootChoice {
    std::filesystem::path root;
    bool playable = true;  // false: the game cannot run, and `message` says why
    std::string message;   // "" when there is nothing to tell
    // Held for as long as the game runs; none where no lock can be made.
    std::shared_ptr<DataFolderLock> lock;
};

// ChooseDataRoot, holding the chosen folder from before the first write to
// it (the copy into the player's folder is one): a folder another running
// game holds is not playable. Then: a failed copy into the player's folder
// gives a message (the game goes on with the shipped data); a chosen folder
// without the game's data is not playable; and the temporary files of
// record writes that were killed half-way are removed from it.
DataRootChoice PrepareDataRoot(
    const DataRootPlaces& places,
    const std::function<bool(const std::filesystem::path&)>& isWritable = IsWritableDir);

}  // namespace deedwell::ui
