// Saved lives through the windows: a life played, put down and picked up
// again with "Continue" goes on exactly as the life played straight through;
// "Go back to…" returns to a month, and the line left behind can be taken
// up again; a damaged, read-only or locked store is told and the game plays
// on.

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "UiFixture.h"
#include "support/Pipes.h"
#include "common/Numbers.h"
#include "finance/Purchase.h"
#include "lives/Lives.h"
#include "lives/Snapshot.h"
#include "property/Renting.h"
#include "selling/Offers.h"
#include "selling/SaleListing.h"
#include "simulation/Wealth.h"
#include "ui/shell/SavedLives.h"
#include "ui/windows/AddOnsWindow.h"
#include "ui/windows/HistoryWindow.h"
#include "ui/windows/LifeReportWindow.h"
#include "ui/windows/ListingBrowserWindow.h"
#include "ui/windows/LoanScheduleWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/MarketTableWindow.h"
#include "ui/windows/NewGameWindow.h"
#include "ui/windows/PortfolioWindow.h"
#include "ui/windows/RewindWindow.h"

namespace deedwell::testing {
namespace {

namespace fs = std::filesystem;
using ui::MainScreen;
using ui::NewGameWindow;
using ui::RewindWindow;

// One run of the game with its saved lives in `store`, as the program wires
// them.
struct SavingGame : UiGame {
    explicit SavingGame(const fs::path& store) {
        registry.lives = &lives;
        game.SetJournal(lives);
        lives.Open(store);
    }
    ui::SavedLives lives{game};
};

// The new-game window, a new life named Robin, the add-on chooser, and a
// rented flat with an inheritance to invest.
MainScreen* StartRobinsLife(SavingGame& g) {
    NewGameWindow* newGame = g.registry.ShowUnlessShowing<NewGameWindow>();
    QTest::keyClicks(Control<QLineEdit>(newGame, "Text1"), "Robin");
    QTest::keyClicks(Control<QLineEdit>(newGame, "Text2"), "30");
    Click(newGame, "DiffLevel_7");  // an income the bank lends to
    Click(newGame, "Command1");
    g.Settle();
    Click(g.registry.Find<ui::AddOnsWindow>(), "Label7");
    g.Settle();
    g.game.state.Cash = 400000;
    EXPECT_GT(OpenRentWindow(g.game), 0);
    EXPECT_TRUE(RentMe(g.game, 0).ShowTo(g.game.dialogs));
    // The main screen's welcome, half a second after it opens, before any
    // month: the same in every run.
    for (int waited = 0; !g.game.state.HintWelcomeShown && waited < 5000; waited += 20) {
        QTest::qWait(20);
    }
    EXPECT_TRUE(g.game.state.HintWelcomeShown);
    return g.registry.Find<MainScreen>();
}

// Months since the start, from the calendar, so a resumed life makes the
// choices the straight one makes.
int MonthNumber(const Game& game) {
    return static_cast<int>((game.state.CurrentYear - 2026) * 12 + game.state.CurrentMonth);
}

// The player's habits for one month, then "NEXT MONTH" on the main screen.
void PlayMonth(SavingGame& g, MainScreen* screen) {
    Game& game = g.game;
    const int m = MonthNumber(game);
    while (const auto offer = OpenNextOffer(game)) AcceptOffer(game, *offer).ShowTo(game.dialogs);
    if (m % 6 == 0) Click(screen, "Command9");  // Pay All
    const std::string n = std::to_string((m * 7) % 80);
    if (game.ledger.Count() < 6 && !game.ledger.IsOwned(n)) {
        const BankerView view = LoadBanker(game, n, 0, 0);
        if (view.snapshot.usable && !view.requiredAboveCash)
            Deal(game, view.snapshot, 0, 0).ShowTo(game.dialogs);
    }
    if (!game.ledger.Empty() && m % 12 == 7) PutHouseUpForSale(game, 0);
    Click(screen, "Command1");
    g.Settle();
}

void Play(SavingGame& g, MainScreen* screen, int months) {
    for (int i = 0; i < months; ++i) PlayMonth(g, screen);
}

// The first month, and the quiet market generation it runs.
void PlayFirstMonth(SavingGame& g, MainScreen* screen) {
    EXPECT_FALSE(g.game.state.SecondGenerationRun);
    PlayMonth(g, screen);
    EXPECT_TRUE(g.game.state.SecondGenerationRun);
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The messages about the store, from the `from`th message shown on.
std::vector<std::string> Told(const SavingGame& g, std::size_t from) {
    std::vector<std::string> told;
    for (std::size_t i = from; i < g.shell.dialogs.shown.size(); ++i) {
        const std::string& text = g.shell.dialogs.shown[i].text;
        if (text.find("lives.sqlite") != std::string::npos ||
            text.find("saving") != std::string::npos)
            told.push_back(text);
    }
    return told;
}

// Two snapshots alike, or where they part, for a readable failure.
::testing::AssertionResult SameLife(const std::string& actual, const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    const std::size_t from = at > 120 ? at - 120 : 0;
    return ::testing::AssertionFailure()
           << "the lives part at character " << at << ":\n  " << actual.substr(from, 200)
           << "\nexpected\n  " << expected.substr(from, 200);
}

struct ScreenTexts {
    std::vector<std::string> texts;
    bool operator==(const ScreenTexts&) const = default;
};

ScreenTexts Shown(MainScreen* screen) {
    ScreenTexts shown;
    for (const char* name :
         {"CashBar", "CurrentDateDisplay", "VarLabel_0", "VarLabel_2", "UnitCount", "RentedUnits",
          "PRECASH", "rPayment", "mPayments", "CF", "AlertMessage"}) {
        shown.texts.push_back(name + std::string("=") + TextOf(screen, name));
    }
    auto* alerts = Control<QListView>(screen, "Alerts");
    shown.texts.push_back("alerts=" + std::to_string(alerts->model()->rowCount()));
    return shown;
}

class SavedLivesUi : public ::testing::Test {
  protected:
    TempDir saves;
    fs::path store = saves.Path() / kStoreFileName;
};

TEST_F(SavedLivesUi, ContinueOpensTheSavedLifeAndPlaysOnAsTheLifePlayedStraight) {
    constexpr int kBefore = 15;
    constexpr int kAfter = 10;
    std::string straight;
    {
        TempDir elsewhere;
        SavingGame a(elsewhere.Path() / kStoreFileName);
        MainScreen* screen = StartRobinsLife(a);
        PlayFirstMonth(a, screen);
        Play(a, screen, kBefore + kAfter - 1);
        straight = WriteSnapshot(a.game);
    }

    std::string saved;
    ScreenTexts shownWhenLeft;
    std::string expectedEntry;
    {
        SavingGame b(store);
        MainScreen* screen = StartRobinsLife(b);
        PlayFirstMonth(b, screen);
        Play(b, screen, kBefore - 1);
        // Only a life with homes, bills and a year behind it tests anything.
        ASSERT_GE(b.game.ledger.Count(), 2u);
        ASSERT_FALSE(b.game.alerts.empty());
        ASSERT_GT(b.game.screen.YearChart.size(), 1u);
        saved = WriteSnapshot(b.game);
        shownWhenLeft = Shown(screen);
        expectedEntry = "Robin \u2014 " + MonthText(MonthIndex(b.game)) + " \u2014 " +
                        Format(NetWorth(b.game), "$#,##0");
    }

    SavingGame c(store);
    EXPECT_TRUE(c.shell.dialogs.shown.empty());
    NewGameWindow* newGame = c.registry.ShowUnlessShowing<NewGameWindow>();
    EXPECT_TRUE(Control<QWidget>(newGame, "SavedPanel")->isVisible());
    auto* list = Control<QComboBox>(newGame, "SavedLives");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentText().toStdString(), expectedEntry);
    Click(newGame, "ContinueLife");
    c.Settle();

    EXPECT_FALSE(c.registry.IsShowing<ui::AddOnsWindow>());
    EXPECT_FALSE(c.registry.IsShowing<NewGameWindow>());
    MainScreen* screen = c.registry.Find<MainScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(SameLife(WriteSnapshot(c.game), saved));
    EXPECT_EQ(Shown(screen), shownWhenLeft);
    EXPECT_EQ(c.endRequests, 0);
    // The market's second generation was part of the life already: it does
    // not run again, or the life would part from the straight one.
    EXPECT_TRUE(c.game.state.SecondGenerationRun);

    Play(c, screen, kAfter);
    EXPECT_TRUE(SameLife(WriteSnapshot(c.game), straight));
}

// The program ended the moment the first month is over: the month's save
// was made at once and holds the market the quiet generation drew and the
// flag that it ran, so the life continues from that month and never runs
// it again.
TEST_F(SavedLivesUi, QuittingRightAfterTheFirstMonthKeepsThatMonth) {
    std::string afterFirstMonth;
    {
        SavingGame a(store);
        MainScreen* screen = StartRobinsLife(a);
        PlayFirstMonth(a, screen);
        afterFirstMonth = WriteSnapshot(a.game);
    }  // the program ends here, with no event handled after the click

    SavingGame b(store);
    NewGameWindow* newGame = b.registry.ShowUnlessShowing<NewGameWindow>();
    Click(newGame, "ContinueLife");
    b.Settle();
    ASSERT_TRUE(b.registry.IsShowing<MainScreen>());
    EXPECT_TRUE(SameLife(WriteSnapshot(b.game), afterFirstMonth));
    EXPECT_TRUE(b.game.state.SecondGenerationRun);
}

TEST_F(SavedLivesUi, TheNewGameWindowListsTheLastTenLivesNewestFirst) {
    {
        SavingGame none(store);
        NewGameWindow* newGame = none.registry.ShowUnlessShowing<NewGameWindow>();
        // Nothing saved: the window is the one a player without lives knows.
        EXPECT_FALSE(Control<QWidget>(newGame, "SavedPanel")->isVisible());
        EXPECT_TRUE(Control<QWidget>(newGame, "Command1")->isVisible());
    }
    {
        LifeStore lives = LifeStore::Open(store);
        UiGame g;
        for (int i = 1; i <= 12; ++i) {
            g.game.state.CurrentYear = 2026 + i;
            g.game.state.CurrentMonth = 3;
            g.game.state.Cash = 1000.0 * i;
            const std::int64_t id = lives.StartLife("Player " + std::to_string(i), g.game);
            SQLite::Database db(store.string(), SQLite::OPEN_READWRITE);
            db.exec("UPDATE lives SET last_played = " + std::to_string(1000 + i) +
                    " WHERE id = " + std::to_string(id));
        }
    }
    SavingGame g(store);
    NewGameWindow* newGame = g.registry.ShowUnlessShowing<NewGameWindow>();
    auto* list = Control<QComboBox>(newGame, "SavedLives");
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->itemText(0).toStdString(), "Player 12 \u2014 March 2038 \u2014 $12,001");
    EXPECT_EQ(list->itemText(9).toStdString(), "Player 3 \u2014 March 2029 \u2014 $3,001");

