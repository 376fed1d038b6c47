// Saves a life over and over until it is killed: the kill test's victim.
//   lives_kill_writer <store file> <program directory>
// After each save it prints the save's number on a line of its own, so the
// test knows which save was the last one that finished. A store that already
// holds the life goes on from its last save.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "lives/Lives.h"
#include "market/RandomInt.h"

namespace {

using namespace deedwell;

class NoClock : public Clock {
public:
    int Year() const override { return 2026; }
    double SecondsSinceMidnight() const override { return 0; }
};

class NoDialogs : public Dialogs {
public:
    void ShowMessage(const std::string&) override {}
    void ShowPlain(const std::string&) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::filesystem::create_directories(std::filesystem::path(argv[2]) / "realestate");
    RecordStore records(argv[2]);
    SystemRandom random(1);
    NoClock clock;
    NoDialogs dialogs;
    Screens screens;
    Game game(records, random, clock, dialogs, screens);
    InitDefaults(game.state);
    try {
        LifeStore store = LifeStore::Open(argv[1]);
        const auto lives = store.RecentLives();
        const std::int64_t life = lives.empty() ? store.StartLife("Robin") : lives[0].id;
        if (!lives.empty()) store.Continue(life, game);
        // A long player name makes each save span several pages.
        game.state.PlayerName = std::string(20000, 'R');
        for (long n = static_cast<long>(CashOf(game.state)) + 1;; ++n) {
            game.state.Cash = static_cast<double>(n);
            game.state.CurrentYear = 2026 + static_cast<double>(n / 12);
            game.state.CurrentMonth = 1 + static_cast<double>(n % 12);
            store.Save(life, game);
            const std::string line = std::to_string(n) + "\n";
            if (write(STDOUT_FILENO, line.data(), line.size()) < 0) return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
