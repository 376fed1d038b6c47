/*
 * Checks that MakeLifeReport sums a played life (months, homes bought and sold, rent, interest,
 * taxes, repairs, improvements, net worth and its monthly series) and computes the sold home's
 * realised gain. It also checks that the report ranks homes by their return ratio and that
 * LifeReportLines prints the totals. A home that took no cash has no ratio, and an unplayed game
 * has no best home.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simulation/History.h"
#include "simulation/LifeReport.h"
#include "simulation/SmallLife.h"
#include "simulation/Wealth.h"

namespace deedwell::testing {
namespace {

using LifeReportTest = SmallLife;

TEST_F(LifeReportTest, SumsTheLifeAndRanksItsHomes) {
    // Closing cash from the first month's tally is the cash the first home took at purchase.
    double closingOfFirst = 0;
    Play([&](const Done&) {
        if (t.game.history.size() == 1) closingOfFirst = t.game.history[0].tally.closingCash;
    });
    const LifeReport report = MakeLifeReport(t.game);

    EXPECT_EQ(report.monthsPlayed, 4);
    EXPECT_EQ(report.homesBought, 2);
    EXPECT_EQ(report.homesSold, 1);
    double rent = 0;
    double interest = 0;
    for (const HistoryRow& row : t.game.history) {
        rent += row.rentCollected;
        interest += row.tally.interestPaid;
    }
    EXPECT_EQ(report.rentCollected, rent);
    // The first home's two units for three months, the second's from month
    // three, at 700 and the new kitchen's 42 more.
    EXPECT_EQ(rent, 3 * 1400 + 2 * 2 * 742);
    // Interest is a sum of fractional amounts, so it is compared within a tolerance.
    EXPECT_NEAR(report.interestPaid, interest, 1e-6);
    EXPECT_GT(report.interestPaid, 0);
    EXPECT_EQ(report.taxesPaid, 1030);
    EXPECT_EQ(report.repairsPaid, 250);
    EXPECT_EQ(report.improvements, 4100);
    EXPECT_EQ(report.netWorth, NetWorth(t.game));
    EXPECT_EQ(report.netWorthByMonth.size(), 4u);

    // The first home, from what the ledger and the player's actions say:
    // sold for 150,000, the loan repaid from it, 9,800 of equity loan cash,
    // 1,030 of tax and 250 of repairs paid on it, 3,000 paid extra.
    const double repaid = t.game.history[3].tally.saleDebtRepaid;
    // Cash put into the first home is its closing cash plus the 3,000 of extra payments.
    const double putIn = closingOfFirst + 3000;
    const double gain = 150000 - repaid + rentOfFirst + 9800 - paymentsOfFirst - 1030 - 250 - putIn;
    EXPECT_NEAR(report.realisedGains, gain, 1e-6);

    ASSERT_TRUE(report.best && report.worst);
    // Sorting makes the check independent of which home ranked best.
    std::vector<std::string> ranked{report.best->account.listing, report.worst->account.listing};
    std::sort(ranked.begin(), ranked.end());
    EXPECT_EQ(ranked, (std::vector<std::string>{"5", "6"}));
    EXPECT_GE(*report.best->result.ratio, *report.worst->result.ratio);
    // Picks listing "5", the first home, whichever rank it got.
    const HomeResult& first = report.best->account.listing == "5" ? *report.best : *report.worst;
    EXPECT_TRUE(first.account.sold);
    EXPECT_EQ(first.account.address, "12  Elm Street");
    EXPECT_NEAR(first.result.cashPutIn, putIn, 1e-6);
    // The ratio is the realised gain over the cash put in.
    EXPECT_NEAR(*first.result.ratio, gain / putIn, 1e-12);

    const auto lines = LifeReportLines(report);
    // Each expected line must appear somewhere in the report, in any order, with dollar signs and
    // thousands separators.
    for (const std::string expected :
         {"Months played: 4", "Homes bought: 2, sold: 1", "Taxes paid: $1,030",
          "Repairs paid: $250", "Improvements: $4,100"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    }
}

TEST_F(LifeReportTest, AHomeThatTookNoCashHasNoReturn) {
    HomeAccount free;
    free.rentCollected = 700;
    // With no cash put in there is no ratio. The gain is still rent plus the second argument: 700
    // + 5000 = 5700.
    EXPECT_FALSE(ReturnOf(free, 5000).ratio);
    EXPECT_EQ(ReturnOf(free, 5000).gain, 5700);

    // The fixture's game has not played a month, so no home has a ratio to rank.
    const LifeReport empty = MakeLifeReport(t.game);
    EXPECT_FALSE(empty.best);
    EXPECT_EQ(LifeReportLines(empty).back(), "No home has taken cash of yours yet.");
}

}  // namespace
}  // namespace deedwell::testing
