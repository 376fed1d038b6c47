/*
 * Checks the once-a-year rules on a game built from test fakes: YearlyTaxes bills each owned home
 * and grows and penalises the bills still unpaid, and AppreciateHomes raises values and rents and
 * tells the player. Each test adds homes through the fixture, which writes the listing's address
 * record and appends a ledger row. It then calls a rule one or more times and compares the alert
 * list or the box shown. NewYear moves CurrentYear on before billing, so successive calls bill
 * successive years.
 */
#include "simulation/YearlyEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Numbers.h"
#include "support/Fakes.h"

namespace deedwell::testing {
namespace {

class YearlyEventsTest : public ::testing::Test {
protected:
    // The year 2028 is set after the defaults, so the first bill, which names the year before,
    // reads 2027.
    YearlyEventsTest() {
        InitDefaults(t.game.state);
        t.game.state.CurrentYear = 2028;
    }

    OwnedHome& AddHome(const std::string& listing, const std::string& address, double value,
                       double rent = 900) {
        // The address in each bill's text comes from this listing record, not from the ledger row.
        t.records.WriteListingFile(listing, "|||ADDRESS|||" + address + "\r\n");
        OwnedHome home;
        home.listing = listing;
        home.purchaseValue = value;
        home.value = value;
        home.neighbourhood = 100000;
        home.rent = rent;
        home.units = {UnitState::Unrented};
        // Returned so a test can change a field of the row it just added, or read it after a rule
        // has run.
        return t.game.ledger.Append(std::move(home));
    }

    // The taxes of one more new year, unpaid.
    void NewYear() {
        t.game.state.CurrentYear += 1;
        YearlyTaxes(t.game);
    }

