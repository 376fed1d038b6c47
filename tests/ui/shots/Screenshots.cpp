// Walks through the windows of a game and saves a picture of each one:
//   ui_screenshots <folder>
// Runs on the data next to the executable (copied to a temporary folder, so
// the build's own market stays as it was) with the real windows and style.
// Message boxes are recorded rather than shown, so the walk never stops.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "audio/SdlPlayback.h"
#include "common/Numbers.h"
#include "finance/Loans.h"
#include "finance/Purchase.h"
#include "hints/Hints.h"
#include "market/Listings.h"
#include "market/RandomInt.h"
#include "selling/Offers.h"
#include "simulation/Goals.h"
#include "state/GameState.h"
#include "support/Fakes.h"
#include "support/Homes.h"
#include "ui/shell/DataRoot.h"
#include "ui/shell/SavedLives.h"
#include "ui/shell/Style.h"
#include "ui/shell/SystemClock.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/windows/AddOnsWindow.h"
#include "ui/windows/BankerWindow.h"
#include "ui/windows/BorrowingWindow.h"
#include "ui/windows/ConstructionManagerWindow.h"
#include "ui/windows/ExtraPaymentWindow.h"
#include "ui/windows/GoalMissedWindow.h"
#include "ui/windows/GoalReachedWindow.h"
#include "ui/windows/HintWindow.h"
#include "ui/windows/HistoryWindow.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/LifeReportWindow.h"
#include "ui/windows/ListingBrowserWindow.h"
#include "ui/windows/LoadingWindow.h"
#include "ui/windows/LoanScheduleWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/MarketTableWindow.h"
#include "ui/windows/MoveInWindow.h"
#include "ui/windows/MusicPlayerWindow.h"
#include "ui/windows/NewGameWindow.h"
#include "ui/windows/OfferWindow.h"
#include "ui/windows/PortfolioWindow.h"
#include "ui/windows/RealtorWindow.h"
#include "ui/windows/RentalsWindow.h"
#include "ui/windows/RewindWindow.h"
#include "ui/windows/SaleWindow.h"
#include "ui/windows/SplashWindow.h"
#include "ui/wiring/QtScreens.h"

namespace {

namespace fs = std::filesystem;
using namespace deedwell;

fs::path outFolder;
int shotNumber = 0;

void Shot(QWidget* window, const char* name) {
    if (!window) {
        std::fprintf(stderr, "no window for %s\n", name);
        return;
    }
    window->raise();
    QTest::qWait(150);
    const fs::path file = outFolder / (std::to_string(++shotNumber) + "-" + name + ".png");
    window->grab().save(QString::fromStdString(file.string()));
    std::printf("%s (%dx%d)\n", file.string().c_str(), window->width(), window->height());
}

QWidget* Child(QWidget* window, const char* name) {
    return window->findChild<QWidget*>(QString::fromLatin1(name));
}

// The music player (its strip, then unfolded and playing on a silent
// output), the welcome hint and both goal windows.
void ShootMusicHintsAndGoals(ui::WindowRegistry& registry, Game& game) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    audio::SdlPlayback playback;
    ui::GameMusic music(playback);
    registry.music = &music;
    auto* player = registry.ShowUnlessShowing<ui::MusicPlayerWindow>();
    Shot(player, "music-strip");
    player->ShowControls(true);
    music.SetFileText(QString::fromStdString((game.records.Root() / "RealEstate.mp3").string()));
    music.Play();
    music.SliderChanged(5);
    QTest::qWait(2300);
    Shot(player, "music-player");
    player->close();
    registry.music = nullptr;

    PresentHint(game, HintOfStep(1).title, HintOfStep(1).text);
    Shot(registry.Find<ui::HintWindow>(), "hint-welcome");
    game.screens.ShowGoalWindow(true, WinningText(game));
    Shot(registry.Find<ui::GoalReachedWindow>(), "goal-won");
    game.screens.ShowGoalWindow(false, "");
    Shot(registry.Find<ui::GoalMissedWindow>(), "goal-missed");
}

// The first listing of a building with at least `units` units (the house
// "1" aside, which the portfolio shows).
std::string ListingWithUnits(const RecordStore& records, double units) {
    for (const std::string& number : records.ListRecords("realestate")) {
        const Listing listing = ReadListing(records, number);
        if (number != "1" && listing.usable && listing.units >= units) return number;
    }
    return "0";
}

