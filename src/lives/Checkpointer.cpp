#include "lives/Checkpointer.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace deedwell {

std::unique_ptr<Checkpointer> Checkpointer::Start(sqlite3* store, const std::filesystem::path& file,
                                                  std::chrono::milliseconds wait) {
    std::unique_ptr<SQLite::Database> own;
    try {
        own = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE, 100);
        own->exec("PRAGMA synchronous = NORMAL");
        own->exec("PRAGMA wal_autocheckpoint = 0");
        // Opens the log on this connection, so the first checkpoint finds it.
        own->execAndGet("SELECT count(*) FROM sqlite_master");
    } catch (const SQLite::Exception&) {
        return nullptr;
    }
    std::unique_ptr<Checkpointer> checkpointer(new Checkpointer(store, std::move(own), wait));
    // What a killed run left in the log, folded in before the first save.
    if (!checkpointer->Fold()) checkpointer->saved_ = true;
    checkpointer->thread_ = std::thread([raw = checkpointer.get()] { raw->Run(); });
    // The hook replaces SQLite's own checkpoints after a commit.
    sqlite3_wal_hook(store, &Checkpointer::Committed, checkpointer.get());
    return checkpointer;
}

Checkpointer::Checkpointer(sqlite3* store, std::unique_ptr<SQLite::Database> own,
                           std::chrono::milliseconds wait)
    : store_(store), own_(std::move(own)), wait_(wait) {}

Checkpointer::~Checkpointer() {
    sqlite3_wal_hook(store_, nullptr, nullptr);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

int Checkpointer::Committed(void* self, sqlite3*, const char*, int pages) {
    auto* checkpointer = static_cast<Checkpointer*>(self);
    {
        const std::lock_guard<std::mutex> lock(checkpointer->mutex_);
        checkpointer->saved_ = true;
        checkpointer->longLog_ = checkpointer->longLog_ || pages >= kLongLog;
    }
    checkpointer->wake_.notify_one();
    return SQLITE_OK;
}

void Checkpointer::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return saved_ || stopping_; });
        if (stopping_) break;
        // The saves of the next moments join this one's checkpoint.
        wake_.wait_for(lock, wait_, [this] { return stopping_ || longLog_; });
        saved_ = false;
        longLog_ = false;
        lock.unlock();
        const bool whole = Fold();
        lock.lock();
        // What a save kept in the log meanwhile is taken next time.
        if (!whole) saved_ = true;
    }
    lock.unlock();
    Fold();
}

bool Checkpointer::Fold() {
    int logged = 0;
    int folded = 0;
    const int result = sqlite3_wal_checkpoint_v2(own_->getHandle(), "main",
                                                 SQLITE_CHECKPOINT_PASSIVE, &logged, &folded);
    if (result != SQLITE_OK || folded < logged) return false;
    if (logged > 0) StartTheLogAgain();
    return true;
}

void Checkpointer::StartTheLogAgain() {
    // The first write after a whole checkpoint starts the log from its
    // beginning, and flushes its new header before anything follows it. That
    // write is made here, one that changes nothing, so that it is not the
    // next save's. A save that comes first does it itself.
    try {
        SQLite::Transaction write(*own_, SQLite::TransactionBehavior::IMMEDIATE);
        const int version = own_->execAndGet("PRAGMA user_version").getInt();
        own_->exec("PRAGMA user_version = " + std::to_string(version));
        write.commit();
    } catch (const SQLite::Exception&) {
    }
}

}  // namespace deedwell
