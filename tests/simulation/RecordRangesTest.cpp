// The numbers of a listing or rental file are the only numbers the player
// can hand the game unchecked by a window. A file outside the ranges of
// Listings.h is unreadable: the browser shows "No listing", the banker and
// RENT ME turn it down, a move-in refuses it. A file at the very edge of the
// ranges plays a century of months with every money figure finite.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/Numbers.h"
#include "finance/ListingFiles.h"
#include "finance/Purchase.h"
#include "market/Listings.h"
#include "property/MoveIn.h"
#include "property/Renting.h"
#include "selling/Offers.h"
#include "selling/SaleListing.h"
#include "simulation/MonthFixture.h"
#include "simulation/Tenants.h"
#include "simulation/Wealth.h"
#include "support/Homes.h"
#include "turn/MonthAdvance.h"

namespace deedwell::testing {
namespace {

const std::string kMax = NumberText(kMaxRecordAmount);
const std::string kPastMax = NumberText(kMaxRecordAmount + 1);

void WriteRentalFile(TestGame& t, const std::string& name, const ListingLines& lines) {
    std::string content;
    for (const auto& [key, value] : lines) content += "|||" + key + "|||" + value + "\r\n";
    ASSERT_TRUE(ReplaceWholeFile(t.records.RentalPath(name), content));
}

struct Edit {
    const char* key;
    std::string value;
};

// One value of a sound listing changed; whether the game may still read it.
struct ListingCase {
    Edit edit;
    bool readable;
    // A move-in reads only the floor area, the units and the rent.
    bool MovesIn() const {
        const std::string key = edit.key;
        return readable || (key != "SF" && key != "UNITS" && key != "ERENT");
    }
};

const std::vector<ListingCase>& ListingCases() {
    static const std::vector<ListingCase> cases = {
        {{"ERENT", "1e308"}, false},  {{"ERENT", "-1e308"}, false},  {{"ERENT", "-1"}, false},
        {{"ERENT", kPastMax}, false}, {{"SF", "1e308"}, false},      {{"SF", "-1"}, false},
        {{"SF", "big"}, false},       {{"APRAISE", "1e308"}, false}, {{"APRAISE", "0.5"}, false},
        {{"PRICE", "0.01"}, false},   {{"PRICE", kPastMax}, false},  {{"NVALUE", "1e308"}, false},
        {{"NVALUE", "-5"}, false},    {{"UNITS", "1001"}, false},    {{"ERENT", "0"}, true},
        {{"ERENT", kMax}, true},      {{"SF", "0"}, true},           {{"SF", kMax}, true},
        {{"PRICE", "1"}, true},       {{"PRICE", kMax}, true},       {{"APRAISE", "1"}, true},
        {{"APRAISE", kMax}, true},    {{"NVALUE", "0"}, true},       {{"NVALUE", kMax}, true},
        {{"UNITS", "1000"}, true},
    };
    return cases;
}

TEST(RecordRanges, AListingOutsideTheRangesIsNotShownSoldOrMovedInto) {
    for (const ListingCase& c : ListingCases()) {
        SCOPED_TRACE(std::string(c.edit.key) + " = " + c.edit.value);
        TestGame t;
        StartRentingLife(t.game, 2026);
        t.game.state.Cash = 1e12;
        WriteListing(t, "0", With(SampleHouse(), c.edit.key, c.edit.value));

        EXPECT_EQ(ReadListing(t.records, "0").usable, c.readable);
        const ListingView shown = ShowListing(t.game, 0);
        EXPECT_EQ(shown.hasListing, c.readable);
        if (!c.readable) {
            EXPECT_EQ(shown.address, kNoListingText);
            EXPECT_FALSE(
                Deal(t.game, LoadBanker(t.game, "0", 0, 0).snapshot, 0, 0).ShowTo(t.game.dialogs));
            EXPECT_TRUE(t.game.ledger.Empty());
        }

        // A home already owned whose file has been edited since.
        AddLoanHome(t.game, 1000, 5, 100, {UnitState::Unrented});
        t.game.ledger.Row(t.game.ledger.Count() - 1).listing = "0";
        const double cash = CashOf(t.game.state);
        EXPECT_EQ(LetsMoveIn(t.game, static_cast<int>(t.game.ledger.Count() - 1), 0)
                      .ShowTo(t.game.dialogs),
                  c.MovesIn());
        if (!c.MovesIn()) {
            EXPECT_EQ(t.dialogs.Last(), kUnreadableHomeMessage);
            EXPECT_EQ(CashOf(t.game.state), cash);
        }
    }
}

TEST(RecordRanges, ARentalOutsideTheRangesCannotBeRented) {
    const struct {
        ListingLines lines;
        bool rentable;
    } cases[] = {
        {{{"RENT", "1e308"}, {"SF", "1000"}}, false}, {{{"RENT", "-1e308"}, {"SF", "1000"}}, false},
        {{{"RENT", "0.5"}, {"SF", "1000"}}, false},   {{{"RENT", kPastMax}, {"SF", "1000"}}, false},
        {{{"RENT", "650"}, {"SF", "1e308"}}, false},  {{{"RENT", "650"}, {"SF", kPastMax}}, false},
        {{{"RENT", "1"}, {"SF", "0"}}, true},         {{{"RENT", kMax}, {"SF", kMax}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines[0].second + " a month, " + c.lines[1].second + " sf");
        TestGame t;
        StartRentingLife(t.game, 2026);
        t.game.state.Cash = 1e12;
        WriteRentalFile(t, "1", c.lines);
        OpenRentWindow(t.game);
        const RentalView view = ShowRental(t.game, 0);
        EXPECT_EQ(view.canRent, c.rentable);
        for (const std::string& shown : {view.Label8, view.Label10})
            EXPECT_EQ(shown.find_first_of("ni"), std::string::npos) << shown;  // no inf or nan
        EXPECT_EQ(RentMe(t.game, 0).ShowTo(t.game.dialogs), c.rentable);
        EXPECT_EQ(CashOf(t.game.state) < 1e12, c.rentable);
    }
}

// ------------------------------------------------------- a century at the edge --

void ExpectAllMoneyFinite(const Game& game, int month) {
    SCOPED_TRACE("month " + std::to_string(month));
    const GameState& s = game.state;
    for (double v : {CashOf(s), s.CashAtMonthStart, s.RentCollected, s.LivingCost, s.HomeUtilities,
                     s.HomeRent, NetWorth(game)})
        ASSERT_TRUE(std::isfinite(v)) << v;
    for (const OwnedHome& home : game.ledger.Rows()) {
        for (double v : {home.payment, home.principal, home.purchaseValue, home.value,
                         home.neighbourhood, home.rent})
            ASSERT_TRUE(std::isfinite(v)) << "listing " << home.listing << ": " << v;
    }
    for (const Alert& alert : game.alerts) ASSERT_TRUE(std::isfinite(alert.amount));
    for (const std::string* text :
         {&game.screen.PRECASH, &game.screen.rPayment, &game.screen.mPayments, &game.screen.CF}) {
        ASSERT_EQ(text->find("inf"), std::string::npos) << *text;
        ASSERT_EQ(text->find("nan"), std::string::npos) << *text;
    }
}

// The largest figures the checks let through: a thousand-unit home appraised
// at the ceiling, bought through the banker for $1 and let at the ceiling per
// unit; a second one bought at the ceiling with the largest loan; a rental at
// the ceiling to live in first, the player's own home later; bills paid once
// a year and the dear home sold in the last quarter of the century.
TEST(RecordRanges, ACenturyOnTheLargestFiguresTheChecksAcceptKeepsEveryMoneyValueFinite) {
    TestGame t;
    Game& game = t.game;
    StartRentingLife(game, 2026);
    game.state.HasHome = "NO";
    game.state.LivingCost = 0;
    game.state.Cash = 3 * kMaxRecordAmount;
    ListingLines edge = SampleHouse();
    for (const auto& [key, value] : ListingLines{{"SF", kMax},
                                                 {"UNITS", "1000"},
                                                 {"ERENT", kMax},
                                                 {"NVALUE", kMax},
                                                 {"APRAISE", kMax},
                                                 {"CONDITION", "1"},
                                                 {"MAJOR13", "0"}})
        edge = With(edge, key, value);
    WriteListing(t, "0", With(edge, "PRICE", "1"));
    WriteListing(t, "1", With(edge, "PRICE", kMax));
    WriteRentalFile(t, "1", {{"RENT", kMax}, {"SF", kMax}, {"ADDRESS", "1 Edge Row"}});

    const BankerView cheap = LoadBanker(game, "0", 0, 0);
    ASSERT_TRUE(cheap.snapshot.usable);
    ASSERT_TRUE(Deal(game, cheap.snapshot, 0, 0).ShowTo(game.dialogs)) << t.dialogs.Last();
    const Listing dear = ReadListing(t.records, "1");
    ASSERT_TRUE(dear.usable);
    game.ledger.Append(BookedPurchase(dear));  // no income could get this loan approved
    OpenRentWindow(game);
    ASSERT_TRUE(RentMe(game, 0).ShowTo(game.dialogs));

    for (int month = 1; month <= 1200; ++month) {
        if (month == 600) {
            const UnitList units = LoadUnits(game, 0);
            ASSERT_GE(units.selected, 0);
            ASSERT_TRUE(LetsMoveIn(game, 0, units.selected).ShowTo(game.dialogs));
        }
        if (month == 900) {
            ASSERT_TRUE(PutHouseUpForSale(game, 1));
        }
        while (const auto offer = OpenNextOffer(game))
            AcceptOffer(game, *offer).ShowTo(game.dialogs);
        if (month % 12 == 0) PayAllAlerts(game);
        ASSERT_TRUE(NextMonth(game));
        ExpectAllMoneyFinite(game, month);
        if (::testing::Test::HasFatalFailure()) return;
        t.dialogs.shown.clear();
    }
    EXPECT_EQ(game.ledger.Count(), 1u) << "the dear home was never sold";
    EXPECT_GT(CashOf(game.state), 3 * kMaxRecordAmount);
}

}  // namespace
}  // namespace deedwell::testing
