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
#include "finance/Purchase.h"
#include "property/Improvements.h"
#include "property/MoveIn.h"
#include "property/Renting.h"
#include "selling/CloseSale.h"
#include "simulation/ActionLife.h"
#include "simulation/Wealth.h"
#include "support/Fakes.h"

namespace deedwell {

void PrintTo(const MainScreenView& view, std::ostream* out) {
    *out << "cash " << view.CashBar << ", net worth " << view.NetWorth << ", units "
         << view.UnitCount << "/" << view.RentedUnits << (view.homeless ? ", homeless" : "");
}

namespace {

using testing::TestGame;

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
         return Deal(g, view.snapshot, 1, 0).ShowTo(g.dialogs);
     }},
    {"sale", [](Game& g) { return CloseSale(g, 0, 180000).ShowTo(g.dialogs); }},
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
    {"renting", [](Game& g) { return RentMe(g, 0).ShowTo(g.dialogs); }},
    {"moving in", [](Game& g) { return LetsMoveIn(g, 0, 1).ShowTo(g.dialogs); }},
};

TEST(RefreshOrder, TheMainScreenRedrawsOnlyOnceTheActionIsDone) {
    for (const Action& action : kActions) {
        SCOPED_TRACE(action.name);
        TestGame t;
        testing::SetUpActionLife(t, t.game);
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
