#pragma once
// How the game touches files on disk: every file it reads, and every record
// file it writes, goes through here.
//
// The data folder is the player's to edit, copy and restore, so anything may
// stand where a file should: a named pipe, a device, a folder, a link, or a
// file of gigabytes. Reads open only regular files and never wait on one that
// is not (a pipe opened for reading would block until a writer comes, that
// is for ever). Writes go through a temporary file that is flushed to disk
// before it is renamed over the old one, so a kill or a power loss leaves
// either the old file or the new one, never a torn one; a kill loses no
// write, and a power loss at most the ones of its last moments.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace deedwell {

// An open file descriptor, closed when it goes.
class FileHandle {
  public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept : fd_(other.Release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    int Release();

  private:
    int fd_ = -1;
};

// `path` opened for reading when it is a regular file (after links), else a
// closed handle. A pipe, device or folder in its place is never waited on.
FileHandle OpenRegularFile(const std::filesystem::path& path);

// The whole of the regular file at `path` when it holds at most `maxBytes`;
// false (and `content` left alone) for anything else. A larger file is turned
// down from its size alone, before a byte of it is read.
bool ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                     std::string& content);

// Replaces the file at `path` with `content`: writes `path`.tmp<process id>
// (never through a link planted there), flushes it to disk, renames it over
// `path`, and has the folder flushed so that the rename itself is kept
// (FolderFlusher.h: on another thread, right after). On any failure the old
// file is left as it was and the temporary file is removed.
bool WriteFileDurably(const std::filesystem::path& path, std::string_view content);

// Returns once the folders of every write made so far are flushed.
void FlushWrittenFolders();

// The process id in the name of a temporary file of WriteFileDurably
// ("default.var.tmp4242" gives 4242), or 0 when the name is not one.
long TemporaryFileOwner(std::string_view fileName);

// Removes the temporary files that writes killed half-way left in `folder`
// (not below it): those whose process is no longer running. Returns how many
// were removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

}  // namespace deedwell
