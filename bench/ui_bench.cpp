// The main screen's clicks and the opening of the larger windows, through the
// real windows offscreen, for a player far into a life: 200 homes with 1,000
// units, and a list of alerts of 2,000 or 20,000 (the argument). Each timed
// click includes the events it leaves behind (the list's relayout and the
// repaint), so the figure is the whole work of the click.
//
// Run with QT_QPA_PLATFORM=offscreen (set here unless the caller chose).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "BenchGame.h"
#include "simulation/Tenants.h"
#include "ui/shell/QtScreens.h"
#include "ui/shell/Style.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/windows/BankerWindow.h"
#include "ui/windows/ListingBrowserWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/PortfolioWindow.h"

namespace {

using namespace deedwell;
namespace fs = std::filesystem;

constexpr int kHomes = 200;
constexpr int kUnitsPerHome = 5;

// Runs what a click leaves queued: the list's delayed layout and the paint.
void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The shipped market and pictures, and a listing file for every owned home.
void CopyData(const fs::path& root) {
    const fs::path source = DEEDWELL_SOURCE_DATA;
    fs::create_directories(root);
    for (const char* folder : {"realestate", "renthouses", "pictures", "homecreation"}) {
        fs::copy(source / folder, root / folder,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    for (int i = 0; i < kHomes; ++i) {
        fs::copy_file(source / "realestate" / "5.var",
                      root / "realestate" / (std::to_string(100 + i) + ".var"),
                      fs::copy_options::overwrite_existing);
    }
}

// A long life with its main screen open.
struct BigLife {
    explicit BigLife(int alerts, int homes = kHomes)
        : root(fs::temp_directory_path() / ("deedwell-ui-bench-" + std::to_string(::getpid()))),
          records((CopyData(root), root)),
          random(20261211),
          game(records, random, clock, dialogs, screens) {
        InitDefaults(game.state);
        screens.AttachRegistry(&registry);
        registry.endProgram = [] {};
        GameState& s = game.state;
        s.PlayerName = "Robin";
        s.YearsPlayed = 8;
        s.MonthlyIncome = "4800";
        s.Cash = 250000;
        s.PlayerAge = "40";
        s.CurrentYear = 2033;
        s.CurrentMonth = 5;
        s.HasHome = "YES";
        s.HomeAddress = "12  Elm Street";
        s.LivingCost = 1150;
        s.MarketBuilt = "TRUE";
        s.SecondGenerationRun = true;  // far into the life: it ran long ago
        s.NetWorthGoal = "1000000000";  // far off: no goal window opens
        s.GoalYears = 50;
        s.GoalSettled = "False";
        for (bool* shown : {&s.HintWelcomeShown, &s.HintRentedShown, &s.HintNextMonthShown,
                            &s.HintSavedEnoughShown, &s.HintRealEstateShown, &s.HintBankerShown,
                            &s.HintOurHomeShown, &s.HintSixMonthsShown, &s.HintMortgageShown,
                            &s.HintViewPropertiesShown, &s.HintImproveShown,
                            &s.HintHouseSellerShown, &s.HintSellHouseShown, &s.HintCashFlowShown})
            *shown = true;
        bench::AddLetHomes(game, homes, kUnitsPerHome);
        bench::AddAlerts(game, alerts, "Renter Demands Repairs!", true);
        start = {game.state, game.ledger, game.alerts, game.screen};
        screen = registry.ShowUnlessShowing<ui::MainScreen>();
        list = screen->findChild<QListView*>("Alerts");
        Settle();
    }

    ~BigLife() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    BigLife(const BigLife&) = delete;
    BigLife& operator=(const BigLife&) = delete;

    // Back to the starting life, redrawn, outside the timing.
    void Reset() {
        game.state = start.state;
        game.ledger = start.ledger;
        game.alerts = start.alerts;
        game.screen = start.screen;
        screen->RefreshAll();
        Settle();
    }

    void Click(const char* button) { screen->findChild<QPushButton*>(button)->click(); }

    void ClickAlert(int row) {
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }

    fs::path root;
    RecordStore records;
    SystemRandom random;
    bench::QuietClock clock;
    bench::QuietDialogs dialogs;
    ui::QtScreens screens;
    Game game;
    ui::WindowRegistry registry{game};
    struct {
        GameState state;
        Ledger ledger;
        std::vector<Alert> alerts;
        MainScreenData screen;
    } start;
    ui::MainScreen* screen = nullptr;
    QListView* list = nullptr;
};

// One click from the starting life, reset before every click.
template <class Act>
void TimeClick(benchmark::State& state, Act act) {
    BigLife life(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        life.Reset();
        state.ResumeTiming();
        act(life);
        Settle();
    }
    state.counters["alerts_after"] = static_cast<double>(life.game.alerts.size());
}

void BM_NextMonth(benchmark::State& state) {
    TimeClick(state, [](BigLife& life) { life.Click("Command1"); });
}

void BM_NextMonthNewYear(benchmark::State& state) {
    TimeClick(state, [](BigLife& life) {
        life.game.state.CurrentMonth = 12;
        life.Click("Command1");
    });
}

// A repair request half way down the list, selected, then paid.
void BM_Pay(benchmark::State& state) {
    TimeClick(state, [](BigLife& life) {
        life.game.screen.SelectedAlert = 1;
        life.screen->RefreshAll();
        life.Click("Command6");
    });
}

// Every alert paid: the cash covers them all.
void BM_PayAll(benchmark::State& state) {
    TimeClick(state, [](BigLife& life) {
        life.game.state.Cash = 1e12;
        life.Click("Command9");
    });
}

// Pay All stopping half way: the first bill it cannot pay stays selected.
void BM_PayAllHalf(benchmark::State& state) {
    TimeClick(state, [](BigLife& life) {
        double half = 1;
        for (std::size_t k = 0; k < life.game.alerts.size() / 2; ++k)
            half += life.game.alerts[k].amount;
        life.game.state.Cash = half;
        life.Click("Command9");
    });
}

void BM_Ignore(benchmark::State& state) {
    TimeClick(state, [](BigLife& life) {
        life.game.screen.SelectedAlert = 1;
        life.screen->RefreshAll();
        life.Click("Command8");
    });
}

// A click on an alert far down the list (scrolled to first, untimed).
void BM_SelectAlert(benchmark::State& state) {
    BigLife life(static_cast<int>(state.range(0)));
    const int row = static_cast<int>(state.range(0)) - 2;
    life.list->scrollTo(life.list->model()->index(row, 0));
    Settle();
    for (auto _ : state) {
        life.ClickAlert(row);
        Settle();
        state.PauseTiming();
        life.list->selectionModel()->clear();
        Settle();
        state.ResumeTiming();
    }
}

// Opening a window from the main screen, closed again untimed.
template <class W>
void TimeOpening(benchmark::State& state, const char* button) {
    BigLife life(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        life.Click(button);
        Settle();
        state.PauseTiming();
        life.registry.Close<W>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settle();
        state.ResumeTiming();
    }
}

void BM_OpenPortfolio(benchmark::State& state) {
    TimeOpening<ui::PortfolioWindow>(state, "Command3");
}

void BM_OpenListingBrowser(benchmark::State& state) {
    TimeOpening<ui::ListingBrowserWindow>(state, "Command4");
}

// "Talk With Your Banker" on the browser's first listing.
void BM_OpenBanker(benchmark::State& state) {
    BigLife life(static_cast<int>(state.range(0)));
    life.Click("Command4");
    Settle();
    auto* browser = life.registry.Find<ui::ListingBrowserWindow>();
    auto* talk = browser->findChild<QPushButton*>("Command1");
    for (auto _ : state) {
        talk->click();
        Settle();
        state.PauseTiming();
        life.registry.Close<ui::BankerWindow>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settle();
        state.ResumeTiming();
    }
}

// Resident memory of the process now, in MiB.
double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// A neglectful life: five homes, nothing ever paid, NEXT MONTH pressed until
// 15,000 alerts are open. Reports the months it took, the resident memory
// before and after, and the last press.
void BM_NeglectedLife(benchmark::State& state) {
    for (auto _ : state) {
        BigLife life(0, 5);
        const double before = ResidentMiB();
        int months = 0;
        while (life.game.alerts.size() < 15000) {
            life.Click("Command1");
            Settle();
            ++months;
        }
        state.counters["months"] = months;
        state.counters["alerts"] = static_cast<double>(life.game.alerts.size());
        state.counters["rss_start_MiB"] = before;
        state.counters["rss_end_MiB"] = ResidentMiB();
    }
}
BENCHMARK(BM_NeglectedLife)->Iterations(1)->Unit(benchmark::kSecond);

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_NextMonth)->Apply(Sizes);
BENCHMARK(BM_NextMonthNewYear)->Apply(Sizes);
BENCHMARK(BM_Pay)->Apply(Sizes);
BENCHMARK(BM_PayAll)->Apply(Sizes);
BENCHMARK(BM_PayAllHalf)->Apply(Sizes);
BENCHMARK(BM_Ignore)->Apply(Sizes);
BENCHMARK(BM_SelectAlert)->Apply(Sizes);
BENCHMARK(BM_OpenPortfolio)->Apply(Sizes);
BENCHMARK(BM_OpenListingBrowser)->Apply(Sizes);
BENCHMARK(BM_OpenBanker)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    ui::ApplyStyle(application);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
