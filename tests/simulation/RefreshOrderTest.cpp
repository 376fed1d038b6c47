// Every player action that redraws the main screen does so once its changes
// are all made: what the screen shows at that moment (above all the net
// worth) is what the finished state shows. A redraw in the middle would show,
// say, a loan's cash without its debt until the next month.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "finance/Borrowing.h"
#include "finance/ExtraPayment.h"
#include "finance/ListingFiles.h"
#include "finance/Purchase.h"
#include "property/Improvements.h"
#include "property/MoveIn.h"
#include "property/Renting.h"
#include "selling/CloseSale.h"
#include "simulation/Wealth.h"
#include "support/Fakes.h"

namespace deedwell {

void PrintTo(const MainScreenView& view, std::ostream* out) {
    *out << "cash " << view.CashBar << ", net worth " << view.NetWorth << ", units "
         << view.UnitCount << "/" << view.RentedUnits << (view.homeless ? ", homeless" : "");
}

namespace {

using testing::TestGame;

void Write(TestGame& t, const std::string& number,
           const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string content;
    for (const auto& [key, value] : keys) content += "|||" + key + "|||" + value + "\r\n";
    t.records.WriteListingFile(number, content);
}

// A duplex worth 150,000 with 105,000 owed, one unit let, a roof to replace,
// and a house for sale at 103,000 appraised at 106,090, and a house to rent.
void SetUpLife(TestGame& t) {
    InitDefaults(t.game.state);
    t.game.state.Cash = 200000;
    t.game.state.MonthlyIncome = "4800";
    t.game.state.LivingCost = 700;
    t.game.state.HasHome = "NO";
    Write(t, "12",
          {{"ADDRESS", "12 Lake Drive"}, {"UNITS", "2"}, {"SF", "1800"}, {"ERENT", "700"}});
    OwnedHome home;
    home.listing = "12";
    home.payment = 700;
    home.principal = 105000;
    home.rate = 8;
    home.term = 30;
    home.value = 150000;
    home.purchaseValue = 140000;
    home.category = 2;
    home.stage = 1;
    home.condition = 1;
    home.kitchen = 1;
    home.bathroom = 1;
    home.rent = 700;
    home.Major(13) = true;
    home.units = {UnitState::Rented, UnitState::Unrented};
    t.game.ledger.Append(std::move(home));

    testing::WriteListing(t, "5", testing::SampleHouse());
    ReplaceWholeFile(t.records.RentalPath("1"),
                     "|||RENT|||650\r\n|||SF|||1000\r\n|||ADDRESS|||7 Birch Lane\r\n");
}

struct Action {
    const char* name;
    std::function<bool(Game&)> run;
};

const std::vector<Action> kActions = {
    {"borrowing", [](Game& g) { return SignThePapers(g, 0, "10000").ShowTo(g.dialogs); }},
    {"purchase",
     [](Game& g) {
         g.state.MonthlyIncome = "9000";  // the bank's allowance covers both homes
         const BankerView view = LoadBanker(g, "5", 1, 0);
         return Deal(g, view.snapshot, 1, 0);
     }},
    {"sale", [](Game& g) { return CloseSale(g, 0, 180000); }},
    {"extra payment", [](Game& g) { return ApplyExtraPayment(g, 0, "5000").ShowTo(g.dialogs); }},
    {"paying off",
     [](Game& g) {
         g.ledger.Row(0).principal = 3000.4;
         return ApplyExtraPayment(g, 0, "3000").ShowTo(g.dialogs);
     }},
    {"required repairs", [](Game& g) { return RequiredRepairs(g, 0).ShowTo(g.dialogs); }},
    {"improvements",
     [](Game& g) {
         g.ledger.Row(0).condition = 2;
         return Improvements(g, 0).ShowTo(g.dialogs);
     }},
    {"kitchen", [](Game& g) { return UpgradeKitchen(g, 0).ShowTo(g.dialogs); }},
    {"bathroom", [](Game& g) { return UpgradeBathroom(g, 0).ShowTo(g.dialogs); }},
    {"major repair", [](Game& g) { return MajorRepair(g, 0, 1).ShowTo(g.dialogs); }},
    {"renting", [](Game& g) { return RentMe(g, 0); }},
    {"moving in", [](Game& g) { return LetsMoveIn(g, 0, 1); }},
};

TEST(RefreshOrder, TheMainScreenRedrawsOnlyOnceTheActionIsDone) {
    for (const Action& action : kActions) {
        SCOPED_TRACE(action.name);
        TestGame t;
        SetUpLife(t);
        std::vector<double> netWorths;
        std::vector<MainScreenView> views;
        // The home window's refresh redraws the main screen too.
        t.screens.onRequest = [&](const std::string& request) {
            if (request != "Figures" && request != "Residence") return;
            netWorths.push_back(NetWorth(t.game));
            views.push_back(ShowMainScreen(t.game));
        };
        const double before = NetWorth(t.game);

        ASSERT_TRUE(action.run(t.game)) << t.dialogs.Last();

        ASSERT_GE(t.screens.Count("Figures"), 1);
        const double after = NetWorth(t.game);
        const MainScreenView finished = ShowMainScreen(t.game);
        for (std::size_t i = 0; i < views.size(); ++i) {
            EXPECT_EQ(netWorths[i], after) << "redraw " << i << ", net worth before " << before;
            EXPECT_EQ(views[i], finished) << "redraw " << i;
        }
    }
}

}  // namespace
}  // namespace deedwell
