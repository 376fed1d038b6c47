// The clicks a player waits for, timed from the click to the repainted
// screen: the real windows offscreen, with the saved lives kept in
// lives.sqlite and the record files written on disk, as in the game. A
// player eight years into a life owns all 81 homes of the market and has
// 20,000 open alerts (one in three a tax bill). Each click starts from the
// same life, put back and saved outside the timing (in a year of its own,
// so that each month is new to the store), and its autosave is a real one.
//
// Reported per click: the median and the 95th percentile of the wall time
// (`median_ms`, `p95_ms`), the median CPU time of the windows' thread
// (`cpu_median_ms`; the gap between the two is waiting) and the median wall
// time of the autosave within the click (`save_median_ms`). Between clicks the
// player pauses DEEDWELL_CLICK_GAP_MS (100 by default), as a quick player
// would. The data folder is made under DEEDWELL_BENCH_DIR, else the system's
// temporary folder: it must be on a disk, not in memory.
//
// Run with QT_QPA_PLATFORM=offscreen (set here unless the caller chose).

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "WindowsBench.h"
#include "market/Listings.h"
#include "records/FileAccess.h"
#include "support/Homes.h"
#include "ui/shell/SavedLives.h"
#include "ui/windows/BankerWindow.h"
#include "ui/windows/ListingBrowserWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/wiring/QtScreens.h"

namespace {

using namespace deedwell;
using bench::ResidentMiB;
using bench::Settle;

constexpr int kHomes = 81;  // the whole market
constexpr int kAlerts = 20000;
constexpr int kMonthsPlayed = 96;
constexpr const char* kBoughtAgain = "40";  // the purchase's home

std::chrono::milliseconds Gap() {
    const char* chosen = std::getenv("DEEDWELL_CLICK_GAP_MS");
    return std::chrono::milliseconds(chosen && *chosen ? std::atoi(chosen) : 100);
}

double ThreadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The autosave, timed: the journal the game tells is the saved lives'.
struct TimedJournal : Journal {
    explicit TimedJournal(ui::SavedLives& lives) : lives(lives) {}
    void GameChanged(const Game& game) override {
        const auto before = std::chrono::steady_clock::now();
        lives.GameChanged(game);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - before;
        savingMs += took.count();
    }
    ui::SavedLives& lives;
    double savingMs = 0;
};

// The life, its windows and its store, made once for every benchmark.
struct DiskLife : bench::WindowsGame {
    DiskLife() : WindowsGame("click") {
        registry.lives = &lives;
        game.SetJournal(journal);
        lives.Open(root / kStoreFileName);
        lives.StartNewLife();
        MakeLife();
        start = {game.state,   game.ledger,     game.alerts, game.screen,
                 game.history, game.monthSoFar, game.books};
        screen = registry.ShowUnlessShowing<ui::MainScreen>();
        Settle();
        game.Changed();  // the life's first save, whole
    }

    void MakeLife() {
        GameState& s = game.state;
        bench::FarIntoALife(s);
        s.MonthlyIncome = "1000000";  // the bank lends for the purchase
        s.Cash = 1e9;
        s.MarketBuilt = "TRUE";
        s.MarketSize = kHomes - 1;
        s.NetWorthGoal = "1000000000000";  // far off: no goal window opens
        game.screen.PRECASH = "250000";
        std::vector<std::string> addresses;
        for (int n = 0; n < kHomes; ++n) {
            const Listing listing = ReadListing(records, std::to_string(n));
            OwnedHome home = testing::BookedPurchase(listing);
            home.units.assign(home.units.size(), UnitState::Rented);
            game.ledger.Append(home);
            HomeAccount account;
            account.listing = home.listing;
            account.address = records.ReadListingValue("ADDRESS", home.listing);
            account.price = home.purchaseValue;
            account.rentCollected = 1000.0 * n;
            game.books.owned.push_back(account);
            addresses.push_back(account.address);
        }
        game.ledger.Row(0).units[0] = UnitState::Living;
        for (int m = 0; m < kMonthsPlayed; ++m) game.history.push_back(bench::HistoryRowOf(m));
        // Repair requests of the amounts the game draws and tax bills of
        // every year, each for one of the homes.
        std::uint32_t draw = 12345;
        for (int k = 0; k < kAlerts; ++k) {
            draw = draw * 1103515245u + 12345u;
            const int home = static_cast<int>((draw >> 8) % kHomes);
            if (k % 3 == 0) {
                const int year = 2025 + k % 8;
                game.alerts.push_back({"(" + std::to_string(year) + ") Taxes are due for " +
                                           addresses[static_cast<std::size_t>(home)],
                                       900.0 + (draw >> 16) % 2000, 2033 - year,
                                       std::to_string(home)});
            } else {
                game.alerts.push_back({"Renter Demands Repairs!",
                                       static_cast<double>(100 + (draw >> 16) % 600),
                                       Alert::kRepair, std::to_string(home)});
            }
        }
    }

    // Back to the starting life, in a year of its own (so that a month is
    // the first save of its month, as in play), redrawn and saved, as the
    // action before the click saved it.
    void Reset() {
        game.state = start.state;
        game.state.CurrentYear = start.state.CurrentYear + ++resets;
        game.ledger = start.ledger;
        game.alerts = start.alerts;
        game.screen = start.screen;
        game.history = start.history;
        game.monthSoFar = start.monthSoFar;
        game.books = start.books;
        screen->RefreshAll();
        Settle();
    }

