// A writer killed with SIGKILL at random moments, sixty times: after each
// kill the store opens, and its life holds at least the last save the writer
// finished, whole. Then a writer that does nothing but start new lives,
// killed in the middle of one's first save: each life is kept whole or not
// at all.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "lives/Lives.h"
#include "market/RandomInt.h"
#include "support/Fakes.h"

namespace deedwell {
namespace {

// A game of its own, to continue a life of the store into.
struct ContinuedGame {
    explicit ContinuedGame(const std::string& root) : records(root) {}
    RecordStore records;
    SystemRandom random{2};
    testing::FixedClock clock;
    testing::RecordingDialogs dialogs;
    Screens screens;
    Game game{records, random, clock, dialogs, screens};
};

struct Writer {
    pid_t pid = -1;
    int output = -1;
};

// `mode`: nullptr, or the writer's third argument.
Writer StartWriter(const std::string& store, const std::string& root, const char* mode = nullptr) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(DEEDWELL_KILL_WRITER, DEEDWELL_KILL_WRITER, store.c_str(), root.c_str(), mode,
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    return {pid, pipeEnds[0]};
}

// Waits, five seconds at most, for the writer's first finished save; returns
// what it printed so far.
std::string AwaitFirstSave(int output) {
    std::string seen;
    char buffer[4096];
    pollfd ready{output, POLLIN, 0};
    while (seen.find('\n') == std::string::npos && poll(&ready, 1, 5000) > 0) {
        const ssize_t n = read(output, buffer, sizeof buffer);
        if (n <= 0) break;
        seen.append(buffer, static_cast<std::size_t>(n));
    }
    return seen;
}

// The number on the last whole line the writer printed, 0 for none; `all`
// holds what was read of it before.
long LastFinishedSave(int output, std::string all = {}) {
    char buffer[4096];
    for (ssize_t n; (n = read(output, buffer, sizeof buffer)) > 0;) all.append(buffer, static_cast<std::size_t>(n));
    close(output);
    const std::size_t end = all.rfind('\n');
    if (end == std::string::npos) return 0;
    const std::size_t start = all.rfind('\n', end - 1);
    return std::stol(all.substr(start == std::string::npos ? 0 : start + 1, end));
}

TEST(Kill, AStoreKilledAtAnyMomentOpensWithItsLastFinishedSave) {
    testing::TempDir dir;
    const std::string store = (dir.Path() / kStoreFileName).string();
    const std::string root = (dir.Path() / "root").string();
    std::mt19937 chance(20260401);
    long lastSeen = 0;
    int killsAfterASave = 0;
    for (int kill = 0; kill < 60; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const Writer run = StartWriter(store, root);
        ASSERT_GT(run.pid, 0);
        // One kill in three lands while the writer starts; the others once it
        // saves, however slow the machine is to start it.
        const std::string first = kill % 3 == 0 ? std::string() : AwaitFirstSave(run.output);
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 80)(chance)));
        ::kill(run.pid, SIGKILL);
        int status = 0;
        waitpid(run.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        const long finished = LastFinishedSave(run.output, first);
        if (finished > 0) ++killsAfterASave;

        LifeStore opened = LifeStore::Open(store);
        const auto lives = opened.RecentLives();
        if (lives.empty()) {
            ASSERT_EQ(finished, 0);
            continue;
        }
        ContinuedGame continued(root);
        opened.Continue(lives[0].id, continued.game);
        const Game& game = continued.game;
        const long saved = static_cast<long>(CashOf(game.state));
        EXPECT_GE(saved, finished);
        EXPECT_GE(saved, lastSeen);  // never a save lost that a kill came after
        EXPECT_EQ(game.state.PlayerName.size(), 20000u);
        lastSeen = saved;
        EXPECT_FALSE(opened.Months(lives[0].id).empty());
    }
    EXPECT_GT(killsAfterASave, 30);
    EXPECT_GT(lastSeen, 100);
}

// A kill between a new life's row and its first save once left a life that
// the list showed as "January 0 — $0" and that could not be continued.
TEST(Kill, ANewLifeKilledDuringItsFirstSaveIsKeptWholeOrNotAtAll) {
    testing::TempDir dir;
    const std::string store = (dir.Path() / kStoreFileName).string();
    const std::string root = (dir.Path() / "root").string();
    std::mt19937 chance(20260402);
    long finished = 0;
    for (int kill = 0; kill < 30; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const Writer run = StartWriter(store, root, "new-lives");
        ASSERT_GT(run.pid, 0);
        // Among its new lives, however slow the machine is to start it.
        const std::string first = AwaitFirstSave(run.output);
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 40)(chance)));
        ::kill(run.pid, SIGKILL);
        int status = 0;
        waitpid(run.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        finished = LastFinishedSave(run.output, first);

        LifeStore opened = LifeStore::Open(store);
        const auto lives = opened.RecentLives(1 << 30);
        // Every life in the file is one the list offers: none without its save.
        SQLite::Database raw(store, SQLite::OPEN_READONLY);
        ASSERT_EQ(raw.execAndGet("SELECT count(*) FROM lives").getInt64(),
                  static_cast<std::int64_t>(lives.size()));
        ASSERT_GE(static_cast<long>(lives.size()), finished);
        if (lives.empty()) continue;
        // The newest, whole: its name and its cash are the same number.
        ContinuedGame continued(root);
        opened.Continue(lives[0].id, continued.game);
        const Game& game = continued.game;
        EXPECT_EQ(lives[0].name, "Robin " + std::to_string(static_cast<long>(CashOf(game.state))));
        EXPECT_EQ(static_cast<long>(lives.size()), static_cast<long>(CashOf(game.state)));
        EXPECT_EQ(game.state.PlayerName.size(), 20000u);
    }
    EXPECT_GE(finished, 30);  // every run started a life at least
}

}  // namespace
}  // namespace deedwell
