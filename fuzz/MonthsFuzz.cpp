// A listing or rental file as a player may share or edit it, bought or
// rented through the game's rules and then lived with for some years. Every
// money value must stay a finite number, whatever the file says: a file the
// rules accept keeps to ranges that months cannot push past the doubles, and
// one they refuse changes nothing.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "FuzzCheck.h"
#include "finance/Purchase.h"
#include "property/MoveIn.h"
#include "property/Renting.h"
#include "simulation/Tenants.h"
#include "simulation/Wealth.h"
#include "state/Game.h"
#include "state/GameState.h"
#include "turn/MonthAdvance.h"

namespace {

namespace fs = std::filesystem;
using deedwell::fuzz::Check;

class SeededRandom : public deedwell::Random {
  public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    std::int64_t Draw(std::int64_t n) override {
        if (n < 1) return 1;
        return std::uniform_int_distribution<std::int64_t>(1, n)(engine_);
    }

  private:
    std::mt19937 engine_;
};

class FixedClock : public deedwell::Clock {
  public:
    int Year() const override { return 2026; }
    double SecondsSinceMidnight() const override { return 36000; }
};

class QuietDialogs : public deedwell::Dialogs {
  public:
    void ShowMessage(const std::string&) override {}
    void ShowPlain(const std::string&) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return true; }
};

// One program folder for the whole run, in memory where there is a tmpfs:
// the market writes flush to disk, and a disk would slow every input down.
const fs::path& Folder() {
    static const fs::path folder = [] {
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string name = (base / "deedwell-fuzz-XXXXXX").string();
        if (!::mkdtemp(name.data())) std::abort();
        return fs::path(name);
    }();
    return folder;
}

void Lay(const fs::path& file, const std::string& content) {
    fs::remove_all(Folder() / "realestate");
    fs::remove_all(Folder() / "renthouses");
    fs::create_directories(Folder() / "realestate");
    fs::create_directories(Folder() / "renthouses");
    std::ofstream(file, std::ios::binary) << content;
}

void CheckFinite(double value, const char* what) {
    Check(std::isfinite(value), what);
}

void CheckMoney(const deedwell::Game& game) {
    const deedwell::GameState& s = game.state;
    CheckFinite(deedwell::CashOf(s), "cash is finite");
    CheckFinite(s.CashAtMonthStart, "the month's starting cash is finite");
    CheckFinite(s.RentCollected, "the rent collected is finite");
    CheckFinite(s.LivingCost, "the living cost is finite");
    CheckFinite(deedwell::NetWorth(game), "the net worth is finite");
    for (const deedwell::OwnedHome& home : game.ledger.Rows()) {
        CheckFinite(home.principal, "a principal is finite");
        CheckFinite(home.payment, "a payment is finite");
        CheckFinite(home.value, "a home's value is finite");
        CheckFinite(home.purchaseValue, "a purchase value is finite");
        CheckFinite(home.neighbourhood, "a neighbourhood value is finite");
        CheckFinite(home.rent, "a home's rent is finite");
    }
    for (const deedwell::Alert& alert : game.alerts) CheckFinite(alert.amount, "a bill is finite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const bool rental = data.ConsumeBool();
    const int months = data.ConsumeIntegralInRange(1, 120);
    const int rateOption = data.ConsumeIntegralInRange(0, 2);
    const int termOption = data.ConsumeIntegralInRange(0, 3);
    SeededRandom random(data.ConsumeIntegral<std::uint32_t>());
    const std::string content = data.ConsumeRemainingBytesAsString();

    deedwell::RecordStore records(Folder());
    Lay(rental ? records.RentalPath("1") : records.ListingPath("0"), content);
    FixedClock clock;
    QuietDialogs dialogs;
    deedwell::Screens screens;
    deedwell::Game game(records, random, clock, dialogs, screens);
    deedwell::GameState& s = game.state;
    deedwell::InitDefaults(s);
    s.YearsPlayed = 1;
    s.CurrentYear = 2026;
    s.CurrentMonth = 1;
    s.MonthlyIncome = "1000000000";  // the bank lends on any price the checks let through
    s.Cash = 1e12;
    s.HasHome = "NO";
    s.MarketSize = 1;

    if (rental) {
        deedwell::OpenRentWindow(game);
        deedwell::ShowRental(game, 0);
        if (!deedwell::RentMe(game, 0).ShowTo(game.dialogs)) return 0;
    } else {
        deedwell::ShowListing(game, 0);
        const auto banker = deedwell::LoadBanker(game, "0", rateOption, termOption);
        if (!deedwell::Deal(game, banker.snapshot, rateOption, termOption).ShowTo(game.dialogs))
            return 0;
        // Living in the new home when its record allows, with friends otherwise.
        if (!deedwell::LetsMoveIn(game, 0, 0).ShowTo(game.dialogs)) s.HasHome = "YES";
    }
    CheckMoney(game);
    for (int month = 1; month <= months; ++month) {
        if (month % 12 == 0) deedwell::PayAllAlerts(game);
        deedwell::NextMonth(game);
        CheckMoney(game);
    }
    return 0;
}
