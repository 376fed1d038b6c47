/*
 * Checks the for-sale window that ShowHomeForSale builds for one ledger row, and the market
 * buttons PutHouseUpForSale and TakeHouseOffMarket. Each test starts from the SellingTest
 * fixture's game, with homes added through AddHome. The view is a plain value whose strings are
 * compared as shown. The window's 1-based row, category and stage are also written back into
 * game.state. Rows outside the ledger give an empty view and leave that state as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "selling/SaleListing.h"
#include "selling/SellingFixture.h"

namespace deedwell {
namespace {

using Strings = std::vector<std::string>;

class SaleListingTest : public testing::SellingTest {};

TEST_F(SaleListingTest, ShowsEveryFigureOfTheHome) {
    AddHome("11", "11  North Ocean", 150000, 100000);
    OwnedHome& home = AddHome("22", "2817  West Lake Parkway", 200000, 149999.5,
                              {UnitState::Rented, UnitState::Unrented, UnitState::Unrented});
    home.category = 7;
    home.stage = 3;
    game.state.Cash = 2500.5;

    const SaleView view = ShowHomeForSale(game, 1);

    EXPECT_TRUE(view.hasHome);
    EXPECT_EQ(view.row, 1u);
    // Cash 2,500.5 shows as $2,501, and below, payment 724.71 shows as $725 and principal
    // 149,999.5 as $150,000: halves round up to whole dollars.
    EXPECT_EQ(view.CashBar, "$2,501");
    EXPECT_EQ(view.address, "2817  West Lake Parkway");
    EXPECT_EQ(view.HomeValue, "$200,000");
    EXPECT_EQ(view.mPAyment, "$725");
    EXPECT_EQ(view.Label7, "$150,000");
    EXPECT_EQ(view.Label8, "8% / 30 Years");
    EXPECT_EQ(view.ConditionBar, "Average");
    EXPECT_FALSE(view.saleSign);
    EXPECT_EQ(view.List1,
              (Strings{"Unit 1:  RENTED For $650", "Unit 2:  UNRENTED", "Unit 3:  UNRENTED"}));
    // Collected rent is the one rented unit's $650, set against $650 for each of the three units.
    EXPECT_EQ(view.Label5, "$650 of out $1,950");
    EXPECT_EQ(view.housePicture, (t.dir.Path() / "realestate" / "7" / "3.jpg").string());
    // The window's 1-based number, and the picture's category and stage.
    EXPECT_EQ(game.state.CurrentUnitRow, 2);
    EXPECT_EQ(game.state.WorkHouseCat, 7);
    EXPECT_EQ(game.state.WorkHouseStage, 3);
}

TEST_F(SaleListingTest, OwnUnitCountsTowardsPossibleRentOnly) {
    // Rents with cents: the running total drops its cents before each unit.
    AddHome("22", "22  East Lake Drive", 200000, 150000,
            {UnitState::Rented, UnitState::Living, UnitState::Rented})
        .rent = 650.75;
    // Traced: the total is 650.75 after unit 1, and the living unit adds nothing. Then
    // floor(650.75) + 650.75 = 1,300.75, shown as $1,301.
    const SaleView view = ShowHomeForSale(game, 0);
    EXPECT_EQ(view.List1,
              (Strings{"Unit 1:  RENTED For $651", "Unit 2:  LIVING", "Unit 3:  RENTED For $651"}));
    EXPECT_EQ(view.Label5, "$1,301 of out $1,950");
}

TEST_F(SaleListingTest, ConditionWordsAndPicturesOnlyFromValuesInRange) {
    struct Case {
        double condition, category, stage;
        std::string word;
        bool picture;
    };
    // Conditions 1 to 3 map to Bad, Average and Excellent, and any other value is printed as the
    // number. Categories 1, 4 and 8 with stages 1 to 3 give a picture. Category 0, 2.5 or 9, or
    // stage 0 or 4, give none.
    const std::vector<Case> cases = {
        {1, 1, 1, "Bad", true},        {2, 8, 3, "Average", true},    {3, 4, 2, "Excellent", true},
        {4, 9, 2, "4", false},         {0, 0, 2, "0", false},         {2.5, 2.5, 2, "2.5", false},
        {3, 3, 4, "Excellent", false}, {3, 3, 0, "Excellent", false},
    };
    OwnedHome& home = AddHome("11", "11  North Ocean", 150000, 100000);
    for (const Case& c : cases) {
        home.condition = c.condition;
        home.category = c.category;
        home.stage = c.stage;
        const SaleView view = ShowHomeForSale(game, 0);
        EXPECT_EQ(view.ConditionBar, c.word) << c.condition;
        // An empty path means no picture was found for the category and stage.
        EXPECT_EQ(!view.housePicture.empty(), c.picture) << c.category << "/" << c.stage;
    }
}

TEST_F(SaleListingTest, RowsOutsideTheLedgerShowNoneAndChangeNothing) {
    // These preset values must survive the out-of-range rows unchanged.
    game.state.CurrentUnitRow = 5;
    game.state.WorkHouseCat = 4;
    for (int row : {0, -1}) {
        const SaleView view = ShowHomeForSale(game, row);
        EXPECT_FALSE(view.hasHome);
        // The empty view keeps placeholder texts rather than formatted zeros.
        EXPECT_EQ(view.CashBar, "$0.00");
        EXPECT_EQ(view.address, "Address");
        EXPECT_EQ(view.HomeValue, "0");
        EXPECT_TRUE(view.List1.empty());
    }
    AddHome("11", "11  North Ocean", 150000, 100000);
    // A window left over from before a sale still points at row 1.
    EXPECT_FALSE(ShowHomeForSale(game, 1).hasHome);
    EXPECT_EQ(game.state.CurrentUnitRow, 5);
    EXPECT_EQ(game.state.WorkHouseCat, 4);
}

TEST_F(SaleListingTest, MarketButtonsMarkTheHomeAndRefreshTheIndicator) {
    AddThreeHomes();
    EXPECT_TRUE(PutHouseUpForSale(game, 1));
    EXPECT_TRUE(game.ledger.Row(1).forSale);
    EXPECT_TRUE(ShowHomeForSale(game, 1).saleSign);
    EXPECT_EQ(game.screen.Offers, OffersIndicator::NoOffers);

    EXPECT_TRUE(PutHouseUpForSale(game, 1));  // already on the market: stays
    EXPECT_TRUE(game.ledger.Row(1).forSale);

    game.ledger.Row(1).offerWaiting = true;
    EXPECT_TRUE(TakeHouseOffMarket(game, 1));
    EXPECT_FALSE(game.ledger.Row(1).forSale);
    EXPECT_FALSE(ShowHomeForSale(game, 1).saleSign);
    // The offer that already came stays, but nothing is on the market.
    EXPECT_TRUE(game.ledger.Row(1).offerWaiting);
    EXPECT_EQ(game.screen.Offers, OffersIndicator::None);

    EXPECT_TRUE(TakeHouseOffMarket(game, 1));  // already off: stays off
    EXPECT_FALSE(game.ledger.Row(1).forSale);
    EXPECT_FALSE(game.ledger.Row(0).forSale);
    EXPECT_FALSE(game.ledger.Row(2).forSale);
    // Each of the four presses refreshes the offers indicator once, even when the home was already
    // in the wanted state.
    EXPECT_EQ(t.screens.Count("Offers"), 4);
}

TEST_F(SaleListingTest, MarketButtonsWithoutAHomeOnlyRefreshTheIndicator) {
    EXPECT_FALSE(PutHouseUpForSale(game, 0));
    EXPECT_FALSE(TakeHouseOffMarket(game, 0));
    AddHome("11", "11  North Ocean", 150000, 100000);
    EXPECT_FALSE(PutHouseUpForSale(game, 1));  // a stale row
    EXPECT_FALSE(PutHouseUpForSale(game, -1));
    EXPECT_FALSE(game.ledger.Row(0).forSale);
    EXPECT_EQ(game.screen.Offers, OffersIndicator::None);
    // Every press refreshes the indicator although none found a home, so four requests.
    EXPECT_EQ(t.screens.Count("Offers"), 4);
}

}  // namespace
}  // namespace deedwell
