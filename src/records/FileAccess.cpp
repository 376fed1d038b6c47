#include "records/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <system_error>

#include "records/FolderFlusher.h"

namespace deedwell {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".tmp";

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ProcessIsRunning(long pid) {
    if (pid <= 0) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

FileHandle::~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

int FileHandle::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

FileHandle OpenRegularFile(const fs::path& path) {
    if (path.empty()) return {};
    // Without O_NONBLOCK, opening a pipe waits for a writer; with it the open
    // returns at once and the type check below turns the pipe away.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) return {};
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    // Reads of a regular file never block; clear the flag all the same.
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags >= 0) ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK);
    return file;
}

bool ReadRegularFile(const fs::path& path, std::uintmax_t maxBytes, std::string& content) {
    const FileHandle file = OpenRegularFile(path);
    if (!file.IsOpen()) return false;
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || info.st_size < 0 ||
        static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return false;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) return false;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    content = std::move(bytes);
    return true;
}

bool WriteFileDurably(const fs::path& path, std::string_view content) {
    fs::path temp = path;
    temp += std::string(kTemporaryMark) + std::to_string(::getpid());
    {
        // O_NOFOLLOW: a link planted under the temporary name is refused, so
        // the write can never land in the file it points to. O_NONBLOCK: a
        // pipe planted there fails at once instead of waiting for a reader.
        FileHandle out(::open(temp.c_str(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                              0666));
        if (!out.IsOpen()) return false;
        struct stat info {};
        const bool written = ::fstat(out.Get(), &info) == 0 && S_ISREG(info.st_mode) &&
                             WriteAll(out.Get(), content) && ::fsync(out.Get()) == 0;
        if (!written) {
            ::unlink(temp.c_str());
            return false;
        }
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename is an entry of the folder: flushed on the flusher's thread.
    FolderFlusher::Instance().Add(path.parent_path());
    return true;
}

void FlushWrittenFolders() {
    FolderFlusher::Instance().Wait();
}

long TemporaryFileOwner(std::string_view fileName) {
    const std::size_t mark = fileName.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return 0;
    const std::string_view digits = fileName.substr(mark + kTemporaryMark.size());
    if (digits.empty() || digits.size() > 9 || digits.front() == '0') return 0;
    long pid = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

int RemoveStaleTemporaryFiles(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return 0;
    for (const auto& entry : it) {
        const long owner = TemporaryFileOwner(entry.path().filename().string());
        if (owner == 0 || ProcessIsRunning(owner)) continue;
        // Only files: a folder of that name is none of the game's doing.
        if (!entry.is_regular_file(ec) && !entry.is_symlink(ec)) continue;
        if (fs::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace deedwell
