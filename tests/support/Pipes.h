#pragma once
// A named pipe where the game expects a file, and a way to tell whether the
// game opened it. Opening a pipe for reading waits until a writer comes; if
// the code under test did so, a rescuer opens the writing end after a few
// seconds and closes it again, the reader sees the end of the file, and the
// test goes on to fail instead of hanging for ever.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace deedwell::testing {

inline bool MakePipe(const std::filesystem::path& path) {
    return ::mkfifo(path.c_str(), 0644) == 0;
}

// Runs `work`, which may open the pipe at `pipe`. True when it finished by
// itself; false when it was stuck in the pipe and had to be let go.
inline bool FinishesWithoutWaitingOnPipe(const std::filesystem::path& pipe,
                                         const std::function<void()>& work) {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool rescued = false;
    std::thread rescuer([&] {
        std::unique_lock lock(mutex);
        if (finished.wait_for(lock, std::chrono::seconds(3), [&] { return done; })) return;
        lock.unlock();
        // Succeeds only while a reader waits on the pipe.
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            lock.lock();
            rescued = true;
        }
    });
    work();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    rescuer.join();
    return !rescued;
}

}  // namespace deedwell::testing
