/*
 * Checks moving the player into a unit of an owned home. LoadUnits lists a ledger row's units and
 * picks one. LetsMoveIn checks the row, the unit, the cash and the listing, and returns a result
 * whose ShowTo shows its message and reports success. RefreshInformation builds the home window
 * from the stored living figures. Every test starts from two owned homes added in listing order,
 * so listing 12 is row 0 and listing 40 is row 1. Each refused move is expected to leave the
 * ledger, cash and home figures as they were.
 */
#include <gtest/gtest.h>

#include "property/MoveIn.h"
#include "property/PropertyFixture.h"

namespace deedwell {
namespace {

using testing::AddOwnedHome;
using testing::Keys;
using testing::TestGame;
using testing::WriteListing;

const Keys kDuplex = {
    {"ADDRESS", "14 Lake Drive"}, {"UNITS", "2"}, {"SF", "1800"}, {"ERENT", "700"}};
const Keys kHouse = {{"ADDRESS", "3 Hill Road"}, {"UNITS", "1"}, {"SF", "1200"}, {"ERENT", "900"}};

class MoveInTest : public ::testing::Test {
  protected:
    // InitDefaults runs first so that the cash and homeless flag set after it are not overwritten.
    // Row order follows the AddOwnedHome calls, so the duplex is row 0 and the house is row 1.
    void SetUp() override {
        InitDefaults(s);
        s.Cash = 5000;
        s.HasHome = "NO";
        WriteListing(t, "12", kDuplex);
        WriteListing(t, "40", kHouse);
        AddOwnedHome(t.game, "12", {UnitState::Rented, UnitState::Unrented});
        AddOwnedHome(t.game, "40", {UnitState::Unrented});
    }

    // Builds the expected path realestate/<category>/<stage>.jpg under the records root, so stored
    // pictures are compared as full path strings.
    std::string Picture(int category, int stage) const {
        return (t.records.Root() / "realestate" / std::to_string(category) /
                (std::to_string(stage) + ".jpg"))
            .string();
    }

    std::vector<UnitState> Units(std::size_t row) const { return t.game.ledger.Row(row).units; }

