#pragma once
// A game for the benchmarks: silent ports and a program directory of its own,
// removed afterwards. The market draws from the real generator.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "market/RandomInt.h"
#include "records/RecordFiles.h"
#include "state/Game.h"

namespace deedwell::bench {

class QuietClock : public Clock {
  public:
    int Year() const override { return 2026; }
    double SecondsSinceMidnight() const override { return 0; }
};

class QuietDialogs : public Dialogs {
  public:
    void ShowMessage(const std::string&) override {}
    void ShowPlain(const std::string&) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
};

struct BenchGame {
    // `name` tells the temporary folders of two benchmarks apart.
    explicit BenchGame(const std::string& name)
        : root(std::filesystem::temp_directory_path() /
               ("deedwell-" + name + "-bench-" + std::to_string(::getpid()))),
          records((std::filesystem::create_directories(root / "realestate"), root)),
          random(20261211),
          game(records, random, clock, dialogs, screens) {
        InitDefaults(game.state);
    }
    ~BenchGame() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    std::filesystem::path root;
    RecordStore records;
    SystemRandom random;
    QuietClock clock;
    QuietDialogs dialogs;
    Screens screens;
    Game game;
};

// A large player's homes: `count` homes of `units` units, numbered beyond the
// market, every unit let but the first of every other home; the player lives
// in the first home's second unit.
inline void AddLetHomes(Game& game, int count, int units) {
    for (int i = 0; i < count; ++i) {
        OwnedHome home;
        home.listing = std::to_string(100 + i);  // outside the market's numbers
        home.payment = 724.71;
        home.principal = 100000;
        home.rate = 8;
        home.term = 30;
        home.purchaseValue = home.value = 120000;
        home.category = 1 + i % 8;
        home.stage = 1 + i % 3;
        home.neighbourhood = 150000;
        home.condition = 2;
        home.rent = 900;
        home.units.assign(static_cast<std::size_t>(units), UnitState::Rented);
        home.units[0] = i % 2 ? UnitState::Unrented : UnitState::Rented;
        game.ledger.Append(home);
    }
    if (count > 0 && units > 1) game.ledger.Row(0).units[1] = UnitState::Living;
}

// `count` open alerts, one in three a tax bill (of a rising amount when
// `taxesRise`), the others repair requests reading `repair`.
inline void AddAlerts(Game& game, int count, const char* repair, bool taxesRise) {
    for (int k = 0; k < count; ++k) {
        const bool tax = k % 3 == 0;
        game.alerts.push_back({tax ? "(2032) Taxes are due for 1 Main St" : repair,
                               tax ? 1200.0 + (taxesRise ? k : 0) : 350.0,
                               tax ? 1 : Alert::kRepair});
    }
}

}  // namespace deedwell::bench
