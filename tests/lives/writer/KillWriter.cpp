// Saves a life over and over until it is killed: the kill test's victim.
//   lives_kill_writer <store file> <program directory> [new-lives]
// After each save it prints the save's number on a line of its own, so the
// test knows which save was the last one that finished. A store that already
// holds the life goes on from its last save. With "new-lives" each save is
// the first save of a new life, "Robin <n>" with n dollars, numbered on from
// the lives the store holds.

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

// Writes a line without the standard library's buffer: a kill loses none.
bool Tell(long n) {
    const std::string line = std::to_string(n) + "\n";
    return write(STDOUT_FILENO, line.data(), line.size()) >= 0;
}

void StartLives(LifeStore& store, Game& game) {
    // A long player name makes each save span several pages.
    game.state.PlayerName = std::string(20000, 'R');
    for (long n = static_cast<long>(store.RecentLives(1 << 30).size()) + 1;; ++n) {
        game.state.Cash = static_cast<double>(n);
        store.StartLife("Robin " + std::to_string(n), game);
        if (!Tell(n)) return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) return 2;
    const bool newLives = argc == 4 && std::string(argv[3]) == "new-lives";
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
        if (newLives) {
            StartLives(store, game);
            return 1;
        }
        const auto lives = store.RecentLives();
        if (!lives.empty()) store.Continue(lives[0].id, game);
        game.state.PlayerName = std::string(20000, 'R');
        const std::int64_t life = lives.empty() ? store.StartLife("Robin", game) : lives[0].id;
        for (long n = static_cast<long>(CashOf(game.state)) + 1;; ++n) {
            game.state.Cash = static_cast<double>(n);
            game.state.CurrentYear = 2026 + static_cast<double>(n / 12);
            game.state.CurrentMonth = 1 + static_cast<double>(n % 12);
            store.Save(life, game);
            if (!Tell(n)) return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