    // The third is picked: its life comes back, not the newest.
    list->setCurrentIndex(2);
    Click(newGame, "ContinueLife");
    g.Settle();
    ASSERT_TRUE(g.registry.IsShowing<MainScreen>());
    EXPECT_EQ(g.game.state.CurrentYear, 2036);
    EXPECT_EQ(g.game.state.Cash, 10000);
}

// The rows of the go-back list under its group `group`, as shown.
std::vector<std::string> Rows(QTreeWidget* list, int group) {
    std::vector<std::string> rows;
    for (int i = 0, seen = -1; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (!(item->flags() & Qt::ItemIsSelectable)) {
            ++seen;
            continue;
        }
        if (seen == group)
            rows.push_back(item->text(0).trimmed().toStdString() + " " +
                           item->text(1).toStdString());
    }
    return rows;
}

QTreeWidgetItem* RowStarting(QTreeWidget* list, const std::string& start) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if ((item->flags() & Qt::ItemIsSelectable) &&
            item->text(0).trimmed().toStdString().rfind(start, 0) == 0)
            return item;
    }
    ADD_FAILURE() << "no row " << start;
    return nullptr;
}

RewindWindow* OpenGoBack(SavingGame& g, MainScreen* screen) {
    Click(screen, "GoBackTo");
    return g.registry.Find<RewindWindow>();
}

