// A life played through the windows, from the new-game window to the third
// month in a rented home.

#include <QLineEdit>
#include <QScrollBar>

#include "UiFixture.h"
#include "common/Numbers.h"
#include "ui/windows/AddOnsWindow.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/NewGameWindow.h"
#include "ui/windows/RentalsWindow.h"

namespace deedwell::testing {
namespace {

using ui::AddOnsWindow;
using ui::MainScreen;
using ui::NewGameWindow;
using ui::HomeWindow;
using ui::RentalsWindow;

TEST(Play, FromTheNewGameThroughRentingToTheThirdMonth) {
    UiGame g;
    NewGameWindow* newGame = g.registry.ShowUnlessShowing<NewGameWindow>();
    QTest::keyClicks(Control<QLineEdit>(newGame, "Text1"), "Robin");
    QTest::keyClicks(Control<QLineEdit>(newGame, "Text2"), "30");
    // Settle lets the queued events run, so the add-on chooser that the click opens can be found.
    Click(newGame, "Command1");
    g.Settle();

    AddOnsWindow* addons = g.registry.Find<AddOnsWindow>();
    ASSERT_NE(addons, nullptr);
    Click(addons, "Label7");
    g.Settle();
    MainScreen* screen = g.registry.Find<MainScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen, "CashBar"), "$2,000");
    EXPECT_EQ(TextOf(screen, "VarLabel_0"), "Robin");

    Click(screen, "Command2");
    HomeWindow* home = g.registry.Find<HomeWindow>();
    ASSERT_NE(home, nullptr);
    Click(home, "Command1");
    g.Settle();
    RentalsWindow* rent = g.registry.Find<RentalsWindow>();
    ASSERT_NE(rent, nullptr);

    // The first rental: its record gives the figures to expect.
    ASSERT_EQ(Control<QScrollBar>(rent, "HouseSelect")->value(), 0);
    // The front record is the rental shown first, which matches the scroll position 0 checked
    // above.
    const std::string rental = g.shell.records.ListRecords("renthouses").front();
    const double monthlyRent = NumberOf(g.shell.records.ReadRentalValue("RENT", rental));
    // The monthly living cost is the rent plus half the record's SF value; a rent of 500 with SF
    // 800 gives 900.
    const double livingCost =
        monthlyRent + NumberOf(g.shell.records.ReadRentalValue("SF", rental)) * 0.5;
    // Moving in takes two months' rent plus 1000. For a rent of 400 that is 2000 - 1800 = 200
    // left.
    const double cashAfterMove = 2000 - (2 * monthlyRent + 1000);
    ASSERT_GT(cashAfterMove, 0) << "the first shipped rental must be affordable at the start";

    Click(rent, "Command1");
    g.Settle();
    EXPECT_EQ(g.shell.dialogs.Last(), "Congratulations on your new home!");
    EXPECT_FALSE(g.registry.IsShowing<RentalsWindow>());
    EXPECT_EQ(TextOf(screen, "CashBar"), Format(cashAfterMove, "$###,###"));
    EXPECT_FALSE(Control<QLabel>(screen, "HOMELESSPIC")->isVisible());

    double cash = cashAfterMove;
    const char* months[] = {"February 2026", "March 2026", "April 2026"};
    for (const char* month : months) {
        Click(screen, "Command1");
        // Each month truncates the previous cash with Int, then adds the 1500 shown in PRECASH and
        // subtracts the living cost. For example, 200.5 becomes 200 + 1500 - 900 = 800.
        cash = Int(cash) + 1500 - livingCost;
        EXPECT_EQ(TextOf(screen, "CurrentDateDisplay"), month);
        EXPECT_EQ(TextOf(screen, "CashBar"), Format(cash, "$###,###")) << month;
        // The first accepted month ran the quiet second market generation.
        EXPECT_TRUE(g.game.state.SecondGenerationRun) << month;
    }
    // The game's own cash must equal the untruncated result of the third month, not the formatted
    // text.
    EXPECT_EQ(g.game.state.Cash, cash);
    EXPECT_EQ(TextOf(screen, "VarLabel_2"), Format(cash + 1, "$###,###,###"));
    EXPECT_EQ(TextOf(screen, "PRECASH"), "$1500");
    EXPECT_EQ(TextOf(screen, "rPayment"), Format(livingCost, "$#,###"));
    EXPECT_EQ(TextOf(screen, "mPayments"), "$");
    // CF is the monthly flow: the 1500 income less the same living cost shown in rPayment.
    EXPECT_EQ(TextOf(screen, "CF"), "$" + Format(1500 - livingCost, "#,###"));
    EXPECT_EQ(TextOf(screen, "Label8"), "$");
    // Three months of play must not have asked the game to end.
    EXPECT_EQ(g.endRequests, 0);
}

}  // namespace
}  // namespace deedwell::testing
