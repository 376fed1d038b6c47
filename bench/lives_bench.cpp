// Saving the largest life: every listing of the market owned (81 homes),
// 2,000 alerts and eight years of books. An autosave runs after every
// action, so the whole save (snapshot, packing and the store's transaction)
// must stay within a few milliseconds. The store
// keeps what its last save wrote (SnapshotCache), so the benchmarks of the
// store measure saves after the first.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "lives/Lives.h"
#include "market/Generator.h"
#include "market/Listings.h"
#include "support/Homes.h"

namespace {

using namespace deedwell;

// A life owns at most every listing the market has.
constexpr int kHomes = kHighestListingNumber + 1;
constexpr int kAlerts = 2000;
constexpr int kMonthsPlayed = 96;

struct BigLife : bench::BenchGame {
    BigLife() : BenchGame("lives") {
        GameState& s = game.state;
        s.PlayerName = "Robin";
        s.Cash = 250000;
        s.CurrentYear = 2033;
        s.CurrentMonth = 5;
        s.YearsPlayed = 8;
        // The market, every home of it owned.
        for (int n = 0; n < kHomes; ++n) {
            records.WriteListingFile(std::to_string(n), ListingContent(BuildVars(game)));
        }
        for (int i = 0; i < kHomes; ++i) {
            OwnedHome home = testing::BookedPurchase(ReadListing(records, std::to_string(i)));
            home.units.assign(home.units.size(), UnitState::Rented);
            game.ledger.Append(home);
            HomeAccount account;
            account.listing = home.listing;
            account.address = "1406  North Landers";
            account.price = home.purchaseValue;
            account.rentCollected = 1000.0 * i;
            game.books.owned.push_back(account);
        }
        for (int m = 0; m < kMonthsPlayed; ++m) AddHistoryRow(m);
        for (int k = 0; k < kAlerts; ++k) {
            const bool tax = k % 3 == 0;
            game.alerts.push_back({tax ? "(2032) Taxes are due for 1406  North Landers"
                                       : "Repair request for 780  South Bellheart",
                                   tax ? 1200.37 : 350.0, tax ? 1 : Alert::kRepair});
        }
    }
    int monthsPlayed = kMonthsPlayed;
    void AddHistoryRow(int m) { game.history.push_back(bench::HistoryRowOf(m)); }
    // The calendar a month on, as the game turns it.
    void NextCalendarMonth() {
        GameState& s = game.state;
        s.CurrentMonth = s.CurrentMonth == 12 ? 1 : s.CurrentMonth + 1;
        if (s.CurrentMonth == 1) s.CurrentYear += 1;
    }
    // What a month changes in this life: every home's loan and account, the
    // alerts and the history (which keeps its last kHistoryMonths rows).
    void PassAMonth() {
        NextCalendarMonth();
        for (OwnedHome& home : game.ledger.Rows()) home.principal -= 1;
        for (HomeAccount& account : game.books.owned) account.rentCollected += 1100;
        if (game.history.size() == kHistoryMonths) game.history.erase(game.history.begin());
        AddHistoryRow(monthsPlayed++);
        game.alerts.pop_back();
        game.alerts.insert(game.alerts.begin(),
                           {"Repair request for 12 Lake Drive", 99, Alert::kRepair});
    }
};

void BM_WriteSnapshot(benchmark::State& state) {
    BigLife life;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = WriteSnapshot(life.game);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["json_KiB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_WriteSnapshot)->Unit(benchmark::kMillisecond);

// As the autosave writes it: the listing files come from the cache of the
// save before, unless they changed.
void BM_WriteSnapshotCached(benchmark::State& state) {
    BigLife life;
    SnapshotCache cache;
    WriteSnapshot(life.game, cache);
    for (auto _ : state) benchmark::DoNotOptimize(WriteSnapshot(life.game, cache));
}
BENCHMARK(BM_WriteSnapshotCached)->Unit(benchmark::kMillisecond);

void BM_PackSnapshot(benchmark::State& state) {
    BigLife life;
    const std::string text = WriteSnapshot(life.game);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string blob = PackSnapshot(text);
        bytes = blob.size();
        benchmark::DoNotOptimize(blob);
    }
    state.counters["packed_KiB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_PackSnapshot)->Unit(benchmark::kMillisecond);

// The document alone after a month (see BM_SaveAfterAMonth): every ledger
// row is written anew, the alerts moved one place.
void BM_WriteSnapshotAfterAMonth(benchmark::State& state) {
    BigLife life;
    SnapshotCache cache;
    WriteSnapshot(life.game, cache);
    for (auto _ : state) {
        life.PassAMonth();
        benchmark::DoNotOptimize(WriteSnapshot(life.game, cache));
    }
}
BENCHMARK(BM_WriteSnapshotAfterAMonth)->Unit(benchmark::kMillisecond);

// The whole autosave, as the journal makes it: one month's first save and
// head each time (the month moves on, so the month's row is written too).
void BM_SaveToStore(benchmark::State& state) {
    BigLife life;
    LifeStore store = LifeStore::Open(life.root / kStoreFileName);
    const std::int64_t id = store.StartLife("Robin", life.game);
    for (auto _ : state) {
        life.NextCalendarMonth();
        store.Save(id, life.game);
    }
}
BENCHMARK(BM_SaveToStore)->Unit(benchmark::kMillisecond);

// The save after a month: every home's loan has moved, so every ledger row
// is written anew, and one more alert came in.
void BM_SaveAfterAMonth(benchmark::State& state) {
    BigLife life;
    LifeStore store = LifeStore::Open(life.root / kStoreFileName);
    const std::int64_t id = store.StartLife("Robin", life.game);
    for (auto _ : state) {
        life.PassAMonth();
        store.Save(id, life.game);
    }
}
BENCHMARK(BM_SaveAfterAMonth)->Unit(benchmark::kMillisecond);

// Reading it back: unpack, parse, check, write the market back.
void BM_LoadSnapshot(benchmark::State& state) {
    BigLife life;
    const std::string blob = PackSnapshot(WriteSnapshot(life.game));
    for (auto _ : state) LoadSnapshot(life.game, UnpackSnapshot(blob));
}
BENCHMARK(BM_LoadSnapshot)->Unit(benchmark::kMillisecond);

// Continue from the store: the pieces read, each checked against its name
// and the whole against the snapshot's, then loaded as above.
void BM_ContinueFromStore(benchmark::State& state) {
    BigLife life;
    LifeStore store = LifeStore::Open(life.root / kStoreFileName);
    const std::int64_t id = store.StartLife("Robin", life.game);
    for (auto _ : state) store.Continue(id, life.game);
}
BENCHMARK(BM_ContinueFromStore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
