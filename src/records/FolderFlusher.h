#pragma once
// The folder flushes of record writes, on a thread of their own.
//
// A record write renames its flushed temporary file over the record; only a
// flush of the folder keeps that rename through a power loss. A kill cannot
// undo it (the system already holds it), so the click that wrote need not
// wait for the disk: the folder is handed to this thread, which flushes it
// at once, and flushes it only once for all the writes that came in while it
// was flushing (a month rewrites several listings in one folder). A power
// loss in that moment leaves the old record whole, never a torn one.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace deedwell {

class FolderFlusher {
  public:
    // The one of the process: started with the first write, and at exit
    // it flushes what is left before it ends.
    static FolderFlusher& Instance();

    // `folder` had an entry changed: flush it soon.
    void Add(const std::filesystem::path& folder);
    // Returns once every folder added before the call is flushed.
    void Wait();

    FolderFlusher();
    ~FolderFlusher();
    FolderFlusher(const FolderFlusher&) = delete;
    FolderFlusher& operator=(const FolderFlusher&) = delete;

  private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable flushed_;
    std::set<std::string> waiting_;
    std::uint64_t added_ = 0;  // folders handed in, and how many of them are flushed
    std::uint64_t done_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace deedwell
