// Texts from record files and from the player reach the windows as the
// characters they are: a name, an address, a description or an alert that
// looks like HTML is shown literally, a picture it names is never opened, and
// a very long one is shown whole (to its box) without breaking anything.

#include <sys/inotify.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "finance/ListingFiles.h"
#include "market/Listings.h"
#include "simulation/Tenants.h"
#include "support/Homes.h"
#include "ui/shell/QtDialogs.h"
#include "ui/windows/BankerWindow.h"
#include "ui/windows/BorrowingWindow.h"
#include "ui/windows/ConstructionManagerWindow.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/ListingBrowserWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/NewGameWindow.h"
#include "ui/windows/PortfolioWindow.h"
#include "ui/windows/RentalsWindow.h"
#include "ui/windows/SaleWindow.h"

namespace deedwell::testing {
namespace {

namespace fs = std::filesystem;
using namespace ui;

// A file outside the program directory that tells whether anything opened it.
class OpenProbe {
  public:
    OpenProbe() : path_(dir_.Path() / "probe.png") {
        std::ofstream(path_) << "not a picture";
        fd_ = inotify_init1(IN_NONBLOCK);
        if (fd_ >= 0) inotify_add_watch(fd_, path_.c_str(), IN_OPEN | IN_ACCESS);
    }
    ~OpenProbe() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenProbe(const OpenProbe&) = delete;
    OpenProbe& operator=(const OpenProbe&) = delete;

    std::string Path() const { return path_.string(); }
    bool Watching() const { return fd_ >= 0; }
    // Whether the file was opened or read since the last call.
    bool Opened() {
        char events[4096];
        bool seen = false;
        while (::read(fd_, events, sizeof events) > 0) seen = true;
        return seen;
    }

