// A whole life of 10,000 months played through the game's rules, as a
// determined (and, thanks to an inheritance, rich) player would: rent a flat,
// buy homes through the banker until 200 are owned, pay the loans off early
// so the bank keeps lending, move into one of the homes, pay the bills every
// quarter, borrow against equity, sell homes to buyers and buy again. Every
// month the books must stay sound, and the memory the game holds must not
// grow with the months played.
//
// Listing prices grow faster than rents over the centuries, so after some
// two hundred years no home is affordable any more; the player then sells
// only while more than kKeptHomes remain, and the ledger stays near 200.

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>

#include "common/Numbers.h"
#include "finance/Borrowing.h"
#include "finance/ExtraPayment.h"
#include "finance/Purchase.h"
#include "market/Generator.h"
#include "market/Listings.h"
#include "property/MoveIn.h"
#include "property/Renting.h"
#include "selling/Offers.h"
#include "selling/SaleListing.h"
#include "simulation/Tenants.h"
#include "state/NewGame.h"
#include "support/Fakes.h"
#include "turn/MonthAdvance.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own books (mallinfo2 knows nothing of it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define DEEDWELL_HEAP_FROM_SANITIZER 1
#endif

namespace deedwell {
namespace {

namespace fs = std::filesystem;

constexpr int kMonths = 10000;
constexpr int kFirstMeasure = 2000;
constexpr std::size_t kTargetHomes = 200;
constexpr std::size_t kKeptHomes = 190;
constexpr double kInheritance = 60000000;
// More listings than homes to own, so the market never runs dry.
constexpr int kMarketListings = 260;
// The player pays everything at least once a quarter and ignores repair
// requests beyond this many; tax bills cannot be ignored.
constexpr std::size_t kRepairsKept = 100;
constexpr std::size_t kMaxAlerts = 1000;

// The fakes of tests/support remember every draw, message and request, which
// over 10,000 months would itself be the growing memory this test looks for.
// These keep nothing.
class SeededRandom : public Random {
  public:
    std::int64_t Draw(std::int64_t n) override {
        if (n < 1) return 1;
        return std::uniform_int_distribution<std::int64_t>(1, n)(engine_);
    }

  private:
    std::mt19937_64 engine_{19700101};
};

class QuietDialogs : public Dialogs {
  public:
    void ShowMessage(const std::string&) override {}
    void ShowPlain(const std::string&) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return true; }
};

// Resident memory, and the bytes the heap holds for live objects. The heap
// figure is exact and deterministic for a seeded life; resident memory also
// counts freed pages the allocator keeps, so it only gets a loose bound.
struct Memory {
    double residentKiB = 0;
    double heapKiB = 0;
};

Memory MeasureMemory() {
    Memory memory;
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    memory.residentKiB =
        static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
#if defined(DEEDWELL_HEAP_FROM_SANITIZER)
    memory.heapKiB = static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1024;
#else
    memory.heapKiB = static_cast<double>(mallinfo2().uordblks) / 1024;
#endif
    return memory;
}

struct Tally {
    int bought = 0;
    int refused = 0;
    int sold = 0;
    int loans = 0;
    int moves = 0;
    int paidOff = 0;
    std::size_t mostAlerts = 0;
    int monthOfTarget = -1;
};

class LongLife {
  public:
    LongLife() {
        for (const char* folder : {"realestate", "renthouses"})
            fs::create_directories(dir_.Path() / folder);
        const fs::path shipped = fs::path(DEEDWELL_SOURCE_DATA) / "renthouses";
        for (const auto& entry : fs::directory_iterator(shipped)) {
            fs::copy_file(entry.path(), dir_.Path() / "renthouses" / entry.path().filename());
        }
    }

    Game game{records_, random_, clock_, dialogs_, screens_};
    Tally tally;

    // The new-game window, a market of kMarketListings listings, a rented flat.
    void Start() {
        NewGameLoad(game);
        NewGameChoices choices;
        choices.name = "Robin";
        choices.age = "30";
        choices.incomeIndex = 7;  // $4800 a month
        ASSERT_FALSE(StartYourLife(game, choices).has_value());
        game.state.Cash = kInheritance;
        game.state.MarketSize = kMarketListings;
        for (int n = 0; n < kMarketListings; ++n) {
            ASSERT_TRUE(
                records_.WriteListingFile(std::to_string(n), ListingContent(BuildVars(game))));
        }
        game.state.MarketBuilt = "TRUE";
        ASSERT_GT(OpenRentWindow(game), 0);
        ASSERT_TRUE(RentMe(game, 0).ShowTo(game.dialogs));
    }