void Pick(SavingGame& g, RewindWindow* window, const std::string& row) {
    auto* list = Control<QTreeWidget>(window, "MonthList");
    QTreeWidgetItem* item = RowStarting(list, row);
    if (!item) return;
    list->setCurrentItem(item);
    Click(window, "GoBackButton");
    g.Settle();
}

TEST_F(SavedLivesUi, GoBackListsTheMonthsAndPlaysAgainFromThePickedOne) {
    SavingGame g(store);
    MainScreen* screen = StartRobinsLife(g);
    // The life as each month began: the month's first save.
    std::vector<std::string> months{WriteSnapshot(g.game)};
    std::vector<std::string> expectedRows{MonthText(MonthIndex(g.game)) + " " +
                                          Format(NetWorth(g.game), "$#,##0")};
    PlayFirstMonth(g, screen);
    for (int m = 1; m <= 8; ++m) {
        if (m > 1) PlayMonth(g, screen);
        months.push_back(WriteSnapshot(g.game));
        expectedRows.insert(expectedRows.begin(), MonthText(MonthIndex(g.game)) + " " +
                                                      Format(NetWorth(g.game), "$#,##0"));
    }
    ASSERT_FALSE(g.game.ledger.Empty());  // homes, so going back has something to undo
    const std::string head = WriteSnapshot(g.game);
    const std::string thirdMonth = MonthText(MonthIndex(g.game) - 5);

    g.registry.ShowUnlessShowing<ui::PortfolioWindow>();
    RewindWindow* goBack = OpenGoBack(g, screen);
    ASSERT_NE(goBack, nullptr);
    auto* list = Control<QTreeWidget>(goBack, "MonthList");
    EXPECT_EQ(Rows(list, 0), expectedRows);
    EXPECT_TRUE(Rows(list, 1).empty());  // no line left behind yet
    Pick(g, goBack, thirdMonth);

    EXPECT_NE(g.shell.dialogs.Last().find("Go back to the start of " + thirdMonth),
              std::string::npos);
    EXPECT_FALSE(g.registry.IsShowing<RewindWindow>());
    // The windows that showed the later life are gone; the screen shows the month.
    EXPECT_FALSE(g.registry.IsShowing<ui::PortfolioWindow>());
    EXPECT_TRUE(SameLife(WriteSnapshot(g.game), months[3]));
    EXPECT_EQ(TextOf(screen, "CurrentDateDisplay"), thirdMonth);
    EXPECT_EQ(TextOf(screen, "CashBar"), Format(CashOf(g.game.state), "$###,###"));

    // The months after it are a line of their own, and can be taken up again.
    goBack = OpenGoBack(g, screen);
    ASSERT_NE(goBack, nullptr);
    list = Control<QTreeWidget>(goBack, "MonthList");
    ASSERT_EQ(Rows(list, 1).size(), 1u);
    EXPECT_EQ(Rows(list, 0).size(), 4u);  // this line: the months up to the third
    Pick(g, goBack, "up to " + MonthText(MonthIndex(g.game) + 5));
    EXPECT_TRUE(SameLife(WriteSnapshot(g.game), head));

    // Back once more, and the same choices again give the same life.
    Pick(g, OpenGoBack(g, screen), thirdMonth);
    ASSERT_TRUE(SameLife(WriteSnapshot(g.game), months[3]));
    Play(g, screen, 5);
    EXPECT_TRUE(SameLife(WriteSnapshot(g.game), head));
}

