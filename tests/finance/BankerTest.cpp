/*
 * Drives a purchase from the banker view to the booked home: LoadBanker reads a listing and
 * returns the shown figures plus a snapshot, and Deal(...).ShowTo acts on that snapshot, shows its
 * dialog and returns whether the home was bought. The fixture player has 30000 cash, income "4800"
 * and living cost 700, and sample listing "5" is written before each test. A successful deal takes
 * cash, appends one OwnedHome to the ledger and requests screens; each refusal tested leaves the
 * ledger, the cash and the Figures screen untouched. Later tests check the snapshot against the
 * browser's current house, a repeat purchase, and listings rewritten, broken or deleted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/BankerTexts.h"
#include "finance/ListingFiles.h"
#include "finance/Loans.h"
#include "finance/Purchase.h"

namespace deedwell::testing {
namespace {

// Rate and term options are list positions, not percentages or years: position 0 shows 5 %, 1
// shows 8 % and 2 shows 10 %, and term position 3 gives the payment LoanPayment figures over 5
// years.
constexpr int k5Percent = 0;
constexpr int k8Percent = 1;
constexpr int k30Years = 0;

class BankerTest : public ::testing::Test {
protected:
    BankerTest() {
        InitDefaults(t.game.state);
        t.game.state.Cash = 30000;
        t.game.state.MonthlyIncome = "4800";
        t.game.state.LivingCost = 700;  // allowance 1008
        WriteListing(t, "5", SampleHouse());
    }

    // Opens the banker and deals with the snapshot it returned, the same two steps a player takes;
    // true means the home was bought.
    bool Buy(const std::string& listing, int rateOption = k8Percent, int termOption = k30Years) {
        const BankerView view = LoadBanker(t.game, listing, rateOption, termOption);
        return Deal(t.game, view.snapshot, rateOption, termOption).ShowTo(t.game.dialogs);
    }

    // A refused deal changes nothing.
    void ExpectNothingChanged(double cash) {
        EXPECT_TRUE(t.game.ledger.Empty());
        EXPECT_EQ(CashOf(t.game.state), cash);
        EXPECT_EQ(t.screens.Count("Figures"), 0);
    }

    TestGame t;
};

// Listing 5 asks 103000 and is appraised at 106090. At 8 % the down payment is 20 % (20600) and
// closing is 6 % (6180); the 3090 of equity counts towards them, so 20600 + 6180 - 3090 = 23690 is
// required, and the loan is 103000 + 6180 - 20600 = 88580.
TEST_F(BankerTest, PurchaseAgreementAtEightPercent) {
    const BankerView view = LoadBanker(t.game, "5", k8Percent, k30Years);
    EXPECT_EQ(view.cost, "$103000");
    EXPECT_EQ(view.appraisal, "$106090");
    EXPECT_EQ(view.rent, "700");
    EXPECT_EQ(view.units, "2");
    EXPECT_EQ(view.land, ".35 Acre(s) Acres");
    EXPECT_EQ(view.condition, "Average");
    EXPECT_EQ(view.cash, "$30,000");
    EXPECT_EQ(view.askingPrice, "$103000");
    EXPECT_EQ(view.neighbourhood, "$123,456");
    EXPECT_EQ(view.downPayment, "$20600");
    EXPECT_EQ(view.closingCosts, "$6180");
    EXPECT_EQ(view.equityTowards, "$3090");
    EXPECT_EQ(view.yourCash, "$30,000");
    EXPECT_EQ(view.required, "$23690");
    EXPECT_FALSE(view.requiredAboveCash);
    EXPECT_EQ(view.loanAmount, "$88580");
    EXPECT_EQ(view.interestRate, "8%");
    EXPECT_EQ(view.monthlyPayment, "641.95");
}

TEST_F(BankerTest, OptionsChangeOnlyTheRequiredCashAndRate) {
    t.game.state.Cash = 25000;
    BankerView view = LoadBanker(t.game, "5", k5Percent, k30Years);
    // At 5 % the down payment is 25 %, 25750, so 25750 + 6180 - 3090 = 28840, which is above the
    // 25000 cash.
    EXPECT_EQ(view.required, "$28840");
    EXPECT_TRUE(view.requiredAboveCash);
    EXPECT_EQ(view.interestRate, "5%");
    // The shown loan and payment stay those of 20% down at 8%.
    EXPECT_EQ(view.loanAmount, "$88580");
    EXPECT_EQ(view.monthlyPayment, "641.95");

    // At rate position 2 the required 13390 is a 10 % down payment: 10300 + 6180 - 3090.
    RefreshAgreement(t.game, view, 2, 3);
    EXPECT_EQ(view.required, "$13390");
    EXPECT_EQ(view.interestRate, "10%");
    EXPECT_EQ(view.monthlyPayment, LoanPayment(88580, 8, 5));
}

TEST_F(BankerTest, EquityBeyondTheCostsNeedsNoCashAndNegativeEquityShowsItsSign) {
    WriteListing(t, "6", With(SampleHouse(), "APRAISE", "150000"));
    // Equity of 150000 - 103000 = 46910 exceeds 20600 + 6180, and the requirement stops at $0
    // instead of going negative.
    EXPECT_EQ(LoadBanker(t.game, "6", k8Percent, k30Years).required, "$0");
    WriteListing(t, "7", With(With(SampleHouse(), "PRICE", "106090"), "APRAISE", "103000"));
    EXPECT_EQ(LoadBanker(t.game, "7", k8Percent, k30Years).equityTowards, "$-3090");
}

TEST_F(BankerTest, DealBooksTheHomeInTheLedger) {
    ASSERT_TRUE(Buy("5"));

    // Cash falls by exactly the 23690 the agreement showed as required.
    EXPECT_EQ(CashOf(t.game.state), 30000 - 23690);
    ASSERT_EQ(t.game.ledger.Count(), 1u);
    const OwnedHome& home = t.game.ledger.Row(0);
    EXPECT_EQ(home.listing, "5");
    EXPECT_EQ(home.payment, 641.95);
    EXPECT_EQ(home.principal, 88580);
    EXPECT_EQ(home.rate, 8);
    EXPECT_EQ(home.term, 30);
    EXPECT_EQ(home.purchaseValue, 106090);
    EXPECT_EQ(home.value, 106090);
    EXPECT_EQ(home.kitchen, 1);
    EXPECT_EQ(home.bathroom, 3);
    EXPECT_EQ(home.category, 4);
    EXPECT_EQ(home.stage, 2);
    EXPECT_EQ(home.neighbourhood, 123456);
    EXPECT_EQ(home.needsRepair, (std::array<bool, 8>{false, false, true, false, false, false, false, false}));
    EXPECT_FALSE(home.forSale);
    EXPECT_FALSE(home.offerWaiting);
    EXPECT_EQ(home.rent, 700);
    EXPECT_EQ(home.waitPeriod, 6);
    EXPECT_EQ(home.condition, 2);
    EXPECT_EQ(home.units, (std::vector<UnitState>{UnitState::Unrented, UnitState::Unrented}));

    EXPECT_EQ(t.dialogs.Texts(), (std::vector<std::string>{kApproved}));
    EXPECT_EQ(t.screens.requests, (std::vector<std::string>{"Figures", "ListingBought",
                                                            "HomeBought"}));
}

TEST_F(BankerTest, StoredPaymentIsAtTheStandardRateWhateverRateWasChosen) {
    // At 5 % the loan is 83430 and the rate is booked as 5, but the stored payment of 604.63 is
    // not the 5 % payment; it is figured at 8 %.
    ASSERT_TRUE(Buy("5", k5Percent));
    const OwnedHome& home = t.game.ledger.Row(0);
    EXPECT_EQ(CashOf(t.game.state), 30000 - 28840);
    EXPECT_EQ(home.principal, 83430);
    EXPECT_EQ(home.rate, 5);
    EXPECT_EQ(home.payment, 604.63);
}

TEST_F(BankerTest, DealStoresTheValuesGrownToThisYear) {
    // With AppreciationYears 1, each grown value is the listed one times 1.0609, cut to whole
    // dollars: price 100000 becomes 106090, appraisal 109272, neighbourhood 123456 becomes 130974
    // and rent 700 becomes 742.
    t.game.state.AppreciationYears = 1;
    WriteListing(t, "8", With(With(SampleHouse(), "PRICE", "100000"), "APRAISE", "103000"));
    ASSERT_TRUE(Buy("8"));
    const OwnedHome& home = t.game.ledger.Row(0);
    // P 106090, A 109272: 21218 down - 3182 equity + 6365.4 closing
    EXPECT_DOUBLE_EQ(CashOf(t.game.state), 30000 - 24401.4);
    EXPECT_DOUBLE_EQ(home.principal, 91237.4);
    EXPECT_EQ(home.purchaseValue, 109272);
    EXPECT_EQ(home.neighbourhood, 130974);
    EXPECT_EQ(home.rent, 742);
}

TEST_F(BankerTest, CashExactlyEqualToRequiredIsEnough) {
    // A deal needs cash of at least the required amount, not more than it; here the buyer ends at
    // 0.
    t.game.state.Cash = 23690;
    ASSERT_TRUE(Buy("5"));
    EXPECT_EQ(CashOf(t.game.state), 0);
}

TEST_F(BankerTest, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        double cash;
        const char* salary;
        double livingCost;
        std::string message;
    };
    // 23689 is one dollar under the 23690 required. With salary 2500, the refusal names 200 when
    // living cost is 700 and 0 when it is 2000.
    const Case cases[] = {
        {"a dollar short", 23689, "4800", 700, kNoCash},
        {"payment above the allowance", 30000, "2500", 700, Denied("200")},
        {"debts beyond 36%", 30000, "2500", 2000, Denied("0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three cases share the fixture, so dialogs are cleared and each input is reset every
        // round; nothing else needs resetting, because a refusal changes nothing.
        t.dialogs.shown.clear();
        t.game.state.Cash = c.cash;
        t.game.state.MonthlyIncome = c.salary;
        t.game.state.LivingCost = c.livingCost;
        EXPECT_FALSE(Buy("5"));
        EXPECT_EQ(t.dialogs.Texts(), (std::vector<std::string>{c.message}));
        ExpectNothingChanged(c.cash);
    }
}

// The banker stays on the house it was opened for, whatever the browser does.
TEST_F(BankerTest, DealBuysTheBankersHouseNotTheBrowsersHouse) {
    WriteListing(t, "6", With(With(SampleHouse(), "UNITS", "12"), "ERENT", "450"));
    const BankerView view = LoadBanker(t.game, "5", k8Percent, k30Years);
    // Moving the browser changes CurrentHouseNo but not the snapshot, so the 12-unit listing 6
    // must not be the one bought.
    BrowseTo(t.game, 1);  // the browser moves on to listing 6
    ASSERT_EQ(t.game.state.CurrentHouseNo, "6");

    ASSERT_TRUE(Deal(t.game, view.snapshot, k8Percent, k30Years).ShowTo(t.game.dialogs));
    const OwnedHome& home = t.game.ledger.Row(0);
    EXPECT_EQ(home.listing, "5");
    EXPECT_EQ(home.units.size(), 2u);
    EXPECT_EQ(home.rent, 700);
}

TEST_F(BankerTest, AHouseCannotBeBoughtTwice) {
    const BankerView view = LoadBanker(t.game, "5", k8Percent, k30Years);
    ASSERT_TRUE(Deal(t.game, view.snapshot, k8Percent, k30Years).ShowTo(t.game.dialogs));
    const double cash = CashOf(t.game.state);
    t.dialogs.shown.clear();

    // The same snapshot dealt again is refused with kOwned, so a repeated click cannot book a
    // second row or take cash twice.
    EXPECT_FALSE(Deal(t.game, view.snapshot, k8Percent, k30Years).ShowTo(t.game.dialogs));
    EXPECT_EQ(t.dialogs.Texts(), (std::vector<std::string>{kOwned}));
    EXPECT_EQ(t.game.ledger.Count(), 1u);
    EXPECT_EQ(CashOf(t.game.state), cash);
}

TEST_F(BankerTest, AListingRewrittenSinceTheBankerOpenedIsRefusedAndReloaded) {
    const struct {
        const char* key;
        const char* value;
    } changes[] = {{"PRICE", "99000"}, {"APRAISE", "110000"}, {"UNITS", "3"},
                   {"ERENT", "725"},   {"NVALUE", "120000"}};
    for (const auto& change : changes) {
        SCOPED_TRACE(change.key);
        // The listing is rewritten to the sample first, so each change is made against the same
        // file the banker read.
        WriteListing(t, "5", SampleHouse());
        t.dialogs.shown.clear();
        t.screens.requests.clear();
        const BankerView view = LoadBanker(t.game, "5", k8Percent, k30Years);
        WriteListing(t, "5", With(SampleHouse(), change.key, change.value));

        EXPECT_FALSE(Deal(t.game, view.snapshot, k8Percent, k30Years).ShowTo(t.game.dialogs));
        EXPECT_EQ(t.dialogs.Texts(), (std::vector<std::string>{kChanged}));
        // Only ListingRewritten is requested; no Figures or purchase screens follow this refusal.
        EXPECT_EQ(t.screens.requests, (std::vector<std::string>{"ListingRewritten"}));
        ExpectNothingChanged(30000);
    }
}

TEST_F(BankerTest, BrokenOrMissingListingsAreNotForSale) {
    std::vector<std::pair<std::string, ListingLines>> broken;
    // Removing any one of these twelve keys, or giving any value listed below, makes the listing
    // unusable, and each case is refused with kGone.
    for (const char* key : {"HOUSEcAT", "HOUSESTAGE", "PRICE", "CONDITION", "APRAISE", "UNITS",
                            "ERENT", "KITCHEN", "BATHSTAGE", "NVALUE", "MAJOR11", "MAJOR18"})
        broken.push_back({std::string("without ") + key, Without(SampleHouse(), key)});
    broken.push_back({"UNITS 0", With(SampleHouse(), "UNITS", "0")});
    broken.push_back({"UNITS 1.5", With(SampleHouse(), "UNITS", "1.5")});
    broken.push_back({"PRICE 0", With(SampleHouse(), "PRICE", "0")});
    broken.push_back({"ERENT abc", With(SampleHouse(), "ERENT", "abc")});
    broken.push_back({"HOUSEcAT 9", With(SampleHouse(), "HOUSEcAT", "9")});
    broken.push_back({"KITCHEN 0", With(SampleHouse(), "KITCHEN", "0")});
    broken.push_back({"MAJOR12 2", With(SampleHouse(), "MAJOR12", "2")});

    for (const auto& [name, lines] : broken) {
        SCOPED_TRACE(name);
        t.dialogs.shown.clear();
        WriteListing(t, "9", lines);
        EXPECT_FALSE(Buy("9"));
        EXPECT_EQ(t.dialogs.Texts(), (std::vector<std::string>{kGone}));
        ExpectNothingChanged(30000);
    }
    // abc and 017 are refused even though a file is written under those names; the empty name and
    // 42 get no file at all.
    for (const char* name : {"abc", "017", "", "42"}) {  // 42 has no file
        SCOPED_TRACE(name);
        t.dialogs.shown.clear();
        if (std::string(name) != "42" && !std::string(name).empty()) WriteListing(t, name, SampleHouse());
        EXPECT_FALSE(Buy(name));
        EXPECT_EQ(t.dialogs.Texts(), (std::vector<std::string>{kGone}));
        ExpectNothingChanged(30000);
    }
}

TEST_F(BankerTest, AListingGoneSinceTheBankerOpenedIsRefused) {
    const BankerView view = LoadBanker(t.game, "5", k8Percent, k30Years);
    // Deleting the file after the banker opened means the snapshot's listing is gone at deal time.
    std::filesystem::remove(t.records.ListingPath("5"));
    EXPECT_FALSE(Deal(t.game, view.snapshot, k8Percent, k30Years).ShowTo(t.game.dialogs));
    EXPECT_EQ(t.dialogs.Texts(), (std::vector<std::string>{kGone}));
    ExpectNothingChanged(30000);
}

}  // namespace
}  // namespace deedwell::testing
