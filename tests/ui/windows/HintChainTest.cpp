// The windows of the training chain: each brings its own step of the chain
// half a second after it opens, and only while it is open.

#include <functional>

#include "RecordWorld.h"
#include "hints/Hints.h"
#include "ui/shell/HintTimer.h"
#include "ui/windows/BankerWindow.h"
#include "ui/windows/BorrowingWindow.h"
#include "ui/windows/ConstructionManagerWindow.h"
#include "ui/windows/HintWindow.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/ListingBrowserWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/PortfolioWindow.h"
#include "ui/windows/RealtorWindow.h"
#include "ui/windows/SaleWindow.h"

namespace deedwell::testing {
namespace {

using namespace ui;

// Shows window W through the registry unless it is already showing; its signature matches the open
// field of ChainWindow, so each table row names one instantiation.
template <class W>
QWidget* Open(WindowRegistry& registry) {
    return registry.ShowUnlessShowing<W>();
}

// One row per window of the chain; before and shown point to bool members of GameState, so the
// test can set or read those flags on whichever world it builds.
struct ChainWindow {
    const char* window;
    std::function<QWidget*(WindowRegistry&)> open;
    bool GameState::*before;  // the step the window's step needs (none for the welcome)
    bool GameState::*shown;   // the window's own step
    // The hint's number in the chain, given to HintOfStep to find the title the hint window must
    // show.
    int step;
};

// Rows follow the order of the chain; steps with no window of their own (2 to 4 and 8) have no
// row, and the listing browser and borrowing rows wait on flags that no other row sets.
const ChainWindow kChainWindows[] = {
    {"main screen", Open<MainScreen>, nullptr, &GameState::HintWelcomeShown, 1},
    {"listing browser", Open<ListingBrowserWindow>, &GameState::HintSavedEnoughShown,
     &GameState::HintRealEstateShown, 5},
    {"banker", Open<BankerWindow>, &GameState::HintRealEstateShown, &GameState::HintBankerShown, 6},
    {"home", Open<HomeWindow>, &GameState::HintBankerShown, &GameState::HintOurHomeShown, 7},
    {"borrowing", Open<BorrowingWindow>, &GameState::HintSixMonthsShown,
     &GameState::HintMortgageShown, 9},
    {"portfolio", Open<PortfolioWindow>, &GameState::HintMortgageShown,
     &GameState::HintViewPropertiesShown, 10},
    {"construction manager", Open<ConstructionManagerWindow>, &GameState::HintViewPropertiesShown,
     &GameState::HintImproveShown, 11},
    {"realtor", Open<RealtorWindow>, &GameState::HintImproveShown, &GameState::HintHouseSellerShown,
     12},
    {"sale", Open<SaleWindow>, &GameState::HintHouseSellerShown, &GameState::HintSellHouseShown,
     13},
};

// The label shows "&" where the hint's title holds "&&", so "Buy && Sell" is compared as "Buy &
// Sell".
std::string ShownTitle(std::string_view title) {
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()))
        .replace(QStringLiteral("&&"), QStringLiteral("&"))
        .toStdString();
}

TEST(HintChain, EveryWindowOfTheChainBringsItsOwnStepAfterItOpens) {
    for (const ChainWindow& c : kChainWindows) {
        SCOPED_TRACE(c.window);
        // A fresh world for each row, so flags set for one window cannot bring another's hint.
        RecordWorld w("12  Elm Street");
        // The welcome row has no prerequisite, so nothing is set before the main screen opens.
        if (c.before) w.game.state.*c.before = true;
        ASSERT_NE(c.open(w.registry), nullptr);
        // Checked at once after opening: neither the flag nor the hint window may appear before
        // the delay runs out.
        EXPECT_FALSE(w.game.state.*c.shown);  // not at once
        EXPECT_FALSE(w.registry.IsShowing<HintWindow>());
        // qWaitFor spins the event loop, letting the delayed timer fire; 3000 ms leaves ample
        // room.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.game.state.*c.shown; }, 3000));
        HintWindow* hint = w.registry.Find<HintWindow>();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(TextOf(hint, "HintTitle"), ShownTitle(HintOfStep(c.step).title));
    }
}

// The banker's prerequisite is set, so opening it would start its timer; closing it at once must
// stop that timer.
TEST(HintChain, AWindowClosedBeforeItsHintIsDueNeverBringsIt) {
    RecordWorld w("12  Elm Street");
    w.game.state.HintRealEstateShown = true;
    w.registry.ShowUnlessShowing<BankerWindow>()->close();
    // Settle lets the close take effect before the wait of three hint delays, long enough for any
    // timer still pending to have fired.
    w.Settle();
    QTest::qWait(3 * kHintDelayMs);
    EXPECT_FALSE(w.game.state.HintBankerShown);
    EXPECT_FALSE(w.registry.IsShowing<HintWindow>());
}

}  // namespace
}  // namespace deedwell::testing
