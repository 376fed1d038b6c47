#pragma once
// One running game per data folder.
//
// Two games playing from one folder would write the same records and save
// into the same lives.sqlite, each over the other's lives, and neither would
// know. So a game holds deedwell.lock in its data folder from before its
// first write there until it ends; a second game started on that folder is
// told which folder is in use and ends. A game that crashed leaves its lock
// behind: the lock names its process, and a lock whose process is no longer
// running is taken over at once (never by its age: a game may run for days).
//
// A folder where no lock can be made (read-only, or not there) is played
// from without one: nothing a game writes can be kept there either, so two
// games cannot spoil it.

#include <QLockFile>
#include <filesystem>
#include <memory>
#include <string>

namespace deedwell::ui {

inline constexpr const char* kDataFolderLockName = "deedwell.lock";

class DataFolderLock {
  public:
    // Tries to take the lock of `folder` at once.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Whether this game holds the folder.
    bool Held() const { return held_; }
    // Whether another running game holds it.
    bool InUse() const { return inUse_; }

    // What a second game tells the player before it ends.
    static std::string InUseMessage(const std::filesystem::path& folder);

  private:
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
    bool inUse_ = false;
};

}  // namespace deedwell::ui
