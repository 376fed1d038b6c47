#pragma once
// Folding the store's write-ahead log into the file, away from the saves.
//
// A save is one transaction appended to lives.sqlite-wal, with no disk flush
// (synchronous=NORMAL): a kill cannot lose it, since the system already holds
// it, but a power cut can lose what was never flushed. SQLite would fold the
// log into the file (a checkpoint, two flushes) inside whichever save found
// the log long enough, so that click waited for the disk. Here the store's
// connection no longer checkpoints at all: a thread with its own connection
// does, a short while after a save, so a power cut loses at most the saves
// of the last `kMostLost` (and the time a flush takes), and a burst of saves
// shares one checkpoint. What a killed run left in the log is folded in as
// the store opens. The log is flushed before it is folded in, and the file
// after, as SQLite always does; a checkpoint never blocks a save. After a
// whole checkpoint the log starts again from its beginning, with a flush of
// its new header: that write too is made here.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;
namespace SQLite {
class Database;
}

namespace deedwell {

class Checkpointer {
  public:
    static constexpr std::chrono::milliseconds kMostLost{500};
    // A log this long (in pages) is folded in without waiting: SQLite's own
    // measure. Each store opened reads the whole log, and a game killed
    // again and again would leave it growing.
    static constexpr int kLongLog = 1000;

    // Takes over the checkpoints of `store`, an open connection to `file` in
    // write-ahead-log mode; nullptr (and SQLite keeps checkpointing by
    // itself) when its own connection cannot be opened.
    static std::unique_ptr<Checkpointer> Start(sqlite3* store, const std::filesystem::path& file,
                                               std::chrono::milliseconds wait = kMostLost);

    // A last checkpoint of everything saved, then the thread ends; the
    // store's connection goes on without checkpoints until it is closed
    // (closing the last connection folds the log in and removes it).
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // Called by SQLite after each transaction the store commits.
    static int Committed(void* self, sqlite3* db, const char* name, int frames);

  private:
    Checkpointer(sqlite3* store, std::unique_ptr<SQLite::Database> own,
                 std::chrono::milliseconds wait);
    void Run();
    // Folds in what the log holds; false when some of it is left.
    bool Fold();
    void StartTheLogAgain();

    sqlite3* store_;
    std::unique_ptr<SQLite::Database> own_;
    std::chrono::milliseconds wait_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool saved_ = false;  // a commit not folded in yet
    bool longLog_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace deedwell
