// Texts from record files and from the player reach the windows as the
// characters they are: a name, an address, a description or an alert that
// looks like HTML is shown literally, a picture it names is never opened, and
// a very long one is shown whole (to its box) without breaking anything.

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "RecordWorld.h"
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

using namespace ui;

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

// The name remembered in default.var fills the new-game box, as much of it
// as a player could type, and START carries it to the main screen.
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
        EXPECT_EQ(g.game.state.PlayerName, text.substr(0, NewGameWindow::kNameLength)) << v.what;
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
