#include <gtest/gtest.h>

#include <string>

#include "common/Numbers.h"
#include "finance/DealAnalysis.h"
#include "finance/ListingFiles.h"
#include "finance/Loans.h"
#include "finance/RentingPlayer.h"
#include "simulation/History.h"
#include "simulation/Tenants.h"
#include "turn/MonthAdvance.h"

namespace deedwell::testing {
namespace {

constexpr int k30Years = 0;

double Cents(double value) {
    return RoundHalfAway(value, 2);
}

// A player with a good income, renting at $700, in March: no new year before
// the next month.
class DealAnalysisTest : public ::testing::Test {
  protected:
    DealAnalysisTest() {
        InitDefaults(t.game.state);
        MakeRentingPlayer(t, t.game.state);
    }

    TestGame t;
};

struct OptionCase {
    int option;
    double rate;
    std::size_t notes;
};

class DealPrediction : public DealAnalysisTest, public ::testing::WithParamInterface<OptionCase> {};

// Buy the listing, let every unit at once, run a month: the month does what
// the analysis said, to the cent; the first January bill is the yearly tax.
TEST_P(DealPrediction, TheMonthAfterBuyingIsThePredictedOne) {
    const OptionCase c = GetParam();
    const DealAnalysis a = AnalyseListing(t.game, "5", c.option, k30Years);
    ASSERT_TRUE(a.usable);
    EXPECT_TRUE(a.affordableNow);
    EXPECT_TRUE(a.bankWouldApprove);
    EXPECT_EQ(a.rentAllLet, 1400);
    EXPECT_EQ(a.taxPerYear, 1060);  // 1 % of the 106,090 appraisal, whole dollars
    EXPECT_EQ(DealNotes(a).size(), c.notes);

    const double cashBefore = CashOf(t.game.state);
    const BankerView view = LoadBanker(t.game, "5", c.option, k30Years);
    ASSERT_TRUE(Deal(t.game, view.snapshot, c.option, k30Years).ShowTo(t.game.dialogs));
    EXPECT_EQ(CashOf(t.game.state), cashBefore - a.cashNeeded);
    EXPECT_EQ(t.game.ledger.Row(0).payment, a.payment);
    EXPECT_EQ(t.game.ledger.Row(0).rate, c.rate);

    const double cashAfterDeal = CashOf(t.game.state);
    t.random.Push({1, 1});  // both units let in the first month
    ASSERT_TRUE(NextMonth(t.game));
    ASSERT_EQ(t.game.ledger.Row(0).units,
              (std::vector<UnitState>{UnitState::Rented, UnitState::Rented}));
    // The house's part of the month: its rent in, its payment out. The
    // analysis' cash flow also sets aside a twelfth of the yearly tax.
    const double ownFlow = 4800 - 700;
    EXPECT_EQ(Cents(CashOf(t.game.state)),
              Cents(Int(cashAfterDeal) + ownFlow + a.rentAllLet - a.payment));
    EXPECT_EQ(Cents(t.game.history.back().cashFlow - ownFlow),
              Cents(a.cashFlowAllLet + a.taxPerMonth));
    EXPECT_EQ(t.game.history.back().tally.mortgagePayments, Cents(a.payment));

    while (t.game.state.CurrentMonth != 1) ASSERT_TRUE(NextMonth(t.game));
    bool taxed = false;
    for (const Alert& alert : t.game.alerts) {
        if (alert.taxYears != 0 || alert.home != "5") continue;
        EXPECT_EQ(alert.amount, 12 * a.taxPerMonth);
        taxed = true;
    }
    EXPECT_TRUE(taxed);
}

INSTANTIATE_TEST_SUITE_P(Options, DealPrediction,
                         ::testing::Values(OptionCase{0, 5, 3}, OptionCase{1, 8, 1},
                                           OptionCase{2, 10, 3}));

TEST_F(DealAnalysisTest, FiguresFollowTheBankersRules) {
    const DealAnalysis a = AnalyseListing(t.game, "5", 0, k30Years);
    // 25 % down on 103,000, 6 % closing, less 3,090 of instant equity.
    EXPECT_EQ(a.cashNeeded, 28840);
    // The loan: 103,000 + 6,180 - 25,750. Charged: its payment figured at 8 %;
    // judged at 5 %.
    EXPECT_EQ(a.payment, NumberOf(LoanPayment(83430, 8, 30)));
    EXPECT_EQ(a.paymentAtChosenRate, NumberOf(LoanPayment(83430, 5, 30)));
    EXPECT_EQ(a.paymentOnAgreement, 641.95);
    ASSERT_TRUE(a.payoffMonths);
    EXPECT_LT(*a.payoffMonths, 360);  // a 5 % loan paid at 8 % ends years early

    // Average demand: 1 in 6 to let, 1 in 24 to leave; 80 % let in the long run.
    EXPECT_DOUBLE_EQ(a.occupancy, 0.8);
    EXPECT_DOUBLE_EQ(a.expectedRent, 1120);
    EXPECT_DOUBLE_EQ(a.cashFlow, 1120 - a.payment - 1060.0 / 12);
    EXPECT_DOUBLE_EQ(a.netOperatingIncome, 12 * 1120 - 1060);
    EXPECT_DOUBLE_EQ(a.capRate, a.netOperatingIncome / 103000);
    ASSERT_TRUE(a.cashOnCash);
    EXPECT_DOUBLE_EQ(*a.cashOnCash, 12 * a.cashFlow / 28840);
    ASSERT_TRUE(a.monthsOfSavings);
    EXPECT_DOUBLE_EQ(*a.monthsOfSavings, 28840.0 / 4100);

    const auto lines = DealLines(a);
    ASSERT_EQ(lines.size(), kDealFigureCount);
    EXPECT_EQ(lines[0].value, "$28,840");
    EXPECT_EQ(lines[4].value, "20.0 %");
    for (const DealLine& line : lines) EXPECT_FALSE(line.explanation.empty()) << line.name;
}

TEST_F(DealAnalysisTest, DealsWithoutCashOrTenants) {
    // Appraised far above its price: 10 % down needs no cash at all.
    WriteListing(t, "6", With(With(SampleHouse(), "APRAISE", "130000"), "MAJOR13", "0"));
    const DealAnalysis free = AnalyseListing(t.game, "6", 2, k30Years);
    EXPECT_EQ(free.cashNeeded, 0);
    EXPECT_FALSE(free.cashOnCash);
    EXPECT_EQ(free.monthsOfSavings, 0);
    EXPECT_EQ(DealLines(free)[7].value, kNoCashNeededText);

    // The sample house as listed has a roof to replace: nobody moves in.
    WriteListing(t, "7", SampleHouse());
    const DealAnalysis broken = AnalyseListing(t.game, "7", 1, k30Years);
    EXPECT_TRUE(broken.defectKeepsTenantsOut);
    EXPECT_EQ(broken.occupancy, 0);
    EXPECT_DOUBLE_EQ(broken.cashFlow, -broken.payment - broken.taxPerMonth);
    EXPECT_EQ(DealNotes(broken).size(), 2u);  // the defect, and the loan's 382 months

    // A player who saves nothing has no months of savings to show.
    t.game.state.LivingCost = 4800;
    const DealAnalysis poor = AnalyseListing(t.game, "5", 1, k30Years);
    EXPECT_FALSE(poor.monthsOfSavings);
    EXPECT_FALSE(poor.bankWouldApprove);

    EXPECT_FALSE(AnalyseListing(t.game, "99", 1, k30Years).usable);
}

// The expected occupancy against the tenants' own rule, played for many
// months: the share of let unit-months settles at p / (p + q).
TEST_F(DealAnalysisTest, OccupancyIsTheTenantsLongRunShare) {
    for (const double demand : {6.0, 2.0}) {
        t.game.state.RentDemand = demand;
        const DealAnalysis a = AnalyseListing(t.game, "5", 1, k30Years);
        t.game.ledger = Ledger();
        OwnedHome home = a.terms.home;
        home.units.assign(200, UnitState::Unrented);
        t.game.ledger.Append(home);
        for (int m = 0; m < 100; ++m) TurnOverTenants(t.game);
        double let = 0;
        double seen = 0;
        for (int m = 0; m < 2000; ++m) {
            TurnOverTenants(t.game);
            let += CollectRent(t.game) / Int(home.rent);
            seen += 200;
        }
        EXPECT_NEAR(let / seen, a.occupancy, 0.01) << "demand " << demand;
    }
}

}  // namespace
}  // namespace deedwell::testing
