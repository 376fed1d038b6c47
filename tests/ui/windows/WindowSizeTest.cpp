// Windows keep their size whatever they show: a long address, a big sum or
// the next month's name elides or wraps inside its box, and the window's
// contents never ask for more room than the window opened with.

#include <QLayout>
#include <QListWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "UiFixture.h"
#include "hints/Hints.h"
#include "market/Listings.h"
#include "simulation/Goals.h"
#include "simulation/Tenants.h"
#include "state/NewGame.h"
#include "support/Homes.h"
#include "ui/windows/BorrowingWindow.h"
#include "ui/windows/ConstructionManagerWindow.h"
#include "ui/windows/ExtraPaymentWindow.h"
#include "ui/windows/GoalReachedWindow.h"
#include "ui/windows/HintWindow.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/ListingBrowserWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/PortfolioWindow.h"
#include "ui/windows/RentalsWindow.h"
#include "ui/windows/SaleWindow.h"

namespace deedwell::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLongAddress =
    "12345 North Throckmorton-Featherstonehaugh Boulevard East, Apartment 1205";

// The window as it is, against what its contents would need as they are now.
void ExpectFits(QWidget* window, QSize opened) {
    // Let the new texts reach every layout, from the innermost out.
    for (int round = 0; round < 6; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    EXPECT_EQ(window->size(), opened);
    const QSize needed = window->minimumSizeHint();
    EXPECT_LE(needed.width(), opened.width());
    EXPECT_LE(needed.height(), opened.height());
    if (window->layout() && window->layout()->hasHeightForWidth()) {
        EXPECT_LE(window->layout()->totalMinimumHeightForWidth(opened.width()), opened.height());
    }
}

// Every record's ADDRESS under `folder` becomes `address`.
void Readdress(const fs::path& folder, const std::string& address) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".var") continue;
        std::stringstream content;
        content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        const std::string changed = std::regex_replace(
            content.str(), std::regex(R"(\|\|\|ADDRESS\|\|\|[^\r\n]*)"), "|||ADDRESS|||" + address);
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << changed;
    }
}

// A player renting a home and owning one building, with every text short, or
// with every text as long and every sum as big as they come.
struct SizedGame : UiGame {
    explicit SizedGame(bool longTexts) {
        GameState& s = game.state;
        s.PlayerName = longTexts ? "Maximiliana Throckmorton-Featherstonehaugh" : "Al";
        s.PlayerAge = longTexts ? "120" : "1";
        s.Cash = longTexts ? 1234567890.55 : 5;
        s.HasHome = "YES";
        s.HomeAddress = longTexts ? kLongAddress : "1 A St";
        s.HomeRent = longTexts ? 98765 : 5;
        s.HomeUtilities = longTexts ? 54321 : 5;
        s.LivingCost = s.HomeRent + s.HomeUtilities;
        s.HomeSquareFeet = longTexts ? 987654 : 5;
        if (longTexts) {
            Readdress(shell.dir.Path() / "realestate", kLongAddress);
            Readdress(shell.dir.Path() / "renthouses", kLongAddress);
        }
        const auto listings = shell.records.ListRecords("realestate");
        OwnedHome home = BookedPurchase(ReadListing(shell.records, listings.front()));
        if (longTexts) {
            home.value = 987654321;
            home.principal = 876543210;
            home.payment = 9876543;
            home.rent = 98765;
        }
        game.ledger.Append(home);
    }
};

struct Opening {
    const char* name;
    std::function<QWidget*(ui::WindowRegistry&)> open;
};

template <class W>
Opening Open(const char* name) {
    return {name, [](ui::WindowRegistry& r) -> QWidget* { return r.ShowUnlessShowing<W>(); }};
}

TEST(WindowSize, AWindowOpensAtOneSizeWhateverItsTexts) {
    const Opening openings[] = {
        Open<ui::MainScreen>("main screen"),
        Open<ui::HomeWindow>("home"),
        Open<ui::RentalsWindow>("rentals"),
        Open<ui::PortfolioWindow>("portfolio"),
        Open<ui::SaleWindow>("sale"),
        Open<ui::ConstructionManagerWindow>("improvements"),
        Open<ui::BorrowingWindow>("borrowing"),
        Open<ui::ExtraPaymentWindow>("extra payment"),
        Open<ui::ListingBrowserWindow>("listing browser"),
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.name);
        SizedGame shortTexts(false);
        const QSize opened = opening.open(shortTexts.registry)->size();
        SizedGame longTexts(true);
        QWidget* window = opening.open(longTexts.registry);
        ExpectFits(window, opened);
    }
}

TEST(WindowSize, TheMainScreenKeepsItsSizeMonthAfterMonth) {
    SizedGame g(false);
    g.game.state.NetWorthGoal = "999999999999";
    ui::MainScreen* screen = g.registry.ShowUnlessShowing<ui::MainScreen>();
    const QSize opened = screen->size();
    // Through a year's turn and every month's name; the first month brings
    // last month's figures, the third a fortune.
    for (int month = 0; month < 14; ++month) {
        SCOPED_TRACE(month);
        if (month == 2) {
            g.game.state.Cash = 1234567890.55;
            g.game.state.PlayerName = "Maximiliana Throckmorton-Featherstonehaugh";
        }
        Click(screen, "Command1");
        ExpectFits(screen, opened);
    }
    // The longest alert texts there are, with the biggest sum.
    g.game.alerts.push_back({"Renter Demands Repairs!", 987654321.5, Alert::kRepair});
    g.game.alerts.push_back(
        {std::string("(2026) Taxes are due for ") + kLongAddress, 987654321.5, 3});
    for (int row : {0, 1}) {
        SelectAlert(g.game, row);  // as a click on the alert list does
        screen->RefreshAll();
        ExpectFits(screen, opened);
    }
}

TEST(WindowSize, TheHintWindowKeepsItsSizeFromHintToHint) {
    UiGame g;
    ui::HintWindow* hint = g.registry.ShowUnlessShowing<ui::HintWindow>();
    const QSize opened = hint->size();
    for (int step = 1; step <= kChainSteps; ++step) {
        SCOPED_TRACE(step);
        hint->SetHint(std::string(HintOfStep(step).title), std::string(HintOfStep(step).text));
        ExpectFits(hint, opened);
    }
}

TEST(WindowSize, TheWinningWindowHasRoomForTheBiggestFortune) {
    SizedGame g(true);
    ui::GoalReachedWindow* won = g.registry.ShowUnlessShowing<ui::GoalReachedWindow>();
    const QSize opened = won->size();
    won->SetNetStatus(WinningText(g.game));
    ExpectFits(won, opened);
}

}  // namespace
}  // namespace deedwell::testing
