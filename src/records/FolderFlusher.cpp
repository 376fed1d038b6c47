/*
 * Flushes folders handed to Add on one background thread, gathering repeats into a set so each
 * folder is flushed once per batch. added_ counts Add calls; done_ is the count that the last
 * finished batch covered. Wait blocks until done_ reaches the count it saw on entry. The
 * destructor sets stopping_ and joins, and Run empties anything still waiting before it exits.
 */
#include "records/FolderFlusher.h"

#include <fcntl.h>
#include <unistd.h>

#include "records/FileAccess.h"

namespace deedwell {

namespace {

// File systems that cannot flush a folder say so with EINVAL; the write
// itself has still happened.
void FlushFolder(const std::string& folder) {
    const FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that cannot be opened is skipped, and the fsync result is not checked.
    if (dir.IsOpen()) ::fsync(dir.Get());
}

}  // namespace

FolderFlusher& FolderFlusher::Instance() {
    static FolderFlusher flusher;
    return flusher;
}

FolderFlusher::FolderFlusher() : thread_([this] { Run(); }) {}

FolderFlusher::~FolderFlusher() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void FolderFlusher::Add(const std::filesystem::path& folder) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // An empty parent path means the current folder.
        waiting_.insert(folder.empty() ? std::string(".") : folder.string());
        ++added_;
    }
    wake_.notify_one();
}

void FolderFlusher::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Adds made after this snapshot do not extend the wait.
    const std::uint64_t until = added_;
    flushed_.wait(lock, [&] { return done_ >= until; });
}

void FolderFlusher::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !waiting_.empty() || stopping_; });
        if (waiting_.empty()) break;  // stopping, with nothing left
        std::set<std::string> batch;
        batch.swap(waiting_);
        // Read under the same lock as the swap, so every Add counted here is in this batch or an
        // earlier one.
        const std::uint64_t upTo = added_;
        // Adds can go on while the folders are flushed; they land in the next batch.
        lock.unlock();
        for (const std::string& folder : batch) FlushFolder(folder);
        lock.lock();
        done_ = upTo;
        flushed_.notify_all();
    }
}

}  // namespace deedwell