// Going back, or taking up a line again, closes every window that showed
// the life as it was: its homes, their loans, the market and the life's
// report. The history stays open: it is read again.
TEST_F(SavedLivesUi, ChangingLinesClosesEveryWindowThatShowedTheLifeAsItWas) {
    SavingGame g(store);
    MainScreen* screen = StartRobinsLife(g);
    PlayFirstMonth(g, screen);
    Play(g, screen, 4);
    const std::string back = MonthText(MonthIndex(g.game) - 1);
    const std::string line = "up to " + MonthText(MonthIndex(g.game));
    for (const std::string& row : {back, line}) {
        SCOPED_TRACE(row);
        ASSERT_FALSE(g.game.ledger.Empty());  // a home, so there is a loan to show
        Click(g.registry.ShowUnlessShowing<ui::PortfolioWindow>(), "LoanSchedule");
        Click(g.registry.ShowUnlessShowing<ui::ListingBrowserWindow>(), "CompareListings");
        g.registry.ShowUnlessShowing<ui::LifeReportWindow>();
        g.registry.ShowUnlessShowing<ui::HistoryWindow>();
        ASSERT_TRUE(g.registry.IsShowing<ui::LoanScheduleWindow>());
        ASSERT_TRUE(g.registry.IsShowing<ui::MarketTableWindow>());
        ASSERT_TRUE(g.registry.IsShowing<ui::LifeReportWindow>());

        Pick(g, OpenGoBack(g, screen), row);
        EXPECT_FALSE(g.registry.IsShowing<RewindWindow>());
        EXPECT_FALSE(g.registry.IsShowing<ui::PortfolioWindow>());
        EXPECT_FALSE(g.registry.IsShowing<ui::LoanScheduleWindow>());
        EXPECT_FALSE(g.registry.IsShowing<ui::ListingBrowserWindow>());
        EXPECT_FALSE(g.registry.IsShowing<ui::MarketTableWindow>());
        EXPECT_FALSE(g.registry.IsShowing<ui::LifeReportWindow>());
        EXPECT_TRUE(g.registry.IsShowing<ui::HistoryWindow>());
    }
}

