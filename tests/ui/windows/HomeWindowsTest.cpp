// The home, rent and unit windows.

#include <QDir>
#include <QListWidget>
#include <QScrollBar>
#include <filesystem>

#include "UiFixture.h"
#include "common/Numbers.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/MoveInWindow.h"
#include "ui/windows/RentalsWindow.h"

namespace deedwell::testing {
namespace {

using ui::MoveInWindow;
using ui::MainScreen;
using ui::HomeWindow;
using ui::RentalsWindow;

// The homeless start each test here builds on: 5000 cash and HasHome "NO"; tests that need owned
// homes add them with Own.
struct HomeGame : UiGame {
    HomeGame() {
        game.state.Cash = 5000;
        game.state.HasHome = "NO";
    }
    // An owned home from shipped listing `listing`, every unit vacant.
    OwnedHome& Own(const std::string& listing, std::vector<UnitState> units) {
        // Category and stage are read from the listing's record and turned into numbers, so the
        // owned home agrees with what the records say of that listing.
        OwnedHome home;
        home.listing = listing;
        home.category = NumberOf(shell.records.ReadListingValue("HOUSEcAT", listing));
        home.stage = NumberOf(shell.records.ReadListingValue("HOUSESTAGE", listing));
        home.units = std::move(units);
        return game.ledger.Append(home);
    }
};

// A new player sees every one of the five rows captioned and marked "Homeless", and owns no homes
// to list.
TEST(HomeWindow, ANewPlayerIsHomeless) {
    HomeGame g;
    HomeWindow* home = g.registry.ShowUnlessShowing<HomeWindow>();
    EXPECT_EQ(home->windowTitle().toStdString(), "Tarnwick Game");
    EXPECT_EQ(TextOf(home, "CashBar"), "$5,000");
    const char* captions[] = {
        "My Address:", "Rent:", "Utilities & Bills:", "Total Monthly Cost:", "Square Footage"};
    // Five captions; the labels are named Label2_0 to Label2_4 and RentInfo_0 to RentInfo_4.
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(TextOf(home, ("Label2_" + n).c_str()), captions[i]);
        EXPECT_EQ(TextOf(home, ("RentInfo_" + n).c_str()), "Homeless");
    }
    EXPECT_EQ(Control<QListWidget>(home, "ListHomes")->count(), 0);
}

// Command1 on the home window opens the rentals window and closes the home window.
TEST(HomeWindow, FindHouseForRentSwapsTheHomeWindowForTheRentWindow) {
    HomeGame g;
    HomeWindow* home = g.registry.ShowUnlessShowing<HomeWindow>();
    Click(home, "Command1");
    EXPECT_TRUE(g.registry.IsShowing<RentalsWindow>());
    EXPECT_FALSE(g.registry.IsShowing<HomeWindow>());
}

// The scroll bar has one position per rental. For each, the figures are derived from the record:
// utilities at half a dollar per square foot, a monthly total of rent plus utilities, and Label10
// as twice the rent plus 1000; rent 800 on 1200 sf gives $600, $1400 and $2600.
TEST(RentWindow, ShowsEachRentalWithItsFigures) {
    HomeGame g;
    RentalsWindow* rent = g.registry.ShowUnlessShowing<RentalsWindow>();
    auto* select = Control<QScrollBar>(rent, "HouseSelect");
    const auto names = g.shell.records.ListRecords("renthouses");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(select->maximum(), static_cast<int>(names.size()) - 1);

    for (int i = 0; i <= select->maximum(); ++i) {
        select->setValue(i);
        const std::string name = names[static_cast<std::size_t>(i)];
        const std::string rentText = g.shell.records.ReadRentalValue("RENT", name);
        const double rentAmount = NumberOf(rentText);
        const double sf = NumberOf(g.shell.records.ReadRentalValue("SF", name));
        EXPECT_EQ(TextOf(rent, "HouseAddress"), g.shell.records.ReadRentalValue("ADDRESS", name));
        EXPECT_EQ(TextOf(rent, "l1"), rentText);
        EXPECT_EQ(TextOf(rent, "Label1"), g.shell.records.ReadRentalValue("SF", name) + "sf");
        EXPECT_EQ(TextOf(rent, "Label2"), "$" + NumberText(sf * 0.5));
        EXPECT_EQ(TextOf(rent, "Label8"), Format(rentAmount + sf * 0.5, "$0"));
        EXPECT_EQ(TextOf(rent, "Label10"), Format(2 * rentAmount + 1000, "$0"));
        // Label7 is the same $1000 whatever rental is shown.
        EXPECT_EQ(TextOf(rent, "Label7"), "$1000");
    }
    // The caption labels are checked once, after the loop has left the last rental selected.
    EXPECT_EQ(TextOf(rent, "SF"), "Square Footage: ");
    EXPECT_EQ(TextOf(rent, "Utils"), "Utilities: ");
    EXPECT_EQ(TextOf(rent, "Monthly"), "Total Per Month: ");
}

// With 100 cash the move cannot be paid: the refusal dialog appears, the window stays open, and
// the cash is untouched.
TEST(RentWindow, RefusesWhenTheCashDoesNotCoverTheMove) {
    HomeGame g;
    g.game.state.Cash = 100;
    RentalsWindow* rent = g.registry.ShowUnlessShowing<RentalsWindow>();
    Click(rent, "Command1");
    EXPECT_EQ(g.shell.dialogs.Last(),
              "You do not have enough cash to rent and move into this home at this time.");
    EXPECT_TRUE(g.registry.IsShowing<RentalsWindow>());
    EXPECT_EQ(g.game.state.Cash, 100);
}

TEST(RentWindow, WithNoRentalsNothingCanBeRented) {
    HomeGame g;
    // Removing the rentals' record folder leaves the window with nothing to list; it shows the
    // placeholder and disables the rent button.
    std::filesystem::remove_all(g.shell.dir.Path() / "renthouses");
    RentalsWindow* rent = g.registry.ShowUnlessShowing<RentalsWindow>();
    EXPECT_EQ(TextOf(rent, "HouseAddress"), "No rentals available");
    EXPECT_FALSE(Control<QPushButton>(rent, "Command1")->isEnabled());
}

// Two owned homes; in the second (row 1) the first unit is let. The main screen is opened first so
// its cash bar can be checked after the move.
TEST(HomeWindow, ListsTheOwnedHomesAndMovesIntoTheChosenUnit) {
    HomeGame g;
    g.Own("0", {UnitState::Unrented, UnitState::Unrented});
    g.Own("1", {UnitState::Rented, UnitState::Unrented});
    MainScreen* screen = g.registry.ShowUnlessShowing<MainScreen>();
    HomeWindow* home = g.registry.ShowUnlessShowing<HomeWindow>();
    auto* list = Control<QListWidget>(home, "ListHomes");
    ASSERT_EQ(list->count(), 2);
    // Each list entry is the listing's address followed by its unit count from the record in
    // parentheses.
    const std::string units = g.shell.records.ReadListingValue("UNITS", "0");
    EXPECT_EQ(list->item(0)->text().toStdString(),
              g.shell.records.ReadListingValue("ADDRESS", "0") + " (" + units + " Units)");

    // Home 2, whose first unit is let: the vacant second one is offered.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    // Command3 opens the unit chooser for the home selected in the list.
    Click(home, "Command3");
    MoveInWindow* chooser = g.registry.Find<MoveInWindow>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(TextOf(chooser, "Label2"), "Cost To Move:  $1000");
    auto* unitList = Control<QListWidget>(chooser, "List1");
    ASSERT_EQ(unitList->count(), 2);
    // A let unit is listed as "RENTED", and the selection starts on the first vacant unit, row 1.
    EXPECT_EQ(unitList->item(0)->text().toStdString(), "RENTED");
    EXPECT_EQ(unitList->currentRow(), 1);

    // Another window pointing the game's unit row elsewhere changes nothing
    // for this window: it moves into the home it was opened for.
    g.game.state.CurrentUnitRow = 0;
    // Moving in despite CurrentUnitRow now pointing at row 0.
    Click(chooser, "Command1");

    EXPECT_EQ(g.shell.dialogs.Last(), "Enjoy your move!");
    EXPECT_FALSE(g.registry.IsShowing<MoveInWindow>());
    // Only the chosen unit becomes Living and row 0 is unchanged; cash falls by the 1000 cost to
    // move, 5000 to 4000, and both cash bars show it.
    EXPECT_EQ(g.game.ledger.Row(1).units[1], UnitState::Living);
    EXPECT_EQ(g.game.ledger.Row(0).units,
              (std::vector<UnitState>{UnitState::Unrented, UnitState::Unrented}));
    EXPECT_EQ(g.game.state.Cash, 4000);
    EXPECT_EQ(TextOf(screen, "CashBar"), "$4,000");
    // The homeless picture hides once the player lives somewhere, and the home window's first row
    // now shows the address of listing 1.
    EXPECT_FALSE(Control<QLabel>(screen, "HOMELESSPIC")->isVisible());
    EXPECT_EQ(TextOf(home, "RentInfo_0"), g.shell.records.ReadListingValue("ADDRESS", "1"));
    EXPECT_EQ(TextOf(home, "CashBar"), "$4,000");
}

// A home whose only unit is let: nothing is preselected, and choosing that unit explicitly brings
// the refusal dialog while the window, the unit and the cash stay as they were.
TEST(UnitWindow, ARentedUnitIsRefusedAndTheWindowStays) {
    HomeGame g;
    g.Own("0", {UnitState::Rented});
    HomeWindow* home = g.registry.ShowUnlessShowing<HomeWindow>();
    auto* list = Control<QListWidget>(home, "ListHomes");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    Click(home, "Command3");
    MoveInWindow* chooser = g.registry.Find<MoveInWindow>();
    ASSERT_NE(chooser, nullptr);
    auto* unitList = Control<QListWidget>(chooser, "List1");
    EXPECT_TRUE(unitList->selectedItems().isEmpty());

    unitList->setCurrentRow(0);
    Click(chooser, "Command1");
    EXPECT_EQ(g.shell.dialogs.Last(),
              "Sorry folks!  You already rented this home to a fine good of ruff-necks and they "
              "arent going anywhere for a while.");
    EXPECT_TRUE(g.registry.IsShowing<MoveInWindow>());
    EXPECT_EQ(g.game.ledger.Row(0).units[0], UnitState::Rented);
    EXPECT_EQ(g.game.state.Cash, 5000);
}

// No home is clicked in the list, so the chooser opens with Row -1, lists no units, and its move
// button changes no cash and shows no dialog.
TEST(UnitWindow, MoveInWithNoHomeSelectedListsNothing) {
    HomeGame g;
    g.Own("0", {UnitState::Unrented});
    HomeWindow* home = g.registry.ShowUnlessShowing<HomeWindow>();
    Click(home, "Command3");
    MoveInWindow* chooser = g.registry.Find<MoveInWindow>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->Row(), -1);
    EXPECT_EQ(Control<QListWidget>(chooser, "List1")->count(), 0);
    Click(chooser, "Command1");
    EXPECT_EQ(g.game.state.Cash, 5000);
    EXPECT_TRUE(g.shell.dialogs.shown.empty());
}

}  // namespace
}  // namespace deedwell::testing