// The listing browser (an ordinary listing, an owned one, a position with no
// file), the banker refusing twice and then approving, and the main screen
// with alerts. The message boxes are recorded, so their texts are printed.
void ShootBuying(ui::WindowRegistry& registry, Game& game, testing::RecordingDialogs& dialogs) {
    auto* screen = registry.Find<ui::MainScreen>();
    QTest::mouseClick(Child(screen, "Command4"), Qt::LeftButton);
    auto* browser = registry.Find<ui::ListingBrowserWindow>();
    auto* select = qobject_cast<QScrollBar*>(Child(browser, "HouseSelect"));
    const auto names = game.records.ListRecords("realestate");
    // The cheapest listing the player does not own, to buy; an owned one.
    int cheapest = -1;
    int owned = -1;
    double lowest = 0;
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        const Listing listing = ReadListing(game.records, names[static_cast<std::size_t>(i)]);
        if (game.ledger.IsOwned(listing.number)) {
            owned = i;
        } else if (listing.usable && (cheapest < 0 || listing.price < lowest)) {
            cheapest = i;
            lowest = listing.price;
        }
    }
    select->setValue(cheapest);
    Shot(browser, "browser");
    select->setValue(owned);
    Shot(browser, "browser-owned");

    select->setValue(cheapest);
    game.state.Cash = 1000;
    QTest::mouseClick(Child(browser, "Command1"), Qt::LeftButton);
    auto* banker = registry.Find<ui::BankerWindow>();
    QTest::mouseClick(Child(banker, "Command1"), Qt::LeftButton);
    Shot(banker, "banker-short-of-cash");
    banker->close();
    game.state.Cash = 250000;
    game.state.MonthlyIncome = "900";
    QTest::mouseClick(Child(browser, "Command1"), Qt::LeftButton);
    banker = registry.Find<ui::BankerWindow>();
    QTest::mouseClick(Child(banker, "Command1"), Qt::LeftButton);
    Shot(banker, "banker-denied");
    const double livingCost = game.state.LivingCost;
    game.state.MonthlyIncome = "4800";
    game.state.LivingCost = 0;
    Shot(banker, "banker");
    QTest::mouseClick(Child(banker, "Command1"), Qt::LeftButton);
    Shot(browser, "browser-bought");
    for (const auto& box : dialogs.shown) std::printf("message: %s\n", box.text.c_str());

    // The last file gone: the last position has no listing.
    fs::remove(game.records.Root() / "realestate" / (names.back() + ".var"));
    select->setValue(select->maximum());
    Shot(browser, "browser-no-listing");
    browser->close();

    // The months to the new year, played: the taxes arrive with the year.
    game.state.LivingCost = livingCost;
    dialogs.shown.clear();
    for (int month = 0; month < 12 && game.state.CurrentMonth != 1; ++month) {
        QTest::mouseClick(Child(screen, "Command1"), Qt::LeftButton);
    }
    auto* alerts = qobject_cast<QListView*>(Child(screen, "Alerts"));
    for (int row = 0; row < alerts->model()->rowCount(); ++row) {
        const QModelIndex index = alerts->model()->index(row, 0);
        if (index.data().toString().contains("Taxes")) {
            QTest::mouseClick(alerts->viewport(), Qt::LeftButton, {},
                              alerts->visualRect(index).center());
            break;
        }
    }
    Shot(screen, "main-screen-alerts");
}