TEST_F(SavedLivesUi, ADamagedStoreIsMovedAsideWithOneMessageAndANewLifeIsSaved) {
    const std::string garbage = "These are not the saved lives of anybody.\n";
    std::ofstream(store, std::ios::binary) << garbage;

    SavingGame g(store);
    ASSERT_EQ(g.shell.dialogs.shown.size(), 1u);
    const std::string message = g.shell.dialogs.shown[0].text;
    EXPECT_EQ(g.shell.dialogs.shown[0].kind, "message");
    EXPECT_EQ(message.rfind("lives.sqlite is not a store of saved lives. It was moved aside as "
                            "lives.sqlite.bad-",
                            0),
              0u)
        << message;
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(saves.Path())) {
        if (entry.path().filename().string().rfind("lives.sqlite.bad-", 0) == 0) {
            aside.push_back(entry.path());
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(message.find(aside[0].filename().string()), std::string::npos);
    EXPECT_EQ(ReadFile(aside[0]), garbage);

    NewGameWindow* newGame = g.registry.ShowUnlessShowing<NewGameWindow>();
    EXPECT_FALSE(Control<QWidget>(newGame, "SavedPanel")->isVisible());
    g.Settle();
    MainScreen* screen = StartRobinsLife(g);
    PlayFirstMonth(g, screen);
    EXPECT_EQ(Told(g, 1), std::vector<std::string>{});
    const std::vector<LifeSummary> kept = g.lives.RecentLives();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].name, "Robin");
    EXPECT_EQ(kept[0].month, MonthIndex(g.game));
}

// Root may write any file: the store is opened under another user's rights.
class AsNobody {
  public:
    AsNobody() : was_(::geteuid() == 0 ? setfsuid(65534) : -1) {}
    ~AsNobody() {
        if (was_ >= 0) setfsuid(static_cast<uid_t>(was_));
    }

  private:
    int was_;
};

TEST_F(SavedLivesUi, AReadOnlyStoreIsToldAndTheGamePlaysOnWithoutSaving) {
    {
        SavingGame first(store);
        StartRobinsLife(first);
    }
    // The data folder is the player's to write; only the store is not.
    fs::permissions(saves.Path(), fs::perms::all);
    fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::unique_ptr<SavingGame> g;
    {
        AsNobody nobody;
        g = std::make_unique<SavingGame>(store);
    }
    ASSERT_EQ(g->shell.dialogs.shown.size(), 1u);
    EXPECT_EQ(g->shell.dialogs.Last(),
              "lives.sqlite can only be read: your saved lives can be continued, but nothing "
              "you play is saved. The game plays on without saving.");
    EXPECT_FALSE(g->lives.Saving());

    // The saved life is still offered; a new one plays, unsaved and unhindered.
    NewGameWindow* newGame = g->registry.ShowUnlessShowing<NewGameWindow>();
    EXPECT_EQ(Control<QComboBox>(newGame, "SavedLives")->count(), 1);
    MainScreen* screen = StartRobinsLife(*g);
    PlayFirstMonth(*g, screen);
    Play(*g, screen, 2);
    EXPECT_EQ(Told(*g, 1), std::vector<std::string>{});
    EXPECT_FALSE(Control<QWidget>(screen, "GoBackTo")->isEnabled());
    g.reset();
    fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(LifeStore::Open(store).RecentLives().size(), 1u);
}

