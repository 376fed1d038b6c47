// A writer killed with SIGKILL at random moments, sixty times: after each
// kill the store opens, and its life holds at least the last save the writer
// finished, whole.

#include <gtest/gtest.h>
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

struct Writer {
    pid_t pid = -1;
    int output = -1;
};

Writer StartWriter(const std::string& store, const std::string& root) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(DEEDWELL_KILL_WRITER, DEEDWELL_KILL_WRITER, store.c_str(), root.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    return {pid, pipeEnds[0]};
}

// The number on the last whole line the writer printed, 0 for none.
long LastFinishedSave(int output) {
    std::string all;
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
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 80)(chance)));
        ::kill(run.pid, SIGKILL);
        int status = 0;
        waitpid(run.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        const long finished = LastFinishedSave(run.output);
        if (finished > 0) ++killsAfterASave;

        LifeStore opened = LifeStore::Open(store);
        const auto lives = opened.RecentLives();
        if (lives.empty()) {
            ASSERT_EQ(finished, 0);
            continue;
        }
        RecordStore records(root);
        SystemRandom random(2);
        testing::FixedClock clock;
        testing::RecordingDialogs dialogs;
        Screens screens;
        Game game(records, random, clock, dialogs, screens);
        opened.Continue(lives[0].id, game);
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

}  // namespace
}  // namespace deedwell
