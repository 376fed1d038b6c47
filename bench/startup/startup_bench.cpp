// Start-up to the first painted window: the game (its splash) against a bare
// Qt window. Each iteration starts the program and waits for it to end,
// which both do right after their first window has painted. The platform is
// the caller's QT_QPA_PLATFORM (offscreen when unset, so no display is needed).
//
// The program itself says when its first window has painted (a line on its
// standard output, on the same monotonic clock), which splits each run in
// two: first_paint_ms, from starting the program to that moment, and
// quit_ms, from there until the program has ended. The benchmark's own time
// is the whole run.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/FirstPaintMark.h"

extern char** environ;

namespace {

std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> env;
    bool platformSet = false;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        if (entry.rfind("QT_QPA_PLATFORM=", 0) == 0) platformSet = true;
        env.push_back(entry);
    }
    if (!platformSet) env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back("DEEDWELL_EXIT_AFTER_FIRST_WINDOW=1");
    return env;
}

using Clock = std::chrono::steady_clock;

struct Run {
    double firstPaintMs = 0;
    double quitMs = 0;
};

double Milliseconds(std::chrono::nanoseconds span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// The moment the program reported, from everything it wrote to stdout.
std::optional<Clock::time_point> FirstPaintMoment(const std::string& output) {
    const auto at = output.rfind(deedwell::kFirstPaintMark);
    if (at == std::string::npos) return std::nullopt;
    const char* digits = output.c_str() + at + std::strlen(deedwell::kFirstPaintMark);
    return Clock::time_point(std::chrono::nanoseconds(std::strtoll(digits, nullptr, 10)));
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    return text;
}

// Runs `program` once; nothing when it could not start, did not end well or
// did not say when it painted.
std::optional<Run> RunOnce(const char* program, const std::vector<std::string>& env) {
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    // The programs' notes on stderr would drown the figures.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid = 0;
    const Clock::time_point started = Clock::now();
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    const std::string output = ReadAll(out[0]);
    close(out[0]);
    int status = 0;
    const bool reaped = waitpid(pid, &status, 0) == pid;
    const Clock::time_point ended = Clock::now();
    const auto painted = FirstPaintMoment(output);
    if (!reaped || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !painted) return std::nullopt;
    return Run{Milliseconds(*painted - started), Milliseconds(ended - *painted)};
}

void StartUp(benchmark::State& state, const char* program) {
    const auto env = ChildEnvironment();
    double firstPaint = 0;
    double quit = 0;
    for (auto _ : state) {
        const auto run = RunOnce(program, env);
        if (!run) {
            state.SkipWithError("the program did not start, paint and end cleanly");
            break;
        }
        firstPaint += run->firstPaintMs;
        quit += run->quitMs;
    }
    state.counters["first_paint_ms"] =
        benchmark::Counter(firstPaint, benchmark::Counter::kAvgIterations);
    state.counters["quit_ms"] = benchmark::Counter(quit, benchmark::Counter::kAvgIterations);
}

void BM_BareQtWindow(benchmark::State& state) {
    StartUp(state, BARE_WINDOW_PROGRAM);
}
void BM_DeedwellFirstWindow(benchmark::State& state) {
    StartUp(state, DEEDWELL_PROGRAM);
}

BENCHMARK(BM_BareQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_DeedwellFirstWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
