#include <gtest/gtest.h>

#include <string>

#include "common/Numbers.h"
#include "finance/ListingFiles.h"
#include "finance/MarketRows.h"

namespace deedwell::testing {
namespace {

// Three listings a year after they were written, one of them owned, and a
// position whose file cannot be bought.
class MarketRowsTest : public ::testing::Test {
  protected:
    MarketRowsTest() {
        GameState& s = t.game.state;
        InitDefaults(s);
        s.YearsPlayed = 2;
        s.AppreciationYears = 0;  // one year of growth: 3 %
        s.CurrentYear = 2027;
        s.CurrentMonth = 3;
        s.Cash = 25000;
        s.MonthlyIncome = "4800";
        s.LivingCost = 700;
        WriteListing(t, "5", With(SampleHouse(), "MAJOR13", "0"));
        WriteListing(t, "6", With(With(SampleHouse(), "PRICE", "60000"), "APRAISE", "55000"));
        WriteListing(t, "7", Without(SampleHouse(), "PRICE"));
        WriteListing(t, "8", With(SampleHouse(), "UNITS", "4"));
        OwnedHome owned;
        owned.listing = "8";
        t.game.ledger.Append(owned);
    }

    TestGame t;
};

TEST_F(MarketRowsTest, EveryUsableListingWithTheBrowsersFiguresAndTheStandardDeal) {
    const std::vector<MarketRow> rows = MarketRows(t.game);
    ASSERT_EQ(rows.size(), 3u);
    for (const MarketRow& row : rows) {
        SCOPED_TRACE(row.listing);
        // The row is the browser's listing at its position.
        EXPECT_EQ(ListingAtPosition(t.game, row.position), row.listing);
        const ListingView view = ShowListing(t.game, row.position);
        EXPECT_EQ(row.address, view.address);
        EXPECT_EQ(row.conditionText, view.condition);
        EXPECT_EQ(Format(row.price, "$#,###"), view.askingPrice);
        EXPECT_EQ(Format(row.appraisal, "$#,###"), view.appraisal);
        EXPECT_EQ(Format(row.instantEquity, "$#,###"), view.instantEquity);
        EXPECT_EQ(Format(row.neighbourhood, "$0,000"), view.neighbourhood);
        EXPECT_EQ(row.owned, view.sold);
        // The deal is the banker's at 8 % over 30 years.
        const DealAnalysis deal = AnalyseListing(t.game, row.listing, 1, 0);
        EXPECT_EQ(row.deal.cashNeeded, deal.cashNeeded);
        EXPECT_EQ(row.deal.payment, deal.payment);
        EXPECT_EQ(row.deal.cashFlow, deal.cashFlow);
        EXPECT_EQ(row.deal.terms.rate, 8);
        EXPECT_EQ(row.deal.terms.years, 30);
    }
    const auto of = [&rows](const std::string& number) {
        for (const MarketRow& row : rows)
            if (row.listing == number) return row;
        ADD_FAILURE() << "no row " << number;
        return MarketRow{};
    };
    EXPECT_EQ(of("5").price, 106090);  // 103,000 grown 3 %
    EXPECT_EQ(of("5").deal.rentAllLet, 2 * 721);
    EXPECT_EQ(of("8").deal.rentAllLet, 4 * 721);
    EXPECT_TRUE(of("8").owned);
    EXPECT_FALSE(of("5").owned);
    EXPECT_LT(of("6").instantEquity, 0);
    // 20 % down and 6 % closing on 106,090, less 3,182 of instant equity:
    // within reach of 25,000 but not of a dollar less than it needs.
    EXPECT_DOUBLE_EQ(of("5").deal.cashNeeded, 24401.4);
    EXPECT_TRUE(of("5").deal.affordableNow);
    t.game.state.Cash = 24401;
    for (const MarketRow& row : MarketRows(t.game)) {
        if (row.listing == "5") {
            EXPECT_FALSE(row.deal.affordableNow);
        }
    }
}

TEST_F(MarketRowsTest, AnEmptyMarketHasNoRows) {
    TestGame empty;
    InitDefaults(empty.game.state);
    EXPECT_TRUE(MarketRows(empty.game).empty());
}

}  // namespace
}  // namespace deedwell::testing