    // The action before the click saved the life as the click finds it.
    void SaveAsFound() { lives.GameChanged(game); }

    ui::SavedLives lives{game};
    TimedJournal journal{lives};
    struct {
        GameState state;
        Ledger ledger;
        std::vector<Alert> alerts;
        MainScreenData screen;
        std::vector<HistoryRow> history;
        MonthTally monthSoFar;
        LifeBooks books;
    } start;
    ui::MainScreen* screen = nullptr;
    int resets = 0;
};

// Made by the first benchmark, and gone before the application.
std::unique_ptr<DiskLife> made;
DiskLife& Life() {
    if (!made) made = std::make_unique<DiskLife>();
    return *made;
}

void Press(QWidget* window, const char* button) {
    QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

// The timed part of a click: the click and everything it leaves queued, the
// repaint included (a function of its own, for profiles).
[[gnu::noinline]] void ClickAndSettle(const std::function<void()>& click) {
    click();
    Settle();
}

// `prepare` readies the click outside the timing.
template <class Prepare, class Click>
void TimeClicks(benchmark::State& state, Prepare prepare, Click click) {
    DiskLife& life = Life();
    std::vector<double> wall, cpu, saving;
    for (auto _ : state) {
        life.Reset();
        prepare(life);
        Settle();
        life.SaveAsFound();
        std::this_thread::sleep_for(Gap());
        life.journal.savingMs = 0;
        const double cpuBefore = ThreadCpuMs();
        const auto before = std::chrono::steady_clock::now();
        ClickAndSettle([&] { click(life); });
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - before;
        cpu.push_back(ThreadCpuMs() - cpuBefore);
        saving.push_back(life.journal.savingMs);
        wall.push_back(took.count() * 1e3);
        state.SetIterationTime(took.count());
    }
    state.counters["median_ms"] = Percentile(wall, 0.5);
    state.counters["p95_ms"] = Percentile(wall, 0.95);
    state.counters["cpu_median_ms"] = Percentile(cpu, 0.5);
    state.counters["save_median_ms"] = Percentile(saving, 0.5);
    state.counters["alerts_after"] = static_cast<double>(life.game.alerts.size());
    state.counters["rss_MiB"] = ResidentMiB();
}

void Nothing(DiskLife&) {}

// A repair request near the top of the list, selected as a click selects it.
void SelectSecond(DiskLife& life) {
    life.game.screen.SelectedAlert = 1;
    life.screen->RefreshAll();
}

void BM_NextMonth(benchmark::State& state) {
    TimeClicks(state, Nothing, [](DiskLife& life) { Press(life.screen, "Command1"); });
}

// The same month with half the market for sale: its turnover rewrites
// listing files, each flushed to the disk before it replaces the old one.
void BM_NextMonthOpenMarket(benchmark::State& state) {
    TimeClicks(
        state,
        [](DiskLife& life) {
            while (life.game.ledger.Count() > kHomes / 2) life.game.ledger.Remove(kHomes / 2);
        },
        [](DiskLife& life) { Press(life.screen, "Command1"); });
}

void BM_Pay(benchmark::State& state) {
    TimeClicks(state, SelectSecond, [](DiskLife& life) { Press(life.screen, "Command6"); });
}

// Every alert paid: the cash covers them all.
void BM_PayAll(benchmark::State& state) {
    TimeClicks(state, Nothing, [](DiskLife& life) { Press(life.screen, "Command9"); });
}

void BM_Ignore(benchmark::State& state) {
    TimeClicks(state, SelectSecond, [](DiskLife& life) { Press(life.screen, "Command8"); });
}

// The 81st home bought again: the browser on its listing and the banker
// open (untimed), then the banker's DEAL, which redraws the main screen and
// the browser and closes the banker.
void BM_Purchase(benchmark::State& state) {
    TimeClicks(
        state,
        [](DiskLife& life) {
            Ledger& ledger = life.game.ledger;
            for (std::size_t i = 0; i < ledger.Count(); ++i) {
                if (ledger.Row(i).listing == kBoughtAgain) {
                    ledger.Remove(i);
                    break;
                }
            }
            auto* browser = life.registry.ShowUnlessShowing<ui::ListingBrowserWindow>();
            const auto names = life.records.ListRecords("realestate");
            const auto at = std::find(names.begin(), names.end(), kBoughtAgain);
            browser->findChild<QScrollBar*>("HouseSelect")
                ->setValue(static_cast<int>(at - names.begin()));
            Settle();
            Press(browser, "Command1");
        },
        [](DiskLife& life) { Press(life.registry.Find<ui::BankerWindow>(), "Command1"); });
    if (Life().game.ledger.Count() != kHomes) state.SkipWithError("the purchase was refused");
}

void Clicks(benchmark::internal::Benchmark* b) {
    b->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_NextMonth)->Apply(Clicks);
BENCHMARK(BM_NextMonthOpenMarket)->Apply(Clicks);
BENCHMARK(BM_Pay)->Apply(Clicks);
BENCHMARK(BM_PayAll)->Apply(Clicks);
BENCHMARK(BM_Ignore)->Apply(Clicks);
BENCHMARK(BM_Purchase)->Apply(Clicks);

}  // namespace

int main(int argc, char** argv) {
    return deedwell::bench::RunWindowsBenchmarks(argc, argv, [] {
        made.reset();
        FlushWrittenFolders();
    });
}