// The player may make the data folder read-only: the store cannot be
// written, yet its lives are still offered and can be continued.
TEST_F(SavedLivesUi, AStoreInAReadOnlyFolderKeepsOfferingItsLives) {
    {
        SavingGame first(store);
        PlayFirstMonth(first, StartRobinsLife(first));
    }
    fs::permissions(store, fs::perms(0644));
    fs::permissions(saves.Path(), fs::perms(0555));
    std::unique_ptr<SavingGame> g;
    {
        AsNobody nobody;
        g = std::make_unique<SavingGame>(store);
    }
    ASSERT_EQ(g->shell.dialogs.shown.size(), 1u);
    EXPECT_EQ(g->shell.dialogs.Last(),
              "lives.sqlite can only be read: your saved lives can be continued, but nothing "
              "you play is saved. The game plays on without saving.");
    NewGameWindow* newGame = g->registry.ShowUnlessShowing<NewGameWindow>();
    EXPECT_EQ(Control<QComboBox>(newGame, "SavedLives")->count(), 1);
    ASSERT_EQ(g->lives.RecentLives().size(), 1u);
    EXPECT_TRUE(g->lives.Continue(g->lives.RecentLives()[0].id));
    EXPECT_EQ(g->game.state.PlayerName, "Robin");
    EXPECT_FALSE(g->lives.Saving());
    g.reset();
    fs::permissions(saves.Path(), fs::perms::owner_all);
}

// Anything but a file in place of the store (a named pipe, a link) is told
// in one message, never waited on nor followed, and the game plays on.
TEST_F(SavedLivesUi, AStoreThatIsNoFileIsToldOnceAndTheGamePlaysOnWithoutSaving) {
    TempDir elsewhere;
    const struct {
        const char* what;
        std::function<void()> make;
        const char* kind;
    } cases[] = {
        {"a named pipe", [&] { ASSERT_TRUE(MakePipe(store)); }, "a named pipe"},
        {"a link to nowhere",
         [&] { fs::create_symlink(elsewhere.Path() / "lives.sqlite", store); }, "a symbolic link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(store);
        c.make();
        std::unique_ptr<SavingGame> g;
        EXPECT_TRUE(FinishesWithoutWaitingOnPipe(store, [&] {
            g = std::make_unique<SavingGame>(store);
        }));
        EXPECT_EQ(Told(*g, 0), std::vector<std::string>{"lives.sqlite is " + std::string(c.kind) +
                                                        ", not a file, so the saved lives cannot "
                                                        "be opened. The game plays on without "
                                                        "saving."});
        EXPECT_FALSE(g->lives.Saving());
        MainScreen* screen = StartRobinsLife(*g);
        PlayFirstMonth(*g, screen);
        EXPECT_EQ(Told(*g, 1), std::vector<std::string>{});
        EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
    }
}

TEST_F(SavedLivesUi, ASaveThatFailsIsToldOnceAndTheGamePlaysOn) {
    SavingGame g(store);
    MainScreen* screen = StartRobinsLife(g);
    PlayFirstMonth(g, screen);
    const std::size_t before = g.shell.dialogs.shown.size();
    {
        // Another program holds the store.
        SQLite::Database other(store.string(), SQLite::OPEN_READWRITE);
        other.exec("BEGIN EXCLUSIVE");
        Play(g, screen, 3);
        other.exec("ROLLBACK");
    }
    Play(g, screen, 1);
    const std::vector<std::string> told = Told(g, before);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("in use by another program (locked)"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("The game plays on without saving."), std::string::npos) << told[0];
    EXPECT_FALSE(g.lives.Saving());
    EXPECT_EQ(MonthNumber(g.game), 6);  // January and five months on
}

}  // namespace
}  // namespace deedwell::testing
