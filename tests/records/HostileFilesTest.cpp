// Record files as a careless or hostile data folder holds them: pipes, links,
// folders and huge files where records should be, and the leftovers of
// writes that were killed half-way.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "records/FileAccess.h"
#include "records/RecordFiles.h"
#include "support/Fakes.h"

namespace deedwell {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

void Spit(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// Runs `work` in a child process and tells whether it finished, with exit
// code 0, within `seconds`. A child stuck in open() is killed, so a test of a
// hang fails instead of hanging itself.
bool FinishesInTime(const std::function<bool()>& work, int seconds = 10) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(work() ? 0 : 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The id of a process that has ended (and been reaped): nothing runs under
// it until the system hands the number out again, far later.
long EndedProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

class HostileRecordFiles : public ::testing::Test {
  public:
    TempDir dir;
    RecordStore store{dir.Path()};
    fs::path Default() const { return store.RecordPath("default"); }
    fs::path Temporary() const {
        fs::path temp = Default();
        temp += ".tmp" + std::to_string(::getpid());
        return temp;
    }
};

// Whatever stands where a record or its temporary file should be, reading
// gives "" and writing either replaces it with a record or leaves it alone,
// promptly; the player's value is never written through a link.
TEST_F(HostileRecordFiles, NothingInPlaceOfARecordHangsOrIsWrittenThrough) {
    struct Case {
        const char* name;
        std::function<void(const HostileRecordFiles&)> plant;
    };
    const fs::path outside = dir.Path() / "outside.txt";
    const Case cases[] = {
        {"a pipe as the record", [](const auto& t) { ::mkfifo(t.Default().c_str(), 0644); }},
        {"a link to a pipe as the record",
         [](const auto& t) {
             ::mkfifo((t.dir.Path() / "pipe").c_str(), 0644);
             fs::create_symlink(t.dir.Path() / "pipe", t.Default());
         }},
        {"a pipe as the temporary file",
         [](const auto& t) { ::mkfifo(t.Temporary().c_str(), 0644); }},
        {"a link to a file outside as the temporary file",
         [&outside](const auto& t) { fs::create_symlink(outside, t.Temporary()); }},
        {"a link to a device as the record",
         [](const auto& t) { fs::create_symlink("/dev/zero", t.Default()); }},
        {"a sparse file of 4 GB as the record",
         [](const auto& t) {
             Spit(t.Default(), "|||NAME|||Robin\r\n");
             fs::resize_file(t.Default(), std::uintmax_t{4} << 30);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(dir.Path())) fs::remove_all(entry.path());
        Spit(outside, "keep me");
        c.plant(*this);
        EXPECT_TRUE(FinishesInTime([this] {
            const bool readEmpty = store.ReadRecordValue("NAME", "default").empty();
            store.WriteRecordValue("AGE", "default", "30");
            return readEmpty;
        }));
        std::string kept;
        ASSERT_TRUE(ReadWholeFile(outside, kept));
        EXPECT_EQ(kept, "keep me");
    }
}

TEST_F(HostileRecordFiles, AFilePastAMegabyteIsUnreadableAndKeptAsItIs) {
    const std::string line = "|||NAME|||Robin\r\n";
    const struct {
        std::uintmax_t size;
        bool readable;
    } cases[] = {{kMaxRecordFileBytes, true}, {kMaxRecordFileBytes + 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // The key first, then blank lines up to the size.
        Spit(Default(), line + std::string(c.size - line.size(), '\n'));
        EXPECT_EQ(store.ReadRecordValue("NAME", "default"), c.readable ? "Robin" : "");
        store.WriteRecordValue("AGE", "default", "30");
        EXPECT_EQ(fs::file_size(Default()), c.readable ? line.size() + 13 : c.size);
    }
}

TEST_F(HostileRecordFiles, StaleTemporaryFilesOfEndedWritesAreRemoved) {
    const std::string ended = std::to_string(EndedProcessId());
    const std::string running = std::to_string(::getpid());
    fs::create_directories(dir.Path() / "realestate");
    fs::create_directories(dir.Path() / "renthouses");
    fs::create_directories(dir.Path() / "pictures");
    const struct {
        fs::path path;
        bool stays;
    } cases[] = {
        {dir.Path() / ("default.var.tmp" + ended), false},
        {dir.Path() / "realestate" / ("3.var.tmp" + ended), false},
        {dir.Path() / "renthouses" / ("1.var.tmp" + ended), false},
        {dir.Path() / ("Options.var.tmp" + running), true},       // a write going on now
        {dir.Path() / "pictures" / ("x.jpg.tmp" + ended), true},  // not a record folder
        {dir.Path() / "notes.tmp", true},
        {dir.Path() / "notes.tmpabc", true},
        {dir.Path() / ("default.var.tmp0" + ended), true},
        {dir.Path() / "default.var", true},
    };
    for (const auto& c : cases) Spit(c.path, "x");
    fs::create_directory(dir.Path() / ("folder.tmp" + ended));

    EXPECT_EQ(store.RemoveStaleTemporaryFiles(), 3);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(c.path), c.stays) << c.path;
    EXPECT_TRUE(fs::exists(dir.Path() / ("folder.tmp" + ended)));
}

TEST(TemporaryFileNames, GiveTheWritingProcess) {
    const struct {
        const char* name;
        long owner;
    } cases[] = {
        {"default.var.tmp4242", 4242},
        {"3.var.tmp7", 7},
        {"default.var", 0},
        {".tmp42", 0},
        {"a.tmp", 0},
        {"a.tmp042", 0},
        {"a.tmp4x", 0},
        {"a.tmp12345678901", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TemporaryFileOwner(c.name), c.owner) << c.name;
}

}  // namespace
}  // namespace deedwell
