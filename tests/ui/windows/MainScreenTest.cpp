// The main screen after a new game, its refusal to move time for a homeless
// player, and what it draws from the game.

#include <QCheckBox>
#include <QListView>

#include "UiFixture.h"
#include "simulation/MonthFixture.h"
#include "state/NewGame.h"
#include "ui/widgets/BarChart.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/MainScreen.h"

namespace deedwell::testing {
namespace {

using ui::BarChart;
using ui::MainScreen;
using ui::HomeWindow;

// Fixture for a player who has just started a life: it runs the new-game step with a name and an
// age, and expects StartYourLife to return an empty optional. It then opens the main screen and
// keeps a pointer to it for the tests.
struct NewLife : UiGame {
    NewLife() {
        game.state.YearsPlayed = 1;  // as the market's generation leaves it
        NewGameChoices choices;
        choices.name = "Robin";
        choices.age = "30";
        EXPECT_FALSE(StartYourLife(game, choices).has_value());
        // Dialogs raised while the life starts are dropped here, so every later check on
        // shell.dialogs sees only what the test itself caused.
        shell.dialogs.shown.clear();
        // ShowUnlessShowing returns the window it shows, and every control below is read through
        // this pointer.
        screen = registry.ShowUnlessShowing<MainScreen>();
    }
    MainScreen* screen = nullptr;
};

// Checks each figure a fresh life puts on the main screen before any month has run.
TEST(MainScreen, ShowsTheNewLife) {
    NewLife g;
    MainScreen* screen = g.screen;
    EXPECT_EQ(screen->windowTitle().toStdString(), "Tarnwick 1.31");
    EXPECT_EQ(TextOf(screen, "CashBar"), "$2,000");
    EXPECT_EQ(TextOf(screen, "VarLabel_0"), "Robin");
    EXPECT_EQ(TextOf(screen, "VarLabel_1"), "30");
    // VarLabel_2 reads $2,001 while the cash bar reads $2,000; the goal chart below uses the same
    // 2001.
    EXPECT_EQ(TextOf(screen, "VarLabel_2"), "$2,001");
    EXPECT_EQ(TextOf(screen, "UnitCount"), "0");
    EXPECT_EQ(TextOf(screen, "RentedUnits"), "0");
    EXPECT_EQ(TextOf(screen, "CurrentDateDisplay"), "January 2026");
    // Without a home, the homeless picture is visible and carries the text HOMELESS.
    EXPECT_TRUE(Control<QLabel>(screen, "HOMELESSPIC")->isVisible());
    EXPECT_EQ(TextOf(screen, "HOMELESSPIC"), "HOMELESS");
    EXPECT_EQ(TextOf(screen, "GameScreenLabels_2"), "Net Worth:");
    // Only one of the two offer labels is shown at a time, and with no offer waiting it is
    // Offers_None.
    EXPECT_TRUE(Control<QLabel>(screen, "Offers_None")->isVisible());
    EXPECT_FALSE(Control<QLabel>(screen, "Offers_YES")->isVisible());

    auto* year = Control<BarChart>(screen, "YearChart");
    // The year chart starts with a single bar labelled NONE holding 5.
    ASSERT_EQ(year->BarCount(), 1);
    EXPECT_EQ(year->BarAt(0).label.toStdString(), "NONE");
    EXPECT_EQ(year->BarAt(0).value, 5);
    EXPECT_EQ(year->Title().toStdString(), "Networth Over The Year");
    // The goal charts are brought up to date as the screen opens.
    auto* goal = Control<BarChart>(screen, "GoalChart");
    // Worked number: 100 × 2001 / 1,000,000 = 0.2001, the share of 1,000,000 reached by the 2001
    // shown in VarLabel_2. Bar 1 holds 100.
    EXPECT_DOUBLE_EQ(goal->BarAt(0).value, 100.0 * 2001 / 1000000);
    EXPECT_DOUBLE_EQ(goal->BarAt(1).value, 100);
    auto* plan = Control<BarChart>(screen, "PLANCHART");
    // The plan chart starts with 0 against 25.
    EXPECT_DOUBLE_EQ(plan->BarAt(0).value, 0);
    EXPECT_DOUBLE_EQ(plan->BarAt(1).value, 25);
}

// A box of the month lets the player reach "NEXT MONTH" again: that press
// is ignored, the month runs once, and the press after it runs again.
TEST(MainScreen, APressWhileAMonthsBoxIsUpIsIgnored) {
    NewLife g;
    // A home, a living cost and a loan home let the month run instead of being refused as
    // homeless.
    g.game.state.HasHome = "YES";
    g.game.state.LivingCost = 1000;
    AddLoanHome(g.game, 500, 8, 733.76).rent = 0;  // paid off this month: a box
    int pressesInside = 0;
    // Each dialog shown calls this hook, which presses NEXT MONTH again from inside the dialog.
    // The counter stops the presses after three, so a dialog raised by a press cannot recurse
    // without end.
    g.shell.dialogs.onShow = [&](const RecordingDialogs::Entry&) {
        if (pressesInside++ < 3) Click(g.screen, "Command1");
    };

    Click(g.screen, "Command1");
    EXPECT_GE(pressesInside, 1);
    // The month moved from 1 to 2 exactly once, although further presses arrived while it ran.
    EXPECT_EQ(g.game.state.CurrentMonth, 2);
    EXPECT_EQ(TextOf(g.screen, "CurrentDateDisplay"), "February 2026");

    // With the hook removed, the next press runs undisturbed, and reaching March shows that the
    // ignored presses left the button working.
    g.shell.dialogs.onShow = nullptr;
    Click(g.screen, "Command1");
    EXPECT_EQ(TextOf(g.screen, "CurrentDateDisplay"), "March 2026");
}

TEST(MainScreen, EveryButtonIsThereAndEnabled) {
    NewLife g;
    // Each pair is an object name and its caption as stored. "&&" is Qt's escape for a literal
    // ampersand, so text() returns the doubled form the button was given.
    const std::pair<const char*, const char*> buttons[] = {{"Command1", "NEXT MONTH"},
                                                           {"Command2", "My Home && Utilities"},
                                                           {"Command4", "Real Estate Agent"},
                                                           {"Command5", "Banking && Loans"},
                                                           {"Command3", "View My Properties"},
                                                           {"Command7", "Visit The Realor"},
                                                           {"Command6", "PAY"},
                                                           {"Command9", "Pay All"},
                                                           {"Command8", "IGNORE"}};
    for (auto [name, caption] : buttons) {
        auto* button = Control<QPushButton>(g.screen, name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text().toStdString(), caption);
        // Streaming the name labels a failure with the button it belongs to.
        EXPECT_TRUE(button->isEnabled()) << name;
    }
    EXPECT_EQ(Control<QCheckBox>(g.screen, "Check1")->text().toStdString(), "Mute Game Music");
}

TEST(MainScreen, AHomelessPlayerIsSentToFindAHome) {
    NewLife g;
    // Without a home, NEXT MONTH shows one message and opens the home window. The date and cash
    // below stay as they were, so no month ran.
    Click(g.screen, "Command1");
    EXPECT_EQ(g.shell.dialogs.Texts(),
              std::vector<std::string>{"You are homeless.  Please find yourself a home first."});
    EXPECT_TRUE(g.registry.IsShowing<HomeWindow>());
    EXPECT_EQ(TextOf(g.screen, "CurrentDateDisplay"), "January 2026");
    EXPECT_EQ(TextOf(g.screen, "CashBar"), "$2,000");
}

TEST(MainScreen, DrawsWhatTheRulesWrote) {
    NewLife g;
    // The screen's data is written directly, without the monthly rules, to show that RefreshAll
    // draws these fields as they stand.
    MainScreenData& data = g.game.screen;
    data.PRECASH = "$1500";
    data.rPayment = "$1,000";
    // A lone "$" is drawn verbatim, so these text fields are not reformatted.
    data.mPayments = "$";
    data.CF = "$500";
    data.YearChart = {{"NONE", 5}, {"2028", 52001}};
    data.GoalChart = {37.5, 100};
    data.PlanChart = {0, 25};
    data.Offers = OffersIndicator::OfferWaiting;
    g.game.state.YearRolled = true;  // the goal charts keep what they hold
    g.game.alerts.push_back({"Renter Demands Repairs!", 523, Alert::kRepair});
    // Worked number: -1234.5 is drawn as -$1,235, rounded to whole dollars with the sign placed
    // before the dollar sign.
    g.game.state.Cash = -1234.5;

    g.screen->RefreshAll();

    EXPECT_EQ(TextOf(g.screen, "CashBar"), "-$1,235");
    EXPECT_EQ(TextOf(g.screen, "PRECASH"), "$1500");
    EXPECT_EQ(TextOf(g.screen, "rPayment"), "$1,000");
    EXPECT_EQ(TextOf(g.screen, "mPayments"), "$");
    EXPECT_EQ(TextOf(g.screen, "CF"), "$500");
    auto* year = Control<BarChart>(g.screen, "YearChart");
    // Both bars written above are drawn, NONE first and 2028 second.
    ASSERT_EQ(year->BarCount(), 2);
    EXPECT_EQ(year->BarAt(1).label.toStdString(), "2028");
    EXPECT_EQ(year->BarAt(1).value, 52001);
    auto* goal = Control<BarChart>(g.screen, "GoalChart");
    EXPECT_EQ(goal->BarAt(0).value, 37.5);
    // The axis top is 100, the same as the second goal value written above.
    EXPECT_EQ(goal->Axis().top, 100);
    EXPECT_EQ(Control<BarChart>(g.screen, "PLANCHART")->BarAt(1).value, 25);
    // A waiting offer swaps which of the two offer labels is visible.
    EXPECT_TRUE(Control<QLabel>(g.screen, "Offers_YES")->isVisible());
    EXPECT_FALSE(Control<QLabel>(g.screen, "Offers_None")->isVisible());
    auto* alerts = Control<QListView>(g.screen, "Alerts");
    // One alert gives one row, and the row shows only the alert's text.
    ASSERT_EQ(alerts->model()->rowCount(), 1);
    EXPECT_EQ(alerts->model()->index(0, 0).data().toString().toStdString(),
              "Renter Demands Repairs!");
}

TEST(MainScreen, MyHomeOpensTheHomeWindowOnlyOnce) {
    NewLife g;
    // The first press creates the home window. The second press must find the same instance in the
    // registry rather than open another.
    Click(g.screen, "Command2");
    HomeWindow* first = g.registry.Find<HomeWindow>();
    ASSERT_NE(first, nullptr);
    Click(g.screen, "Command2");
    EXPECT_EQ(g.registry.Find<HomeWindow>(), first);
    // The home window shows the same cash as the main screen.
    EXPECT_EQ(TextOf(first, "CashBar"), "$2,000");
}

}  // namespace
}  // namespace deedwell::testing
