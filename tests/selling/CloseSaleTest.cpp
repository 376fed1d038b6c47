/*
 * Checks closing the sale of an owned home. CloseSale takes a ledger row and a price, pays the
 * price less the loan into cash, removes the row and moves later rows up. It then signals the
 * screens, draws new market houses and returns the sold message for ShowTo to display. The fixture
 * supplies a game with scripted random draws, recording screens and dialogs, and helpers that add
 * homes. A row outside the ledger sells nothing and changes nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "market/MarketFixture.h"
#include "selling/CloseSale.h"
#include "selling/SaleListing.h"
#include "selling/SellingFixture.h"

namespace deedwell {
namespace {

using Draws = std::vector<std::int64_t>;
using Strings = std::vector<std::string>;

class CloseSaleTest : public testing::SellingTest {
  protected:
    // Reads the raw listing file so that a returned listing can be compared byte for byte.
    std::string ListingFile(const std::string& n) {
        std::string content;
        ReadWholeFile(t.records.ListingPath(n), content);
        return content;
    }
};

TEST_F(CloseSaleTest, PriceLessTheLoanGoesToCash) {
    struct Case {
        double price, principal, cash;
    };
    // Cash changes by price minus principal: 180000 - 150000 adds 30000, 140000 - 150000 takes
    // 10000, and cents carry through, so the check uses EXPECT_DOUBLE_EQ.
    const std::vector<Case> cases = {
        {180000, 150000, 2000 + 30000},
        {140000, 150000, 2000 - 10000},  // a loss comes out of Cash
        {124690.56, 100000, 2000 + 24690.56},
    };
    for (const Case& c : cases) {
        game.state.Cash = 2000;
        // The home is added again each round because each sale empties the ledger.
        AddHome("22", "22  East Lake Drive", 200000, c.principal);
        ASSERT_TRUE(CloseSale(game, 0, c.price).ShowTo(game.dialogs));
        EXPECT_DOUBLE_EQ(CashOf(game.state), c.cash) << c.price;
        EXPECT_TRUE(game.ledger.Empty());
    }
    // Nothing left: the sale window shows "NONE".
    EXPECT_FALSE(ShowHomeForSale(game, 0).hasHome);
}

TEST_F(CloseSaleTest, SellingTheFirstOfThreeMovesTheOthersUp) {
    // The last of three homes gets a rented unit, a lived-in unit and a waiting offer, so its move
    // up to row 1 shows whether every field is carried.
    AddThreeHomes();
    game.ledger.Row(2).units = {UnitState::Rented, UnitState::Living};
    game.ledger.Row(2).offerWaiting = true;
    game.ledger.Row(2).waitPeriod = 3;
    ASSERT_TRUE(CloseSale(game, 0, 150000).ShowTo(game.dialogs));
    EXPECT_EQ(Listings(), (Strings{"22", "33"}));
    EXPECT_EQ(game.ledger.Row(0).units,
              (std::vector<UnitState>{UnitState::Rented, UnitState::Unrented}));
    // Row 0 now holds the former row 1, with its 150000 principal.
    EXPECT_EQ(game.ledger.Row(0).principal, 150000);
    EXPECT_EQ(game.ledger.Row(1).units,
              (std::vector<UnitState>{UnitState::Rented, UnitState::Living}));
    EXPECT_TRUE(game.ledger.Row(1).offerWaiting);
    EXPECT_EQ(game.ledger.Row(1).waitPeriod, 3);

    // Selling the last row moves nothing.
    ASSERT_TRUE(CloseSale(game, 1, 90000).ShowTo(game.dialogs));
    EXPECT_EQ(Listings(), Strings{"22"});
    EXPECT_EQ(game.ledger.Row(0).units,
              (std::vector<UnitState>{UnitState::Rented, UnitState::Unrented}));
}

// The screens see the sale in this order: the main screen refreshed with the
// new cash, then the market, then the row windows closed; then, in a life that
// has not had it, the quiet second generation. The sold message is handed
// back and shown after all of it.
class OrderScreens : public testing::RecordingScreens {
  public:
    // Keeps the test game so it can count its dialogs and random draws at each screen change.
    explicit OrderScreens(const testing::TestGame& t) : t_(t) {}
    void GameChanged(Change what) override {
        RecordingScreens::GameChanged(what);
        // At the Figures refresh it records the messages shown, the cash and the ledger row count.
        // This shows whether the cash was paid and the row removed before the refresh.
        if (what == Change::Figures) {
            messagesAtRefresh = t_.dialogs.shown.size();
            cashAtRefresh = CashOf(watched->state);
            rowsAtRefresh = watched->ledger.Count();
        }
        // At HomesRenumbered it records the messages shown and the draws made so far.
        if (what == Change::HomesRenumbered) {
            messagesAtClose = t_.dialogs.shown.size();
            drawsAtClose = t_.random.asked.size();
        }
    }
    // Set only after the sale game is built, because that game takes these screens in its
    // constructor.
    const Game* watched = nullptr;
    // The 99s are not among the expected counts, so a Figures or HomesRenumbered call that never
    // comes fails the checks.
    std::size_t messagesAtRefresh = 99, messagesAtClose = 99, drawsAtClose = 0, rowsAtRefresh = 99;
    double cashAtRefresh = 0;

  private:
    const testing::TestGame& t_;
};

TEST_F(CloseSaleTest, StepsRunInTheirOrder) {
    OrderScreens screens(t);
    // A second game shares the fixture's records, random source, clock and dialogs but uses these
    // screens. State and ledger are copied in, and SecondGenerationRun is cleared so the sale also
    // runs the second generation.
    Game sale(t.records, t.random, t.clock, t.dialogs, screens);
    screens.watched = &sale;
    AddHome("22", "2817  West Lake Parkway", 200000, 150000);
    sale.state = game.state;
    sale.state.SecondGenerationRun = false;
    sale.ledger = game.ledger;

    ASSERT_TRUE(CloseSale(sale, 0, 180000).ShowTo(sale.dialogs));
    EXPECT_EQ(CashOf(sale.state), 32000);
    EXPECT_EQ(screens.requests, (Strings{"Figures", "HomesRenumbered"}));
    // Every listing of the market drawn once more, after the sold one.
    EXPECT_TRUE(sale.state.SecondGenerationRun);
    // More than 81 further draws after HomesRenumbered come from the second generation.
    EXPECT_GT(t.random.asked.size(), screens.drawsAtClose + 81);
    EXPECT_EQ(screens.cashAtRefresh, 32000);
    // At the refresh the cash was already 32000 and the ledger empty. No message had been shown at
    // either change, so the single sold message comes last.
    EXPECT_EQ(screens.rowsAtRefresh, 0u);
    EXPECT_EQ(screens.messagesAtRefresh, 0u);
    EXPECT_EQ(screens.messagesAtClose, 0u);
    EXPECT_GT(screens.drawsAtClose, 0u);  // the new house was drawn before
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].kind, "plain");
    EXPECT_EQ(t.dialogs.shown[0].title, "Deedwell");
    EXPECT_EQ(t.dialogs.shown[0].text, "Your house on 2817  West Lake Parkway has sold!");
}

TEST_F(CloseSaleTest, SoldListingReturnsOrIsReplacedByTheDraw) {
    AddHome("22", "22  East Lake Drive", 200000, 150000);
    const std::string before = ListingFile("22");

    // HouseScript draws one house. The extra draw answers the one-in-eight choice: 1 leaves the
    // sold listing unchanged, and 3 writes the drawn house over it.
    Draws keep = testing::HouseScript(1, 1, 1);
    keep.push_back(1);
    t.random.Push(keep);
    ASSERT_TRUE(CloseSale(game, 0, 180000).ShowTo(game.dialogs));
    // Every scripted draw was used and none beyond them.
    EXPECT_EQ(t.random.Remaining(), 0u);
    EXPECT_EQ(t.random.asked.back(), 8);  // the one in eight, and no generation after it
    EXPECT_EQ(ListingFile("22"), before);  // back on the market as it was

    AddHome("22", "22  East Lake Drive", 200000, 150000);
    Draws replace = testing::HouseScript(1, 1, 1);
    replace.push_back(3);
    t.random.Push(replace);
    ASSERT_TRUE(CloseSale(game, 0, 180000).ShowTo(game.dialogs));
    EXPECT_EQ(t.random.Remaining(), 0u);
    EXPECT_EQ(t.records.ReadListingValue("ADDRESS", "22"), "1234  West Ocean Drive");
    EXPECT_EQ(t.records.ReadListingValue("ENDHERE", "22"), "FINISHED");
}

TEST_F(CloseSaleTest, SellingTheHomeLivedInKeepsTheLivingCost) {
    // The sold home's first unit is Living, and the player's home figures match it. The sale
    // leaves those figures untouched.
    AddHome("22", "22  East Lake Drive", 200000, 150000, {UnitState::Living, UnitState::Rented});
    GameState& s = game.state;
    s.HasHome = "YES";
    s.LivingCost = 1150;
    s.HomeRent = 700;
    s.HomeUtilities = 450;
    s.HomeAddress = "22  East Lake Drive";
    s.HomePicture = "realestate/3/2.jpg";
    ASSERT_TRUE(CloseSale(game, 0, 200000).ShowTo(game.dialogs));
    EXPECT_EQ(s.HasHome, "YES");
    EXPECT_EQ(s.LivingCost, 1150);
    EXPECT_EQ(s.HomeRent, 700);
    EXPECT_EQ(s.HomeAddress, "22  East Lake Drive");
    EXPECT_EQ(s.HomePicture, "realestate/3/2.jpg");
}

TEST_F(CloseSaleTest, RowNotInTheLedgerSellsNothing) {
    AddHome("22", "22  East Lake Drive", 200000, 150000);
    // With one home, row 1 is outside the ledger. No listing is removed, and there is no change of
    // cash, no dialog, no screen signal and no draw.
    EXPECT_FALSE(CloseSale(game, 1, 180000).ShowTo(game.dialogs));
    EXPECT_EQ(Listings(), Strings{"22"});
    EXPECT_EQ(CashOf(game.state), 2000);
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_TRUE(t.screens.requests.empty());
    EXPECT_TRUE(t.random.asked.empty());
}

}  // namespace
}  // namespace deedwell
