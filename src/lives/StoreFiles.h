#pragma once
// The files of a store as they lie in the data folder, and what its check
// says, told in words a player can act on.
//
// lives.sqlite and the files SQLite keeps beside it (-journal, -wal, -shm)
// are the player's to copy and restore, so anything may stand in their
// place. A named pipe would hold the open for ever, a link would carry every
// save (and the log beside it) out of the data folder, and a dangling link
// would make a store wherever it points: a store is opened only when each of
// its files is absent or a regular file, as record files are written.

#include <filesystem>
#include <string>
#include <vector>

namespace deedwell {

// The names SQLite gives the files it keeps beside a store.
inline constexpr const char* kStoreSideFiles[] = {"-journal", "-wal", "-shm"};

// Throws StoreError (Unavailable) naming the first of `file` and its side
// files that is there but not a regular file: "lives.sqlite is a named pipe,
// not a file, so the saved lives cannot be opened."
void RefuseStrangeFiles(const std::filesystem::path& file);

// `file` in its folder's real place, links in the folder's own path
// resolved: the player's data folder may well be reached through a link,
// and SQLite, told never to follow one, refuses any on the way. `file` as
// it is when its folder cannot be found.
std::filesystem::path InRealFolder(const std::filesystem::path& file);

// Whether a log or journal beside `file` holds saves not yet folded into it.
bool SavesWaitBeside(const std::filesystem::path& file);

// `file` as an SQLite URI that opens it read-only as a file no one changes:
// SQLite then needs no lock file, and reads a store in a folder it may not
// write.
std::string ImmutableUri(const std::filesystem::path& file);

// One sentence for a store whose check found `problems` (the check's own
// lines): how many, and the first, cut short. `limited`: the check stopped
// counting at that many.
std::string DamageText(const std::string& name, const std::vector<std::string>& problems,
                       bool limited);

}  // namespace deedwell