    // One month of the player's habits, then "NEXT MONTH".
    void PlayMonth(int month) {
        TakeOffers();
        if (month % 3 == 0) PayBills();
        PayOffLoans();
        BuyHomes();
        if (month % 12 == 6) PutAHomeUpForSale();
        if (month % 60 == 30) Borrow();
        if (month % 120 == 1) MoveIntoOwnHome();
        ASSERT_TRUE(NextMonth(game));
        tally.mostAlerts = std::max(tally.mostAlerts, game.alerts.size());
        if (tally.monthOfTarget < 0 && game.ledger.Count() >= kTargetHomes)
            tally.monthOfTarget = month;
    }

    // The books after a month: every amount a number, every home once.
    void CheckBooks(int month, bool withFiles) {
        SCOPED_TRACE("month " + std::to_string(month));
        const GameState& s = game.state;
        ASSERT_TRUE(s.Cash.has_value());
        ASSERT_TRUE(std::isfinite(*s.Cash)) << *s.Cash;
        ASSERT_TRUE(std::isfinite(s.RentCollected));
        ASSERT_TRUE(std::isfinite(s.CashAtMonthStart));

        std::set<std::string> listings;
        int living = 0;
        for (const OwnedHome& home : game.ledger.Rows()) {
            ASSERT_TRUE(listings.insert(home.listing).second)
                << "listing " << home.listing << " owned twice";
            for (double v : {home.payment, home.principal, home.rate, home.term, home.purchaseValue,
                             home.value, home.neighbourhood, home.rent, home.condition}) {
                ASSERT_TRUE(std::isfinite(v)) << "listing " << home.listing;
            }
            ASSERT_GE(home.principal, 0) << "listing " << home.listing;
            ASSERT_GE(home.payment, 0) << "listing " << home.listing;
            ASSERT_FALSE(home.units.empty()) << "listing " << home.listing;
            for (UnitState unit : home.units) living += unit == UnitState::Living ? 1 : 0;
            if (withFiles) {
                // An owned listing's file is never written over, so the units
                // the home was bought with are still the units it has.
                const Listing file = ReadListing(records_, home.listing);
                ASSERT_TRUE(file.usable) << "listing " << home.listing;
                ASSERT_EQ(home.units.size(), static_cast<std::size_t>(file.units))
                    << "listing " << home.listing;
            }
        }
        ASSERT_LE(living, 1);
        ASSERT_LE(game.ledger.Count(), kTargetHomes);

        ASSERT_LE(game.alerts.size(), kMaxAlerts);
        for (const Alert& alert : game.alerts)
            ASSERT_TRUE(std::isfinite(alert.amount) && alert.amount > 0);
        for (const std::string* text : {&game.screen.PRECASH, &game.screen.rPayment,
                                        &game.screen.mPayments, &game.screen.CF}) {
            ASSERT_EQ(text->find("nan"), std::string::npos) << *text;
            ASSERT_EQ(text->find("inf"), std::string::npos) << *text;
        }
    }

  private:
    void TakeOffers() {
        while (const auto offer = OpenNextOffer(game)) {
            if (AcceptOffer(game, *offer).ShowTo(game.dialogs)) ++tally.sold;
        }
    }

    // Every bill the cash allows, oldest first; then repair requests beyond
    // the newest kRepairsKept are ignored.
    void PayBills() {
        PayAllAlerts(game);
        std::size_t repairs = 0;
        for (int i = static_cast<int>(game.alerts.size()) - 1; i >= 0; --i) {
            if (game.alerts[static_cast<std::size_t>(i)].taxYears != Alert::kRepair) continue;
            if (++repairs > kRepairsKept) IgnoreAlert(game, i);
        }
    }

    // Up to three mortgages a month paid off whole, keeping a reserve.
    void PayOffLoans() {
        int paid = 0;
        for (std::size_t row = 0; row < game.ledger.Count() && paid < 3; ++row) {
            const double owed = Int(game.ledger.Row(row).principal);
            if (owed < 1 || CashOf(game.state) < owed + 100000) continue;
            if (ApplyExtraPayment(game, row, NumberText(owed)).ShowTo(game.dialogs)) {
                ++paid;
                ++tally.paidOff;
            }
        }
    }

    // A few listings a month, picked at random; the banker and the bank decide.
    void BuyHomes() {
        for (int attempt = 0; attempt < 3 && game.ledger.Count() < kTargetHomes; ++attempt) {
            const std::string n = std::to_string(random_.Draw(kMarketListings) - 1);
            if (game.ledger.IsOwned(n)) continue;
            // 5% with 25% down over 30 years: the loan the bank most often allows.
            const BankerView view = LoadBanker(game, n, 0, 0);
            if (!view.snapshot.usable || view.requiredAboveCash) continue;
            if (Deal(game, view.snapshot, 0, 0).ShowTo(game.dialogs)) {
                ++tally.bought;
            } else {
                ++tally.refused;
            }
        }
    }