    TestGame t;
};

struct Expected {
    std::string text;
    double amount;
    // Compared with Alert::taxYears, which is -1 for a repair; for tax alerts it counts the yearly
    // calls the alert has been through since it was made, 0 when new.
    int kind;
};

void ExpectAlerts(const std::vector<Alert>& alerts, const std::vector<Expected>& expected) {
    ASSERT_EQ(alerts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(alerts[i].text, expected[i].text) << "alert " << i;
        EXPECT_DOUBLE_EQ(alerts[i].amount, expected[i].amount) << "alert " << i;
        EXPECT_EQ(alerts[i].taxYears, expected[i].kind) << "alert " << i;
    }
}

TEST_F(YearlyEventsTest, TaxBillThenGrowthAndPenaltyAYearLater) {
    AddHome("7", "12 Elm Street", 150000);
    t.game.alerts.push_back({"Renter Demands Repairs!", 500, Alert::kRepair});

    // One call grows the repair by 3 %, 500 to 515, and adds a bill of 1 % of the purchase value,
    // 150,000 to 1,500.
    YearlyTaxes(t.game);
    ExpectAlerts(t.game.alerts, {{"Renter Demands Repairs!", 515, -1},
                                 {"(2027) Taxes are due for 12 Elm Street", 1500, 0}});

    // The old bill grows from 1,500 to 1,545 and the repair from 515 to 530; the penalty is 3 % of
    // 1,500, which is 45, and a fresh 1,500 bill follows it.
    NewYear();
    // The penalty is figured from the bill before it grows; repairs draw none.
    ExpectAlerts(t.game.alerts, {{"Renter Demands Repairs!", 530, -1},
                                 {"(2027) Taxes are due for 12 Elm Street", 1545, 1},
                                 {"(2028) Back Taxes Penalty! ", 45, 0},
                                 {"(2028) Taxes are due for 12 Elm Street", 1500, 0}});
}

TEST_F(YearlyEventsTest, ThreeUnpaidYearsGiveExactlyThisList) {
    AddHome("7", "12 Elm Street", 150000);
    YearlyTaxes(t.game);
    NewYear();
    NewYear();
    // In the third year every unpaid tax alert draws a 3 % penalty: 1,545 gives 46.35, last year's
    // 45 penalty gives 1.35, and the 1,500 bill gives 45. The 2027 bill grows to 1,591, the
    // whole-dollar part of 1,591.35.
    const std::string penalty = "(2029) Back Taxes Penalty! ";
    ExpectAlerts(t.game.alerts, {{"(2027) Taxes are due for 12 Elm Street", 1591, 2},
                                 {"(2028) Back Taxes Penalty! ", 46, 1},
                                 {"(2028) Taxes are due for 12 Elm Street", 1545, 1},
                                 {penalty, 46.35, 0},
                                 {penalty, 1.35, 0},  // the penalty of a penalty
                                 {penalty, 45, 0},
                                 {"(2029) Taxes are due for 12 Elm Street", 1500, 0}});
}

TEST_F(YearlyEventsTest, UnpaidTaxesStayManageableOverALongLife) {
    AddHome("7", "12 Elm Street", 150000);
    YearlyTaxes(t.game);
    // Thirty more years on top of the first bill, so 31 bills in all, one per call.
    for (int year = 0; year < 30; ++year) NewYear();

    EXPECT_LT(t.game.alerts.size(), 5000u);
    int bills = 0;
    for (const Alert& alert : t.game.alerts) {
        if (alert.text.find("Taxes are due") != std::string::npos) {
            ++bills;
            double amount = 1500;
            // A bill is 1,500 grown by 3 % and cut to whole dollars once for each year it has
            // waited, e.g. 1,545 after one year and 1,591 after two.
            for (int y = 0; y < alert.taxYears; ++y) amount = Int(amount + amount * 0.03);
            EXPECT_EQ(alert.amount, amount) << alert.text;
        } else if (alert.taxYears == 0) {
            // Only the penalties made in the last call are checked here; older, grown ones are
            // held only by the size bound above.
            EXPECT_GE(alert.amount, 1) << "a penalty of less than a dollar";
        }
    }
    EXPECT_EQ(bills, 31);
}

TEST_F(YearlyEventsTest, EveryHomeGetsItsBillFromThePurchaseValue) {
    // The bill follows the purchase value even when the current value is higher; 99,999 gives 999,
    // the whole part of 999.99.
    AddHome("7", "12 Elm Street", 150000).value = 180000;
    AddHome("12", "4  Oak Lane", 99999);
    YearlyTaxes(t.game);
    ExpectAlerts(t.game.alerts, {{"(2027) Taxes are due for 12 Elm Street", 1500, 0},
                                 {"(2027) Taxes are due for 4  Oak Lane", 999, 0}});
}

TEST_F(YearlyEventsTest, NoHomesNoAlertsNoBills) {
    YearlyTaxes(t.game);
    EXPECT_TRUE(t.game.alerts.empty());
}

TEST_F(YearlyEventsTest, AppreciationRaisesValuesAndRentsAndSaysBy) {
    OwnedHome& home = AddHome("7", "12 Elm Street", 150000, 900);

    Tell(t.game.dialogs, AppreciateHomes(t.game));

    // Value, rent and neighbourhood each rise by 3 %, while the purchase value stays, so the tax
    // bill does not change.
    EXPECT_EQ(home.value, 154500);
    EXPECT_EQ(home.rent, 927);
    EXPECT_EQ(home.neighbourhood, 103000);
    EXPECT_EQ(home.purchaseValue, 150000);
    EXPECT_EQ(t.game.state.AppreciationYears, 1);
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].kind, "message");
    EXPECT_EQ(t.dialogs.Last(),
              "Congratulations, your homes have increased in value this year by $4,500\r\n"
              "Rent has increased by: $27");
}

TEST_F(YearlyEventsTest, RentRiseIsShownRoundedButStoredFloored) {
    OwnedHome& home = AddHome("7", "12 Elm Street", 150000, 850);
    Tell(t.game.dialogs, AppreciateHomes(t.game));
    // 850 rises by 25.5: the row keeps 875 while the box says 26.
    EXPECT_EQ(home.rent, 875);
    EXPECT_NE(t.dialogs.Last().find("Rent has increased by: $26"), std::string::npos);
}

TEST_F(YearlyEventsTest, NoHomesNoMessageButTheMarketStillGrows) {
    Tell(t.game.dialogs, AppreciateHomes(t.game));
    Tell(t.game.dialogs, AppreciateHomes(t.game));
    EXPECT_EQ(t.game.state.AppreciationYears, 2);
    EXPECT_TRUE(t.dialogs.shown.empty());

    // A home worth 0 gains nothing, and with no gain no box is shown.
    AddHome("7", "12 Elm Street", 0, 900);
    Tell(t.game.dialogs, AppreciateHomes(t.game));
    EXPECT_TRUE(t.dialogs.shown.empty());  // nothing rose in value
}

}  // namespace
}  // namespace deedwell::testing