// The windows that show the game's arithmetic: the market table, the
// banker's explanations, a loan's schedule, the extra payment's preview, the
// history and the life report, late in the life the walk has played.
void ShootTrainer(ui::WindowRegistry& registry, Game& game) {
    auto* screen = registry.Find<ui::MainScreen>();
    // A home bought through the banker's own rule and a year lived with it,
    // so the history and the report have a home of the player's cash to show.
    const std::string income = game.state.MonthlyIncome;
    game.state.MonthlyIncome = "40000";
    for (const std::string& number : game.records.ListRecords("realestate")) {
        const Listing listing = ReadListing(game.records, number);
        if (!listing.usable || game.ledger.IsOwned(number)) continue;
        if (Deal(game, LoadBanker(game, number, 1, 0).snapshot, 1, 0).ShowTo(game.dialogs)) break;
    }
    game.state.MonthlyIncome = income;
    for (int month = 0; month < 12; ++month) {
        QTest::mouseClick(Child(screen, "Command1"), Qt::LeftButton);
    }
    QTest::mouseClick(Child(screen, "Command4"), Qt::LeftButton);
    auto* browser = registry.Find<ui::ListingBrowserWindow>();
    QTest::mouseClick(Child(browser, "CompareListings"), Qt::LeftButton);
    auto* table = registry.Find<ui::MarketTableWindow>();
    Shot(table, "market-table");
    // The banker on the listing the table shows first, explaining itself.
    auto* view = qobject_cast<QTableView*>(Child(table, "Listings"));
    table->ShowInBrowser(view->model()->rowCount() > 1 ? 1 : 0);
    QTest::mouseClick(Child(browser, "Command1"), Qt::LeftButton);
    if (auto* banker = registry.Find<ui::BankerWindow>()) {
        QTest::mouseClick(Child(banker, "DealExplain"), Qt::LeftButton);
        Shot(banker, "banker-explained");
    }
    browser->close();

    QTest::mouseClick(Child(screen, "Command3"), Qt::LeftButton);
    auto* portfolio = registry.Find<ui::PortfolioWindow>();
    auto* homes = qobject_cast<QScrollBar*>(Child(portfolio, "HOUSE"));
    homes->setValue(homes->maximum());
    QTest::mouseClick(Child(portfolio, "LoanSchedule"), Qt::LeftButton);
    Shot(registry.Find<ui::LoanScheduleWindow>(), "loan-schedule");
    QTest::mouseClick(Child(portfolio, "Command1"), Qt::LeftButton);
    auto* payment = registry.Find<ui::ExtraPaymentWindow>();
    qobject_cast<QLineEdit*>(Child(payment, "Text1"))->setText("5000");
    Shot(payment, "payment-preview");
    portfolio->close();

    QTest::mouseClick(Child(screen, "MyHistory"), Qt::LeftButton);
    auto* history = registry.Find<ui::HistoryWindow>();
    Shot(history, "history");
    history->close();

    game.screens.ShowGoalWindow(false, "");
    QTest::mouseClick(Child(registry.Find<ui::GoalMissedWindow>(), "LifeReportButton"),
                      Qt::LeftButton);
    Shot(registry.Find<ui::LifeReportWindow>(), "life-report");
}

// Saved lives: a few months kept, a second life, the new-game window that
// offers them, and the go-back window with a line left behind.
void ShootSavedLives(ui::WindowRegistry& registry, Game& game, const fs::path& root) {
    ui::SavedLives lives(game);
    lives.Open(root / "lives.sqlite");
    registry.lives = &lives;
    game.SetJournal(lives);
    auto* screen = registry.Find<ui::MainScreen>();
    for (int month = 0; month < 5; ++month) {
        QTest::mouseClick(Child(screen, "Command1"), Qt::LeftButton);
        QTest::qWait(600);  // the quiet market run, which the save waits for
    }
    const std::string name = game.state.PlayerName;
    lives.StartNewLife();
    game.state.PlayerName = "Sam";
    game.Changed();
    game.state.PlayerName = name;

    auto* newGame = registry.ShowUnlessShowing<ui::NewGameWindow>();
    Shot(newGame, "new-game-continue");
    qobject_cast<QComboBox*>(Child(newGame, "SavedLives"))->setCurrentIndex(1);
    QTest::mouseClick(Child(newGame, "ContinueLife"), Qt::LeftButton);

    auto* goBack = registry.ShowUnlessShowing<ui::RewindWindow>();
    Shot(goBack, "go-back");
    auto* list = qobject_cast<QTreeWidget*>(Child(goBack, "MonthList"));
    list->setCurrentItem(list->topLevelItem(3));
    QTest::mouseClick(Child(goBack, "GoBackButton"), Qt::LeftButton);
    QTest::qWait(100);
    goBack = registry.ShowUnlessShowing<ui::RewindWindow>();
    Shot(goBack, "go-back-line-left");
    goBack->close();
    Shot(registry.Find<ui::MainScreen>(), "main-screen-gone-back");
    static Journal none;  // the walk ends; nothing more is kept
    game.SetJournal(none);
    registry.lives = nullptr;
}