    void PutAHomeUpForSale() {
        std::size_t onTheMarket = 0;
        for (const OwnedHome& home : game.ledger.Rows()) onTheMarket += home.forSale ? 1 : 0;
        if (game.ledger.Count() < kKeptHomes + onTheMarket + 1) return;
        PutHouseUpForSale(
            game,
            static_cast<int>(random_.Draw(static_cast<std::int64_t>(game.ledger.Count())) - 1));
    }

    // A fifth of the equity of a random home (paid off again later).
    void Borrow() {
        if (game.ledger.Empty()) return;
        const auto row = static_cast<std::size_t>(
            random_.Draw(static_cast<std::int64_t>(game.ledger.Count())) - 1);
        const double equity = EquityOf(game.ledger.Row(row));
        if (equity < 10000) return;
        const std::string loan = NumberText(Int(equity / 5));
        if (SignThePapers(game, row, loan).ShowTo(game.dialogs)) ++tally.loans;
    }

    // Into a vacant unit of the home with the lowest rent, when that is less
    // than the player pays now: the living cost counts against every mortgage
    // the bank is asked for.
    void MoveIntoOwnHome() {
        int cheapest = -1;
        for (std::size_t row = 0; row < game.ledger.Count(); ++row) {
            const OwnedHome& home = game.ledger.Row(row);
            if (std::find(home.units.begin(), home.units.end(), UnitState::Unrented) ==
                home.units.end())
                continue;
            if (cheapest < 0 ||
                home.rent < game.ledger.Row(static_cast<std::size_t>(cheapest)).rent) {
                cheapest = static_cast<int>(row);
            }
        }
        if (cheapest < 0 ||
            game.ledger.Row(static_cast<std::size_t>(cheapest)).rent >= game.state.LivingCost)
            return;
        const UnitList units = LoadUnits(game, cheapest);
        if (units.selected >= 0 && LetsMoveIn(game, cheapest, units.selected).ShowTo(game.dialogs))
            ++tally.moves;
    }

    testing::TempDir dir_;
    RecordStore records_{dir_.Path()};
    SeededRandom random_;
    testing::FixedClock clock_;
    QuietDialogs dialogs_;
    Screens screens_;
};

TEST(LongPlay, TenThousandMonthsKeepTheBooksSoundAndTheMemoryFlat) {
    LongLife life;
    life.Start();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    Memory early;
    for (int month = 1; month <= kMonths; ++month) {
        life.PlayMonth(month);
        life.CheckBooks(month, month % 100 == 0);
        if (::testing::Test::HasFatalFailure()) return;
        if (month == kFirstMeasure) early = MeasureMemory();
    }
    const Memory late = MeasureMemory();

    const Tally& t = life.tally;
    std::cout << "long play: " << t.bought << " bought, " << t.refused << " refused by the bank, "
              << t.sold << " sold, " << t.paidOff << " paid off early, " << t.loans
              << " equity loans, " << t.moves << " moves; " << life.game.ledger.Count()
              << " homes at the end, 200 first in month " << t.monthOfTarget << ", at most "
              << t.mostAlerts << " alerts\n"
              << "memory at month " << kFirstMeasure << ": resident " << early.residentKiB
              << " KiB, heap " << early.heapKiB << " KiB; at month " << kMonths << ": resident "
              << late.residentKiB << " KiB, heap " << late.heapKiB << " KiB\n";

    EXPECT_GE(t.monthOfTarget, 0) << "the player never owned " << kTargetHomes << " homes";
    EXPECT_LT(t.monthOfTarget, kFirstMeasure);
    EXPECT_GT(t.sold, 0);
    EXPECT_GT(t.loans, 0);
    EXPECT_GT(t.moves, 0);
    EXPECT_GE(life.game.ledger.Count(), kKeptHomes);
    // Between the two measures the life is in its steady state: 190 to 200
    // homes, bills paid quarterly. The live heap may move by what a few
    // hundred alerts and a changing ledger hold, never by what 8,000 months
    // would leave behind if anything grew with them.
    EXPECT_LT(late.heapKiB - early.heapKiB, 256.0);
#if !defined(DEEDWELL_HEAP_FROM_SANITIZER)
    // Freed memory stays resident in the allocator; a generous bound still
    // catches growth the heap figure might miss (memory mapped directly).
    EXPECT_LT(late.residentKiB - early.residentKiB, 4096.0);
#endif
}

}  // namespace
}  // namespace deedwell
