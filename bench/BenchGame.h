#pragma once
// A game for the benchmarks: silent ports and a program directory of its own,
// removed afterwards, made under DEEDWELL_BENCH_DIR when it is set (a
// benchmark of the disk wants a disk, not memory), else in the system's
// temporary folder. The market draws from the real generator.

#include <unistd.h>

#include <cstdlib>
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

// The folder `name` of the benchmarks' program directories.
inline std::filesystem::path BenchFolder(const std::string& name) {
    const char* chosen = std::getenv("DEEDWELL_BENCH_DIR");
    const std::filesystem::path base =
        chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path();
    return base / ("deedwell-" + name + "-bench-" + std::to_string(::getpid()));
}

// The game on the ports of `ScreensPort`: the plain one that asks nothing of
// any window, or the windows' own.
template <class ScreensPort>
struct BenchGameOn {
    // `name` tells the program directories of two benchmarks apart.
    explicit BenchGameOn(const std::string& name)
        : root(BenchFolder(name)),
          records((std::filesystem::create_directories(root / "realestate"), root)),
          random(20261211),
          game(records, random, clock, dialogs, screens) {
        InitDefaults(game.state);
    }
    ~BenchGameOn() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    BenchGameOn(const BenchGameOn&) = delete;
    BenchGameOn& operator=(const BenchGameOn&) = delete;

    std::filesystem::path root;
    RecordStore records;
    SystemRandom random;
    QuietClock clock;
    QuietDialogs dialogs;
    ScreensPort screens;
    Game game;
};

// The game of the rules' benchmarks, with no windows.
struct BenchGame : BenchGameOn<Screens> {
    using BenchGameOn::BenchGameOn;
};

// Eight years into a life, in May 2033: a player of 40 renting at $1,150 a
// month, with $250,000 in cash and a good income.
inline void EightYearsIn(GameState& s) {
    s.YearsPlayed = 8;
    s.MonthlyIncome = "4800";
    s.Cash = 250000;
    s.PlayerAge = "40";
    s.CurrentYear = 2033;
    s.CurrentMonth = 5;
    s.HasHome = "YES";
    s.LivingCost = 1150;
    s.SecondGenerationRun = true;  // years ago
}

// Every hint of the chain already seen: no hint window opens.
inline void AllHintsShown(GameState& s) {
    for (bool* shown :
         {&s.HintWelcomeShown, &s.HintRentedShown, &s.HintNextMonthShown, &s.HintSavedEnoughShown,
          &s.HintRealEstateShown, &s.HintBankerShown, &s.HintOurHomeShown, &s.HintSixMonthsShown,
          &s.HintMortgageShown, &s.HintViewPropertiesShown, &s.HintImproveShown,
          &s.HintHouseSellerShown, &s.HintSellHouseShown, &s.HintCashFlowShown})
        *shown = true;
}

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

// The history row of month `m` of a life that began in January 2025: the
// cash and the net worth grow a little every month.
inline HistoryRow HistoryRowOf(int m) {
    HistoryRow row;
    row.month = m % 12 + 1;
    row.year = 2025 + m / 12;
    row.cash = 250000 + 731.5 * m;
    row.netWorth = 1.5e6 + 9000.25 * m;
    row.rentCollected = 212345.5;
    return row;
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