    // t is declared before s because members are initialized in declaration order, and s binds to
    // t's game state.
    TestGame t;
    GameState& s = t.game.state;
};

TEST_F(MoveInTest, MovingIntoADuplexUnit) {
    // LoadUnits lists the row's units by state, selects the unrented unit (index 1 here) and
    // records row 0 as the current unit row.
    const UnitList list = LoadUnits(t.game, 0);
    EXPECT_EQ(list.entries, (std::vector<std::string>{"RENTED", "UNRENTED"}));
    EXPECT_EQ(list.selected, 1);
    EXPECT_EQ(s.CurrentUnitRow, 0);

    ASSERT_TRUE(LetsMoveIn(t.game, 0, list.selected).ShowTo(t.game.dialogs));
    EXPECT_EQ(Units(0), (std::vector<UnitState>{UnitState::Rented, UnitState::Living}));
    // 450 fits the floor area at 0.5 a square foot split over the two units, 1800 * 0.5 / 2. The
    // living cost is that plus the 700 rent, 1150.
    EXPECT_EQ(s.HomeUtilities, 450);
    EXPECT_EQ(s.LivingCost, 1150);
    EXPECT_EQ(s.HomeRent, 700);
    EXPECT_EQ(s.HomeSquareFeet, 1800);  // the whole home's area
    EXPECT_EQ(s.HomeAddress, "14 Lake Drive");
    EXPECT_EQ(s.HomePicture, Picture(3, 2));
    EXPECT_EQ(s.HasHome, "YES");
    // A move costs 1000, so 5000 becomes 4000.
    EXPECT_EQ(CashOf(s), 4000);
    EXPECT_EQ(t.dialogs.Texts(), std::vector<std::string>{"Enjoy your move!"});
    EXPECT_EQ(t.screens.requests,
              (std::vector<std::string>{"Figures", "Residence"}));

    // Cleared so the check below sees only the refresh RefreshInformation asks for.
    t.screens.requests.clear();
    const HomeWindowView view = RefreshInformation(t.game);
    EXPECT_FALSE(view.homeless);
    EXPECT_EQ(view.CashBar, "$4,000");
    // The five fields are address, rent, utilities, living cost and area. Only the cash bar groups
    // thousands with a comma.
    EXPECT_EQ(view.RentInfo,
              (std::array<std::string, 5>{"14 Lake Drive", "$700", "$450", "$1150", "1800sf"}));
    EXPECT_EQ(view.picture, Picture(3, 2));
    EXPECT_EQ(t.screens.requests, std::vector<std::string>{"Figures"});
}

TEST_F(MoveInTest, CashMustBeAboveAThousand) {
    // Exactly 1000 is refused with no change. The move needs cash above its 1000 cost, so 1001
    // succeeds and leaves 1.
    s.Cash = 1000;
    EXPECT_FALSE(LetsMoveIn(t.game, 1, 0).ShowTo(t.game.dialogs));
    EXPECT_EQ(t.dialogs.Texts(),
              std::vector<std::string>{
                  "Sorry folks!  Can't move in without a few bucks to pay the trucks "
                  "and get the lights turned out.  Better figure something else out."});
    EXPECT_EQ(Units(1)[0], UnitState::Unrented);
    EXPECT_EQ(s.HasHome, "NO");

    s.Cash = 1001;
    EXPECT_TRUE(LetsMoveIn(t.game, 1, 0).ShowTo(t.game.dialogs));
    EXPECT_EQ(CashOf(s), 1);
}

TEST_F(MoveInTest, MovingFromOneHomeToAnother) {
    // Moving from row 0 unit 1 to row 1 unit 0 returns the old unit to Unrented. The living cost
    // becomes the house's 900 rent plus 600 utilities for its single unit.
    ASSERT_TRUE(LetsMoveIn(t.game, 0, 1).ShowTo(t.game.dialogs));
    ASSERT_TRUE(LetsMoveIn(t.game, 1, 0).ShowTo(t.game.dialogs));
    EXPECT_EQ(Units(0), (std::vector<UnitState>{UnitState::Rented, UnitState::Unrented}));
    EXPECT_EQ(Units(1), std::vector<UnitState>{UnitState::Living});
    EXPECT_EQ(s.LivingCost, 900 + 600);
    // Two moves at 1000 each take 5000 down to 3000.
    EXPECT_EQ(CashOf(s), 3000);

    // The same unit again is a full move once more.
    ASSERT_TRUE(LetsMoveIn(t.game, 1, 0).ShowTo(t.game.dialogs));
    EXPECT_EQ(CashOf(s), 2000);
    EXPECT_EQ(Units(1), std::vector<UnitState>{UnitState::Living});
}

TEST_F(MoveInTest, RentedUnitsCannotBeTaken) {
    // With both units rented there is nothing to select, so LoadUnits reports -1. Moving into a
    // rented unit is refused with its own message.
    t.game.ledger.Row(0).units = {UnitState::Rented, UnitState::Rented};
    const UnitList list = LoadUnits(t.game, 0);
    EXPECT_EQ(list.selected, -1);
    EXPECT_FALSE(LetsMoveIn(t.game, 0, 1).ShowTo(t.game.dialogs));
    EXPECT_EQ(t.dialogs.Texts(), std::vector<std::string>{
                                     "Sorry folks!  You already rented this home to a fine good of "
                                     "ruff-necks and they arent going anywhere for a while."});
    EXPECT_EQ(CashOf(s), 5000);
    EXPECT_EQ(s.HasHome, "NO");
}

TEST_F(MoveInTest, TheUnitWindowsOwnRowIsTheOneMovedInto) {
    ASSERT_TRUE(LetsMoveIn(t.game, 1, 0).ShowTo(t.game.dialogs));
    t.dialogs.shown.clear();
    const UnitList list = LoadUnits(t.game, 0);
    s.CurrentUnitRow = 1;  // another window wrote its own row meanwhile
    // LetsMoveIn takes the row from its argument, not from CurrentUnitRow, so the duplex unit is
    // taken and the house unit is freed.
    ASSERT_TRUE(LetsMoveIn(t.game, 0, list.selected).ShowTo(t.game.dialogs));
    EXPECT_EQ(Units(0)[1], UnitState::Living);
    EXPECT_EQ(Units(1)[0], UnitState::Unrented);
    EXPECT_EQ(s.HomeAddress, "14 Lake Drive");
}

TEST_F(MoveInTest, NoSelectionOrAStaleRowChangesNothing) {
    ASSERT_TRUE(LetsMoveIn(t.game, 1, 0).ShowTo(t.game.dialogs));
    t.dialogs.shown.clear();
    // Rows -1 and 2 and units -1 and 2 fall outside the two rows and two units. Unit 1 of row 1
    // does not exist because the house has one unit. Each is refused without any dialog.
    const std::pair<int, int> stale[] = {{-1, 0}, {0, -1}, {2, 0}, {1, 1}, {0, 2}};
    for (const auto& [row, unit] : stale) {
        EXPECT_FALSE(LetsMoveIn(t.game, row, unit).ShowTo(t.game.dialogs)) << row << "," << unit;
    }
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_EQ(Units(1)[0], UnitState::Living);
    EXPECT_EQ(CashOf(s), 4000);
    // LoadUnits likewise lists nothing for a row outside the ledger.
    EXPECT_TRUE(LoadUnits(t.game, -1).entries.empty());
    EXPECT_TRUE(LoadUnits(t.game, 2).entries.empty());
}

TEST_F(MoveInTest, UnreadableListingRefusesBeforeAnythingChanges) {
    ASSERT_TRUE(LetsMoveIn(t.game, 1, 0).ShowTo(t.game.dialogs));
    // The whole state is copied after the first move, so every broken listing can be checked
    // against it.
    const GameState before = s;
    // Each listing breaks one rule: UNITS present and a positive whole number, SF present, ERENT
    // numeric, ADDRESS present.
    const std::pair<const char*, Keys> broken[] = {
        {"UNITS missing", {{"ADDRESS", "A"}, {"SF", "1800"}, {"ERENT", "700"}}},
        {"UNITS zero", {{"ADDRESS", "A"}, {"UNITS", "0"}, {"SF", "1800"}, {"ERENT", "700"}}},
        {"UNITS not a number",
         {{"ADDRESS", "A"}, {"UNITS", "two"}, {"SF", "1800"}, {"ERENT", "700"}}},
        {"UNITS a fraction",
         {{"ADDRESS", "A"}, {"UNITS", "1.5"}, {"SF", "1800"}, {"ERENT", "700"}}},
        {"SF missing", {{"ADDRESS", "A"}, {"UNITS", "2"}, {"ERENT", "700"}}},
        {"ERENT not a number", {{"ADDRESS", "A"}, {"UNITS", "2"}, {"SF", "1800"}, {"ERENT", "x"}}},
        {"ADDRESS missing", {{"UNITS", "2"}, {"SF", "1800"}, {"ERENT", "700"}}},
    };
    for (const auto& [what, keys] : broken) {
        SCOPED_TRACE(what);
        t.dialogs.shown.clear();
        // With listing 12 rewritten, the move into row 0 must be refused before the Living unit in
        // row 1 is released or any cash is taken.
        WriteListing(t, "12", keys);
        EXPECT_FALSE(LetsMoveIn(t.game, 0, 1).ShowTo(t.game.dialogs));
        EXPECT_EQ(t.dialogs.Texts(), std::vector<std::string>{kUnreadableHomeMessage});
        EXPECT_EQ(Units(0), (std::vector<UnitState>{UnitState::Rented, UnitState::Unrented}));
        EXPECT_EQ(Units(1)[0], UnitState::Living);
        EXPECT_EQ(CashOf(s), CashOf(before));
        EXPECT_EQ(s.LivingCost, before.LivingCost);
        EXPECT_EQ(s.HomeAddress, before.HomeAddress);
    }
    // A listing file that no longer exists is refused with the same message as an unreadable one.
    std::filesystem::remove(t.records.ListingPath("12"));
    EXPECT_FALSE(LetsMoveIn(t.game, 0, 1).ShowTo(t.game.dialogs));
    EXPECT_EQ(t.dialogs.Last(), kUnreadableHomeMessage);
}

TEST_F(MoveInTest, HomeListAndPictures) {
    // Listing 77 has no ADDRESS, so the home list names it by its listing number. The count comes
    // from UNITS and is not made singular for one unit.
    AddOwnedHome(t.game, "77", {UnitState::Unrented, UnitState::Unrented});
    WriteListing(t, "77", {{"UNITS", "2"}});
    EXPECT_EQ(ListTheHomes(t.game),
              (std::vector<std::string>{"14 Lake Drive (2 Units)", "3 Hill Road (1 Units)",
                                        "(listing 77) (2 Units)"}));

    // Row 1 is expected to give realestate/3/2.jpg. Rows 3 and -1 are outside the three-row ledger
    // and give an empty path.
    EXPECT_EQ(OwnedHomePicture(t.game, 1), Picture(3, 2));
    EXPECT_EQ(OwnedHomePicture(t.game, 3), "");
    EXPECT_EQ(OwnedHomePicture(t.game, -1), "");
    // Category and stage are stored as doubles. Categories 0, 9 and 2.5, and stages 0 and 4, each
    // give an empty path.
    const std::pair<double, double> outside[] = {{0, 1}, {9, 1}, {2.5, 1}, {1, 0}, {1, 4}};
    for (const auto& [category, stage] : outside) {
        t.game.ledger.Row(2).category = category;
        t.game.ledger.Row(2).stage = stage;
        EXPECT_EQ(OwnedHomePicture(t.game, 2), "") << category << "/" << stage;
    }
}

// Without a home the window shows only the cash. Every rent field reads Homeless, no picture is
// set and no screen is asked to refresh.
TEST(HomeWindowTest, HomelessShowsOnlyTheCash) {
    TestGame t;
    t.game.state.Cash = 2000;
    const HomeWindowView view = RefreshInformation(t.game);
    EXPECT_TRUE(view.homeless);
    EXPECT_EQ(view.CashBar, "$2,000");
    for (const auto& text : view.RentInfo) EXPECT_EQ(text, "Homeless");
    EXPECT_EQ(view.picture, "");
    EXPECT_TRUE(t.screens.requests.empty());
}

}  // namespace
}  // namespace deedwell