// Lives with names that could break their lines (an override, a tab,
// right-to-left letters, a page of letters, markup), the new-game window
// with the longest name a player can type, its list of lives unfolded, and
// the Go back window of the oddest name.
void ShootOddNames(ui::WindowRegistry& registry, Game& game, const fs::path& root) {
    ui::SavedLives lives(game);
    lives.Open(root / "lives.sqlite");
    registry.lives = &lives;
    game.SetJournal(lives);
    const std::string name = game.state.PlayerName;
    const std::string names[] = {
        "\u202EAnn Lee\tthe Second",
        "\u0644\u064A\u0644\u0649 \u062D\u0633\u0646",
        std::string(140, 'W'),
        "<img src=\"/etc/hostname\"> <b>Bob</b>",
    };
    for (const std::string& odd : names) {
        lives.StartNewLife();
        game.state.PlayerName = odd;
        game.Changed();
    }

    auto* newGame = registry.ShowUnlessShowing<ui::NewGameWindow>();
    qobject_cast<QLineEdit*>(Child(newGame, "Text1"))
        ->setText(QStringLiteral("Maximiliana Throckmorton-Featherstonehau"));
    Shot(newGame, "new-game-odd-names");
    auto* list = qobject_cast<QComboBox*>(Child(newGame, "SavedLives"));
    list->showPopup();
    Shot(list->view()->window(), "new-game-odd-names-list");
    list->hidePopup();
    newGame->hide();  // not closed: closing it before a life starts ends the game

    game.state.PlayerName = names[0];
    auto* goBack = registry.ShowUnlessShowing<ui::RewindWindow>();
    Shot(goBack, "go-back-odd-name");
    goBack->close();
    game.state.PlayerName = name;
    static Journal none;  // the walk ends; nothing more is kept
    game.SetJournal(none);
    registry.lives = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    ui::ApplyStyle(application);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ui_screenshots <folder>\n");
        return 2;
    }
    outFolder = argv[1];
    fs::create_directories(outFolder);

    testing::TempDir data;
    ui::FillUserData(DEEDWELL_RUNTIME_DIR, data.Path());
    RecordStore records(data.Path());
    SystemRandom random(20261211);
    ui::SystemClock clock;
    testing::RecordingDialogs dialogs;
    ui::QtScreens screens;
    Game game(records, random, clock, dialogs, screens);
    ui::WindowRegistry registry(game);
    screens.AttachRegistry(&registry);
    registry.endProgram = [] {};
    InitDefaults(game.state);

    Shot(registry.ShowUnlessShowing<ui::SplashWindow>(), "splash");
    // Its hand-over, not a close: a splash closed early ends the program.
    registry.Find<ui::SplashWindow>()->Timer1Tick();

    // Two steps in, held there for its picture, then on to its end.
    QPointer<ui::LoadingWindow> loading = registry.Find<ui::LoadingWindow>();
    loading->SetWait(std::chrono::minutes(1));
    loading->Timer1Tick();
    loading->Timer1Tick();
    Shot(loading, "loading");
    while (loading && loading->isVisible()) loading->Timer1Tick();

    auto* newGame = registry.Find<ui::NewGameWindow>();
    qobject_cast<QLineEdit*>(Child(newGame, "Text1"))->setText("Robin");
    qobject_cast<QLineEdit*>(Child(newGame, "Text2"))->setText("30");
    Shot(newGame, "new-game");
    QTest::mouseClick(Child(newGame, "Command1"), Qt::LeftButton);

    auto* addons = registry.Find<ui::AddOnsWindow>();
    Shot(addons, "add-ons");
    QTest::mouseClick(Child(addons, "Label7"), Qt::LeftButton);
    auto* screen = registry.Find<ui::MainScreen>();
    Shot(screen, "main-screen-new");

    QTest::mouseClick(Child(screen, "Command2"), Qt::LeftButton);
    Shot(registry.Find<ui::HomeWindow>(), "home-homeless");
    QTest::mouseClick(Child(registry.Find<ui::HomeWindow>(), "Command1"), Qt::LeftButton);
    auto* rent = registry.Find<ui::RentalsWindow>();
    Shot(rent, "rent");
    QTest::mouseClick(Child(rent, "Command1"), Qt::LeftButton);
    for (int month = 0; month < 3; ++month) {
        QTest::mouseClick(Child(screen, "Command1"), Qt::LeftButton);
    }
    Shot(screen, "main-screen-third-month");

    // The portfolio before any home is bought.
    QTest::mouseClick(Child(screen, "Command3"), Qt::LeftButton);
    Shot(registry.Find<ui::PortfolioWindow>(), "portfolio-none");
    registry.Find<ui::PortfolioWindow>()->close();

    // A building bought earlier, one unit let, to show the unit window.
    OwnedHome first = testing::BookedPurchase(ReadListing(records, ListingWithUnits(records, 3)));
    first.units.assign(first.units.size(), UnitState::Unrented);
    first.units[0] = UnitState::Rented;
    game.ledger.Append(first);
    QTest::mouseClick(Child(screen, "Command2"), Qt::LeftButton);
    auto* ourHome = registry.Find<ui::HomeWindow>();
    Shot(ourHome, "home-renting");
    auto* list = qobject_cast<QListWidget*>(Child(ourHome, "ListHomes"));
    list->setCurrentRow(0);
    QTest::mouseClick(Child(ourHome, "Command3"), Qt::LeftButton);
    Shot(registry.Find<ui::MoveInWindow>(), "unit");
    registry.Find<ui::MoveInWindow>()->close();

    // Listing "1" bought with a loan and let, then the portfolio and the
    // windows it leads to, and the bank.
    OwnedHome bought = testing::BookedPurchase(ReadListing(records, "1"));
    bought.condition = 1;
    bought.units.assign(bought.units.size(), UnitState::Unrented);
    bought.units[0] = UnitState::Rented;
    game.ledger.Append(bought);
    QTest::mouseClick(Child(screen, "Command3"), Qt::LeftButton);
    auto* portfolio = registry.Find<ui::PortfolioWindow>();
    qobject_cast<QScrollBar*>(Child(portfolio, "HOUSE"))->setValue(2);
    Shot(portfolio, "portfolio");
    QTest::mouseClick(Child(portfolio, "Command2"), Qt::LeftButton);
    Shot(registry.Find<ui::ConstructionManagerWindow>(), "construction-manager");
    registry.Find<ui::ConstructionManagerWindow>()->close();
    QTest::mouseClick(Child(portfolio, "Command1"), Qt::LeftButton);
    Shot(registry.Find<ui::ExtraPaymentWindow>(), "payment");
    portfolio->close();
    QTest::mouseClick(Child(screen, "Command5"), Qt::LeftButton);
    auto* bank = registry.Find<ui::BorrowingWindow>();
    qobject_cast<QListWidget*>(Child(bank, "ListHomes"))->setCurrentRow(1);
    Shot(bank, "bank");
    bank->close();

    // Selling: the first home on the market with a buyer's offer waiting, the
    // realtor, the sale window with and without the sign, and the offer.
    game.ledger.Row(0).forSale = true;
    game.ledger.Row(0).offerWaiting = true;
    CheckForOffers(game);
    Shot(screen, "main-screen-offer-waiting");
    QTest::mouseClick(Child(screen, "Command7"), Qt::LeftButton);
    auto* realtor = registry.Find<ui::RealtorWindow>();
    Shot(realtor, "realtor");
    QTest::mouseClick(Child(realtor, "Command1"), Qt::LeftButton);
    auto* sale = registry.Find<ui::SaleWindow>();
    Shot(sale, "sale-listed");
    qobject_cast<QScrollBar*>(Child(sale, "HOUSE"))->setValue(2);
    Shot(sale, "sale-not-listed");
    QTest::mouseClick(Child(screen, "Offers_YES"), Qt::LeftButton);
    Shot(registry.Find<ui::OfferWindow>(), "offer");
    ShootMusicHintsAndGoals(registry, game);
    ShootBuying(registry, game, dialogs);
    ShootSavedLives(registry, game, data.Path());
    ShootOddNames(registry, game, data.Path());
    ShootTrainer(registry, game);
    return 0;
}