  private:
    TempDir dir_;
    fs::path path_;
    int fd_ = -1;
};

// Lays out and paints a window as the screen would, so that a label that
// renders HTML would load its pictures now.
void Render(QWidget* window) {
    QCoreApplication::processEvents();
    (void)window->grab();
}

// The values a hostile or careless record brings.
struct Value {
    const char* what;
    std::function<std::string(const OpenProbe&)> make;
};
const Value kValues[] = {
    {"markup", [](const OpenProbe&) { return std::string("<b>Elm</b> &amp; <i>Oak</i> <br>"); }},
    {"picture", [](const OpenProbe& p) { return "<img src=\"" + p.Path() + "\"> Elm"; }},
    {"very long", [](const OpenProbe&) { return std::string(100000, 'W'); }},
};

// A player with a home rented at an address of `text`, the name `text`, a
// home owned from a listing whose address and description are `text`, and
// a tax bill for that address.
struct RecordWorld : UiGame {
    explicit RecordWorld(const std::string& text) : value(text) {
        WriteListing(shell, "5", With(With(SampleHouse(), "ADDRESS", text), "DESC", text));
        rental = shell.records.ListRecords("renthouses").front();
        ReplaceWholeFile(shell.records.RentalPath(rental),
                         "|||ADDRESS|||" + text + "\r\n|||RENT|||700\r\n|||SF|||1000\r\n");
        GameState& s = game.state;
        s.PlayerName = text;
        s.PlayerAge = "30";
        s.MonthlyIncome = "4800";
        s.Cash = 50000;
        s.YearsPlayed = 1;
        s.CurrentYear = 2026;
        s.CurrentMonth = 1;
        s.NetWorthGoal = "1000000";
        s.GoalYears = 25;
        s.HasHome = "YES";
        s.HomeAddress = text;
        s.HomeRent = 700;
        OwnedHome home = BookedPurchase(ReadListing(shell.records, "5"));
        home.waitPeriod = 0;
        game.ledger.Append(home);
        s.CurrentHouseNo = "1";  // the home the construction window shows
        game.alerts.push_back({"(2026) Taxes are due for " + text, 1030, 0});
        SelectAlert(game, 0);
    }
    std::string value;
    std::string rental;
};

// A control shows `value` literally: a label's text holds it, or a list has
// a row that holds it.
bool ShowsLiterally(QWidget* window, const char* name, const QString& value) {
    QWidget* control = Control<QWidget>(window, name);
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text().contains(value);
    if (auto* list = qobject_cast<QAbstractItemView*>(control)) {
        const QAbstractItemModel* rows = list->model();
        for (int i = 0; i < rows->rowCount(); ++i)
            if (rows->index(i, 0).data().toString().contains(value)) return true;
    }
    // A box holds as much of it as it can take.
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text() == value.left(box->maxLength());
    return false;
}

struct Shown {
    const char* window;
    std::function<QWidget*(RecordWorld&)> open;
    std::vector<const char*> controls;  // each shows the value
};

const Shown kWindows[] = {
    {"main screen: name and alerts",
     [](RecordWorld& w) { return w.registry.ShowUnlessShowing<MainScreen>(); },
     {"VarLabel_0", "Alerts", "AlertMessage"}},
    {"listing browser: address and description",
     [](RecordWorld& w) {
         auto* browser = w.registry.ShowUnlessShowing<ListingBrowserWindow>();
         const auto names = w.shell.records.ListRecords("realestate");
         const auto at = std::find(names.begin(), names.end(), "5") - names.begin();
         Control<QScrollBar>(browser, "HouseSelect")->setValue(static_cast<int>(at));
         return browser;
     },
     {"HouseAddress", "Info"}},
    {"banker: address",
     [](RecordWorld& w) {
         auto* banker = w.registry.ShowUnlessShowing<BankerWindow>();
         const auto names = w.shell.records.ListRecords("realestate");
         banker->LoadHouse(
             static_cast<int>(std::find(names.begin(), names.end(), "5") - names.begin()));
         return banker;
     },
     {"HouseAddress"}},
    {"rentals: address",
     [](RecordWorld& w) {
         auto* rentals = w.registry.ShowUnlessShowing<RentalsWindow>();
         Control<QScrollBar>(rentals, "HouseSelect")->setValue(0);
         return rentals;
     },
     {"HouseAddress"}},
    {"home: the rented address and the owned homes",
     [](RecordWorld& w) { return w.registry.ShowUnlessShowing<HomeWindow>(); },
     {"RentInfo_0", "ListHomes"}},
    {"portfolio: address",
     [](RecordWorld& w) { return w.registry.ShowUnlessShowing<PortfolioWindow>(); },
     {"Label2_0"}},
    {"sale: address",
     [](RecordWorld& w) { return w.registry.ShowUnlessShowing<SaleWindow>(); },
     {"Label2_0"}},
    {"construction: address",
     [](RecordWorld& w) { return w.registry.ShowUnlessShowing<ConstructionManagerWindow>(); },
     {"AddressSpot"}},
    {"borrowing: the owned homes",
     [](RecordWorld& w) { return w.registry.ShowUnlessShowing<BorrowingWindow>(); },
     {"ListHomes"}},
};

TEST(RecordText, TheProbeSeesALabelThatRendersMarkup) {
    OpenProbe probe;
    ASSERT_TRUE(probe.Watching());
    QLabel label(QString::fromStdString("<img src=\"" + probe.Path() + "\">"));
    label.setTextFormat(Qt::RichText);
    label.show();
    Render(&label);
    EXPECT_TRUE(probe.Opened());
}

// The size a window opens at when its texts are ordinary.
QSize OrdinarySize(const Shown& shown) {
    RecordWorld world("12  Elm Street");
    QWidget* window = shown.open(world);
    Render(window);
    return window->size();
}

TEST(RecordText, EveryWindowShowsRecordTextLiterally) {
    std::vector<QSize> ordinary;
    for (const Shown& shown : kWindows) ordinary.push_back(OrdinarySize(shown));
    for (const Value& v : kValues) {
        for (std::size_t i = 0; i < std::size(kWindows); ++i) {
            const Shown& shown = kWindows[i];
            OpenProbe probe;
            ASSERT_TRUE(probe.Watching());
            const std::string text = v.make(probe);
            RecordWorld world(text);
            QWidget* window = shown.open(world);
            ASSERT_NE(window, nullptr) << shown.window;
            Render(window);
            const std::string where = std::string(shown.window) + ", " + v.what;
            for (QLabel* label : window->findChildren<QLabel*>())
                EXPECT_EQ(label->textFormat(), Qt::PlainText)
                    << where << ": " << label->objectName().toStdString();
            for (const char* name : shown.controls)
                EXPECT_TRUE(ShowsLiterally(window, name, QString::fromStdString(text)))
                    << where << ": " << name;
            EXPECT_FALSE(probe.Opened()) << where;
            EXPECT_EQ(window->size(), ordinary[i]) << where << ": the window changed its size";
        }
    }
}

// An alert with a very long address, arriving on an open main screen, is
// described inside the alert panel: the screen keeps its width.
TEST(RecordText, AVeryLongAlertDoesNotWidenTheMainScreen) {
    RecordWorld world("12  Elm Street");
    auto* screen = world.registry.ShowUnlessShowing<MainScreen>();
    Render(screen);
    const int width = screen->width();
    const std::string text = "(2026) Taxes are due for " + std::string(100000, 'W');
    world.game.alerts.push_back({text, 1030, 0});
    SelectAlert(world.game, 1);
    screen->RefreshAll();
    Render(screen);
    EXPECT_TRUE(ShowsLiterally(screen, "Alerts", QString::fromStdString(text)));
    EXPECT_TRUE(ShowsLiterally(screen, "AlertMessage", QString::fromStdString(text)));
    EXPECT_EQ(screen->width(), width);
    EXPECT_LE(screen->minimumSizeHint().width(), width);
}

// The name remembered in default.var fills the new-game box, and START
// carries it to the main screen.
TEST(RecordText, TheRememberedNameReachesTheMainScreenLiterally) {
    for (const Value& v : kValues) {
        OpenProbe probe;
        const std::string text = v.make(probe);
        UiGame g;
        g.shell.records.WriteRecordValue("NAME", "default", text);
        g.shell.records.WriteRecordValue("AGE", "default", "30");
        auto* start = g.registry.ShowUnlessShowing<NewGameWindow>();
        EXPECT_TRUE(ShowsLiterally(start, "Text1", QString::fromStdString(text))) << v.what;
        Click(start, "Command1");
        auto* screen = g.registry.ShowUnlessShowing<MainScreen>();
        Render(screen);
        EXPECT_EQ(g.game.state.PlayerName.substr(0, 1000), text.substr(0, 1000)) << v.what;
        EXPECT_TRUE(
            ShowsLiterally(screen, "VarLabel_0", QString::fromStdString(g.game.state.PlayerName)))
            << v.what;
        EXPECT_FALSE(probe.Opened()) << v.what;
    }
}

// Every kind of message box shows its text as plain text: the whole of it,
// or, when it is too long for a box on the screen, its beginning, with the
// whole under "Show Details...". A long word's places to break show as
// nothing.
TEST(RecordText, MessageBoxesShowTheirTextLiterally) {
    for (const Value& v : kValues) {
        OpenProbe probe;
        const std::string text = "You sold " + v.make(probe);
        GameState state;
        InitDefaults(state);
        QtDialogs dialogs;
        dialogs.AttachState(&state);
        const std::function<void()> boxes[] = {
            [&] { dialogs.ShowMessage(text); },
            [&] { dialogs.ShowPlain(text); },
            [&] { dialogs.AskYesNo("Tarnwick Game", text); },
        };
        for (const auto& show : boxes) {
            bool seen = false;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                seen = true;
                Render(box);
                EXPECT_EQ(box->textFormat(), Qt::PlainText) << v.what;
                const QString shown = box->text().remove(QChar(0x200B));
                EXPECT_EQ(box->detailedText().isEmpty(), text.size() < 1000) << v.what;
                if (box->detailedText().isEmpty()) {
                    EXPECT_EQ(shown.toStdString(), text) << v.what;
                } else {
                    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << v.what;
                    EXPECT_EQ(text.rfind(shown.chopped(1).toStdString(), 0), 0u) << v.what;
                    EXPECT_EQ(box->detailedText().toStdString(), text) << v.what;
                }
                box->done(0);
            });
            show();
            EXPECT_TRUE(seen) << v.what;
        }
        EXPECT_FALSE(probe.Opened()) << v.what;
    }
}

}  // namespace
}  // namespace deedwell::testing
