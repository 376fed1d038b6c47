// A box runs an event loop, and the player may act while it is open. So every
// action makes its whole change before the player is told anything: a box
// opened meanwhile finds the game finished, and nothing the action does after
// depends on what happened in the box. The box here sells the first home
// while it is open, the worst a box could let happen.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "finance/Borrowing.h"
#include "finance/ExtraPayment.h"
#include "property/Improvements.h"
#include "turn/MonthAdvance.h"
#include "simulation/MonthFixture.h"

namespace deedwell {
namespace {

using testing::AddLoanHome;
using testing::StartRentingLife;
using testing::TestGame;

// What the game held when a box opened.
struct Seen {
    double cash = 0;
    std::vector<OwnedHome> rows;
};

// Every box is recorded; the first box or question removes ledger row 0
// while it is open (an empty script answers Yes).
struct BoxFixture {
    TestGame t;
    testing::RecordingDialogs dialogs;
    Game game{t.records, t.random, t.clock, dialogs, t.screens};
    std::vector<Seen> seen;  // the game as each box opened

    // Two homes: 12 (row 0, the one the box sells) and 13 (row 1, which
    // would take the first home's figures if a rule read its row again).
    BoxFixture() {
        dialogs.onShow = [this](const testing::RecordingDialogs::Entry&) {
            seen.push_back({CashOf(game.state), game.ledger.Rows()});
            if (seen.size() == 1 && !game.ledger.Empty()) game.ledger.Remove(0);
        };
        t.clock.year = 2026;
        StartRentingLife(game, 2026);
        game.state.Cash = 200000;
        for (double principal : {100000.0, 60000.0}) {
            OwnedHome& home = AddLoanHome(game, principal, 8, 733.76);
            home.value = 150000;
            home.condition = 1;
            home.kitchen = 1;
            home.Major(13) = true;  // the roof
            home.listing = std::to_string(12 + game.ledger.Count() - 1);
        }
    }
};

struct Action {
    const char* name;
    std::function<bool(Game&)> run;  // the rule, then what it tells shown
};

const std::vector<Action> kActions = {
    {"borrowing", [](Game& g) { return SignThePapers(g, 0, "10000").ShowTo(g.dialogs); }},
    {"required repairs", [](Game& g) { return RequiredRepairs(g, 0).ShowTo(g.dialogs); }},
    {"kitchen", [](Game& g) { return UpgradeKitchen(g, 0).ShowTo(g.dialogs); }},
    {"paying off",
     [](Game& g) {
         g.ledger.Row(0).principal = 3000.4;
         return ApplyExtraPayment(g, 0, "3000").ShowTo(g.dialogs);
     }},
    {"major repair, told after the question",
     [](Game& g) {
         const auto asked = AskMajorRepair(g, 0, 1);
         return asked && MakeMajorRepair(g, *asked, 1).ShowTo(g.dialogs);
     }},
};

TEST(ToldAfterChange, TheBoxFindsTheActionDoneAndNothingChangesAfterIt) {
    for (const Action& action : kActions) {
        SCOPED_TRACE(action.name);
        BoxFixture f;
        f.t.random.Push(5);  // an upgrade's value draw, where one is made
        const OwnedHome second = f.game.ledger.Row(1);

        ASSERT_TRUE(action.run(f.game));

        ASSERT_FALSE(f.seen.empty());
        const Seen& atBox = f.seen.front();
        // The box removed row 0; nothing after it touched the game.
        EXPECT_EQ(CashOf(f.game.state), atBox.cash);
        ASSERT_EQ(f.game.ledger.Count(), 1u);
        EXPECT_EQ(f.game.ledger.Row(0), atBox.rows[1]);
        EXPECT_EQ(f.game.ledger.Row(0), second) << "the other home took the action's figures";
    }
}

TEST(ToldAfterChange, AnEquityLoansCashComesWithItsDebtBeforeTheThanks) {
    BoxFixture f;
    ASSERT_TRUE(SignThePapers(f.game, 0, "10000").ShowTo(f.dialogs));
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.Texts()[0],
              "We thank you for your business.  You have paid financing fees of 200 for this "
              "transaction.");
    const Seen& atBox = f.seen[0];
    EXPECT_EQ(atBox.cash, 200000 + 10000 - 200);
    EXPECT_EQ(atBox.rows[0].principal, 100000 + 10000);
    EXPECT_EQ(atBox.rows[0].waitPeriod, 6);
}

// The question opens before anything changes; a home gone when it is
// answered is not repaired, nor is the other home, and nothing is paid.
TEST(ToldAfterChange, ARepairWhoseHomeWentDuringItsQuestionIsNotMade) {
    BoxFixture f;
    const OwnedHome second = f.game.ledger.Row(1);
    EXPECT_FALSE(MajorRepair(f.game, 0, 1).ShowTo(f.dialogs));
    ASSERT_EQ(f.dialogs.shown.size(), 1u);  // the question alone
    EXPECT_EQ(f.dialogs.Texts()[0],
              "The cost of the repairs is $7,500, would you like to make the "
              "repairs?");
    EXPECT_EQ(CashOf(f.game.state), 200000);
    ASSERT_EQ(f.game.ledger.Count(), 1u);
    EXPECT_EQ(f.game.ledger.Row(0), second);
    EXPECT_TRUE(f.t.random.asked.empty());
}

// A December whose first loan is paid off: the appreciation and the paid-off
// boxes open once every loan has been serviced and the month's cash is in.
TEST(ToldAfterChange, TheMonthTellsOnceItsMoneyHasMoved) {
    BoxFixture f;
    f.game.state.CurrentMonth = 12;
    f.game.ledger.Row(0).principal = 500;
    f.game.ledger.Row(0).units = {UnitState::Living};
    ASSERT_TRUE(NextMonth(f.game));

    ASSERT_EQ(f.dialogs.shown.size(), 3u);
    EXPECT_EQ(f.dialogs.Texts()[0].rfind("Congratulations, your homes have increased", 0), 0u);
    EXPECT_EQ(f.dialogs.Texts()[1], "One Of Your Homes is Paid Off!");
    EXPECT_EQ(f.dialogs.Texts()[2],
              "Now you are living here mortgage free and paying yourself rent!");
    const Seen& atBox = f.seen[0];
    EXPECT_EQ(atBox.rows[0].payment, 0);
    EXPECT_EQ(atBox.rows[0].principal, 0);
    EXPECT_LT(atBox.rows[1].principal, 60000);  // the second loan already serviced
    // The rest of the month moves no cash: what the box saw is the month's.
    EXPECT_EQ(CashOf(f.game.state), atBox.cash);
    EXPECT_EQ(f.game.ledger.Row(0).principal, atBox.rows[1].principal);
}

}  // namespace
}  // namespace deedwell
