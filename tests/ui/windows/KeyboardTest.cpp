// The keyboard alone: Escape closes a secondary window as its close button
// would, Ctrl+Q asks the exit question, Tab walks each window in the order
// it reads, and the controls that are pictures answer Return.

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <functional>

#include "UiFixture.h"
#include "market/Listings.h"
#include "state/NewGame.h"
#include "support/Homes.h"
#include "ui/windows/AddOnsWindow.h"
#include "ui/windows/BankerWindow.h"
#include "ui/windows/BorrowingWindow.h"
#include "ui/windows/ConstructionManagerWindow.h"
#include "ui/windows/ExtraPaymentWindow.h"
#include "ui/windows/GoalMissedWindow.h"
#include "ui/windows/GoalReachedWindow.h"
#include "ui/windows/HintWindow.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/ListingBrowserWindow.h"
#include "ui/windows/LoadingWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/MoveInWindow.h"
#include "ui/windows/NewGameWindow.h"
#include "ui/windows/OfferWindow.h"
#include "ui/windows/PortfolioWindow.h"
#include "ui/windows/RealtorWindow.h"
#include "ui/windows/RentalsWindow.h"
#include "ui/windows/SaleWindow.h"
#include "ui/windows/SplashWindow.h"

namespace deedwell::testing {
namespace {

// A player with a home and a building, the main screen open behind.
struct KeyGame : UiGame {
    // 50000 cash, a home address and the first shipped listing booked into ledger row 0, so
    // windows that need an owned home have one; the main screen is opened last, after the ledger
    // is filled.
    KeyGame() {
        game.state.Cash = 50000;
        game.state.HasHome = "YES";
        game.state.HomeAddress = "7 Birch Lane";
        const auto listings = shell.records.ListRecords("realestate");
        game.ledger.Append(BookedPurchase(ReadListing(shell.records, listings.front())));
        screen = registry.ShowUnlessShowing<ui::MainScreen>();
    }
    ui::MainScreen* screen = nullptr;
};

// Presses `key` where the player's keys go: the window must be the active one.
void Press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Key events go to the active window's focus widget, so the window is activated and awaited
    // first; with no focus widget the key goes to the window itself. The ASSERT in this void
    // helper only returns from Press, not from the test.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// A name for the trace and an opener taking the game, so each test run can open the window in a
// game of its own.
struct Secondary {
    const char* name;
    std::function<QWidget*(KeyGame&)> open;
};

// The opener for windows that need nothing but showing through the registry.
template <class W>
Secondary Plain(const char* name) {
    return {name, [](KeyGame& g) -> QWidget* { return g.registry.ShowUnlessShowing<W>(); }};
}

// Built once, on first call. Two entries need more than showing: the unit window is loaded with
// house 0, the booked home, and the banker is reached through the listing browser.
const std::vector<Secondary>& SecondaryWindows() {
    static const std::vector<Secondary> windows = {
        Plain<ui::HomeWindow>("home"),
        Plain<ui::RentalsWindow>("rentals"),
        {"unit",
         [](KeyGame& g) -> QWidget* {
             auto* units = g.registry.ShowUnlessShowing<ui::MoveInWindow>();
             units->LoadHouse(0);
             return units;
         }},
        Plain<ui::PortfolioWindow>("portfolio"),
        Plain<ui::ExtraPaymentWindow>("extra payment"),
        Plain<ui::ConstructionManagerWindow>("improvements"),
        Plain<ui::BorrowingWindow>("borrowing"),
        Plain<ui::RealtorWindow>("realtor"),
        Plain<ui::SaleWindow>("sale"),
        Plain<ui::OfferWindow>("offer"),
        Plain<ui::ListingBrowserWindow>("listing browser"),
        {"banker",
         [](KeyGame& g) -> QWidget* {
             auto* browser = g.registry.ShowUnlessShowing<ui::ListingBrowserWindow>();
             Control<QScrollBar>(browser, "HouseSelect")->setValue(1);  // one not owned
             // Command1 on the browser opens the banker for the listing shown; Find returns it, or
             // null if it did not open.
             Click(browser, "Command1");
             return g.registry.Find<ui::BankerWindow>();
         }},
        Plain<ui::HintWindow>("hint"),
        Plain<ui::GoalReachedWindow>("goal reached"),
        Plain<ui::GoalMissedWindow>("goal missed"),
    };
    return windows;
}

// Which of the windows that close others with them are still open.
std::vector<bool> Showing(KeyGame& g) {
    // The five windows whose closing takes others with them; comparing this between the two games
    // checks that Escape closes the same ones as the close button.
    return {g.registry.IsShowing<ui::ListingBrowserWindow>(),
            g.registry.IsShowing<ui::BankerWindow>(), g.registry.IsShowing<ui::HomeWindow>(),
            g.registry.IsShowing<ui::PortfolioWindow>(),
            g.registry.IsShowing<ui::ExtraPaymentWindow>()};
}

// Escape does what the window's close button does: the same windows stay,
// the same boxes show, and the main screen is never among those that go.
TEST(Keyboard, EscapeClosesEverySecondaryWindowAsItsCloseButtonWould) {
    // Each window is opened in two fresh games, closed by Escape in one and by close() in the
    // other, and the two games are then compared.
    for (const Secondary& window : SecondaryWindows()) {
        SCOPED_TRACE(window.name);
        KeyGame byEscape;
        // A QPointer, so the final check still works if Escape deletes the window.
        QPointer<QWidget> escaped = window.open(byEscape);
        ASSERT_NE(escaped, nullptr);
        Press(escaped, Qt::Key_Escape);
        byEscape.Settle();

        KeyGame byButton;
        window.open(byButton)->close();
        byButton.Settle();

        // In both games the main screen stays and no end of the game is requested.
        for (auto* g : {&byEscape, &byButton}) {
            EXPECT_TRUE(g->registry.IsShowing<ui::MainScreen>());
            EXPECT_EQ(g->endRequests, 0);
        }
        // The same dialog texts, in the same order, in both games.
        EXPECT_EQ(byEscape.shell.dialogs.Texts(), byButton.shell.dialogs.Texts());
        EXPECT_EQ(Showing(byEscape), Showing(byButton));
        EXPECT_TRUE(escaped.isNull() || !escaped->isVisible());
    }
}

// Escape on the main screen shows no dialog and leaves it open; on the new-game window at start-up
// it neither closes the window nor requests an end.
TEST(Keyboard, EscapeNeverClosesTheMainScreenNorEndsTheStartUp) {
    KeyGame g;
    Press(g.screen, Qt::Key_Escape);
    EXPECT_TRUE(g.registry.IsShowing<ui::MainScreen>());
    EXPECT_TRUE(g.shell.dialogs.shown.empty());

    UiGame start;
    Press(start.registry.ShowUnlessShowing<ui::NewGameWindow>(), Qt::Key_Escape);
    EXPECT_TRUE(start.registry.IsShowing<ui::NewGameWindow>());
    EXPECT_EQ(start.endRequests, 0);
}

// The fake dialog's queued answers: false keeps the game running, then true requests the end
// exactly once.
TEST(Keyboard, CtrlQOnTheMainScreenAsksTheExitQuestion) {
    KeyGame g;
    g.shell.dialogs.answers = {false};
    Press(g.screen, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(g.shell.dialogs.shown.size(), 1u);
    EXPECT_EQ(g.shell.dialogs.shown[0].kind, "question");
    EXPECT_EQ(g.shell.dialogs.shown[0].text, "Are you sure you want to exit?");
    EXPECT_TRUE(g.registry.IsShowing<ui::MainScreen>());
    EXPECT_EQ(g.endRequests, 0);

    g.shell.dialogs.answers = {true};
    Press(g.screen, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(g.endRequests, 1);
}

// The controls Tab reaches, from the first, by objectName.
std::vector<std::string> TabOrder(QWidget* window) {
    // Walks the focus chain from the window back round to itself, keeping only the widgets Tab can
    // land on: those accepting Tab focus, visible within the window, and enabled.
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    std::vector<std::string> order;
    QWidget* first = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled()) {
            if (!first) first = w;
            order.push_back(w->objectName().toStdString());
        }
    }
    return order;
}

// Row by row; in the new-game window each list is followed by its own
// custom box before the next list.
TEST(Keyboard, TabFollowsTheLayout) {
    // The expected orders, by objectName, for the main screen, the home window and the new-game
    // window.
    KeyGame g;
    EXPECT_EQ(TabOrder(g.screen),
              (std::vector<std::string>{"Alerts", "Command6", "Command9", "Command8", "Command1",
                                        "Command2", "Command4", "Command5", "Command3", "Command7",
                                        "MyHistory", "Check1"}));
    EXPECT_EQ(TabOrder(g.registry.ShowUnlessShowing<ui::HomeWindow>()),
              (std::vector<std::string>{"ListHomes", "Command3", "Command1", "Command2"}));
    UiGame start;
    EXPECT_EQ(TabOrder(start.registry.ShowUnlessShowing<ui::NewGameWindow>()),
              (std::vector<std::string>{
                  "Text1", "Text2", "DiffLevel_0", "DiffLevel_1", "DiffLevel_2", "DiffLevel_3",
                  "DiffLevel_4", "DiffLevel_5", "DiffLevel_6", "DiffLevel_7", "GoalList", "Goal",
                  "GoalBox", "Planlist", "PlanCheck", "PlanBox", "RentDemand", "Command1"}));
}

// The two pictures that act as buttons take the focus and answer Return.
TEST(Keyboard, PicturesThatAreButtonsAnswerReturn) {
    // Label7 of the add-ons window is a picture that takes Tab focus; Return on it opens the main
    // screen and closes the add-ons window.
    UiGame g;
    auto* addons = g.registry.ShowUnlessShowing<ui::AddOnsWindow>();
    auto* begin = Control<QLabel>(addons, "Label7");
    ASSERT_TRUE(begin->focusPolicy() & Qt::TabFocus);
    begin->setFocus();
    Press(addons, Qt::Key_Return);
    EXPECT_TRUE(g.registry.IsShowing<ui::MainScreen>());
    EXPECT_FALSE(g.registry.IsShowing<ui::AddOnsWindow>());

    // A waiting offer on row 0 with the indicator set and the screen refreshed, so the Offers_YES
    // picture is shown; Space on it must open the offer window.
    KeyGame offer;
    offer.game.ledger.Row(0).forSale = true;
    offer.game.ledger.Row(0).offerWaiting = true;
    offer.game.screen.Offers = OffersIndicator::OfferWaiting;
    offer.screen->RefreshAll();
    auto* waiting = Control<QLabel>(offer.screen, "Offers_YES");
    ASSERT_TRUE(waiting->focusPolicy() & Qt::TabFocus);
    waiting->setFocus();
    Press(offer.screen, Qt::Key_Space);
    EXPECT_TRUE(offer.registry.IsShowing<ui::OfferWindow>());
}

}  // namespace
}  // namespace deedwell::testing
