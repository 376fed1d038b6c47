// The main screen's alert list follows the game's alerts by what changed:
// rows added, paid or grown are reported one run at a time, and the rows
// that stayed keep their place (and the view keeps their layout).

#include <QAbstractItemModelTester>
#include <QListView>
#include <QPersistentModelIndex>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "common/Numbers.h"
#include "state/NewGame.h"
#include "ui/windows/AlertListModel.h"
#include "ui/windows/MainScreen.h"

namespace deedwell::testing {
namespace {

using ui::AlertListModel;
using ui::MainScreen;

// Every change the model reports, as "insert 3-4", "remove 1-1", "change 0-2"
// or "reset".
struct ChangeLog {
    // The model is the context of each connection, so the lambdas run only while the model lives;
    // each signal adds one line to seen, in the order the signals fire.
    explicit ChangeLog(QAbstractItemModel* model) {
        // Turns a first and last row into text, so inserting rows 3 and 4 reads "insert 3-4".
        const auto range = [](const char* what, int first, int last) {
            return std::string(what) + " " + std::to_string(first) + "-" + std::to_string(last);
        };
        QObject::connect(
            model, &QAbstractItemModel::rowsInserted, model,
            [=, this](const QModelIndex&, int a, int b) { seen.push_back(range("insert", a, b)); });
        QObject::connect(
            model, &QAbstractItemModel::rowsRemoved, model,
            [=, this](const QModelIndex&, int a, int b) { seen.push_back(range("remove", a, b)); });
        QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                         [=, this](const QModelIndex& a, const QModelIndex& b) {
                             seen.push_back(range("change", a.row(), b.row()));
                         });
        QObject::connect(model, &QAbstractItemModel::modelReset, model,
                         [this] { seen.push_back("reset"); });
    }
    std::vector<std::string> seen;
};

// The rows as the three lists show them: text, amount and kind.
std::vector<std::string> Rows(const QAbstractItemModel& model) {
    std::vector<std::string> rows;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex at = model.index(i, 0);
        // Joins the display text, the amount role and the tax-years role of each row, so one
        // string comparison checks all three.
        rows.push_back((at.data().toString() + " | " +
                        at.data(AlertListModel::kAmountRole).toString() + " | " +
                        at.data(AlertListModel::kTaxYearsRole).toString())
                           .toStdString());
    }
    return rows;
}

// Builds the same strings from the alerts themselves, using NumberText for the amount so that it
// matches how the model writes amounts.
std::vector<std::string> Expected(const std::vector<Alert>& alerts) {
    std::vector<std::string> rows;
    for (const Alert& a : alerts)
        rows.push_back(a.text + " | " + NumberText(a.amount) + " | " + std::to_string(a.taxYears));
    return rows;
}

// The two repairs share their text and differ only in amount, while kTax and kTaxGrown share a
// text but differ in amount and tax years, so a grown bill stays in its row and is reported as a
// change.
const Alert kRepairA{"Renter Demands Repairs!", 523, Alert::kRepair};
const Alert kRepairB{"Renter Demands Repairs!", 140, Alert::kRepair};
const Alert kTax{"(2026) Taxes are due for 12  Elm Street", 1500, 0};
const Alert kTaxGrown{"(2026) Taxes are due for 12  Elm Street", 1545, 1};
const Alert kPenalty{"(2026) Back Taxes Penalty! ", 45, 0};
const Alert kOtherTax{"(2026) Taxes are due for 7  Oak Lane", 980.5, 0};

TEST(AlertList, ReportsOnlyWhatChanged) {
    const struct {
        const char* what;
        std::vector<Alert> before;
        std::vector<Alert> after;
        std::vector<std::string> reported;
    } cases[] = {
        {"nothing changed", {kRepairA, kTax}, {kRepairA, kTax}, {}},
        {"a month's repair requests", {kTax}, {kTax, kRepairA, kRepairB}, {"insert 1-2"}},
        {"one paid in the middle",
         {kRepairA, kTax, kRepairB},
         {kRepairA, kRepairB},
         {"remove 1-1"}},
        {"paid from the top",
         {kRepairA, kRepairB, kTax, kOtherTax},
         {kTax, kOtherTax},
         {"remove 0-1"}},
        {"the new year grows a bill and adds its penalty",
         {kRepairA, kTax},
         {kRepairA, kTaxGrown, kPenalty},
         {"change 1-1", "insert 2-2"}},
        {"all paid", {kRepairA, kTax}, {}, {"remove 0-1"}},
        {"another list, shorter",
         {kRepairA, kTax, kRepairB},
         {kOtherTax},
         {"change 0-0", "remove 1-2"}},
    };
    for (const auto& c : cases) {
        AlertListModel model;
        // The tester checks every signal the model sends against its rows, and in Fatal mode any
        // mismatch ends the run.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.Sync(c.before);
        // The log is connected only after the first Sync, so it records just the changes that lead
        // from before to after.
        ChangeLog log(&model);
        model.Sync(c.after);
        EXPECT_EQ(log.seen, c.reported) << c.what;
        EXPECT_EQ(Rows(model), Expected(c.after)) << c.what;
    }
}

// Starts a life with 1000 repair bills, costing 100 to 1099 in order, and enough cash to pay any
// one of them.
struct LongList : UiGame {
    LongList() {
        game.state.YearsPlayed = 1;
        NewGameChoices choices;
        choices.name = "Robin";
        choices.age = "30";
        // The fixture expects StartYourLife to return no value for these choices.
        EXPECT_FALSE(StartYourLife(game, choices).has_value());
        for (int i = 0; i < 1000; ++i)
            game.alerts.push_back({"Renter Demands Repairs!", 100.0 + i, Alert::kRepair});
        game.state.Cash = 1e6;
        screen = registry.ShowUnlessShowing<MainScreen>();
        list = Control<QListView>(screen, "Alerts");
    }
    void Select(int row) {
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect);
    }
    MainScreen* screen = nullptr;
    QListView* list = nullptr;
};

TEST(AlertList, PayingOrIgnoringOneRemovesOnlyItsRow) {
    for (const char* button : {"Command6", "Command8"}) {
        LongList g;
        ChangeLog log(g.list->model());
        // The persistent index follows the last alert through the removal, so its row shows where
        // that alert moved.
        const QPersistentModelIndex last(g.list->model()->index(999, 0));
        g.Select(500);
        Click(g.screen, button);
        EXPECT_EQ(log.seen, std::vector<std::string>{"remove 500-500"}) << button;
        ASSERT_EQ(g.list->model()->rowCount(), 999) << button;
        // The rows after it moved up one and are the same alerts.
        EXPECT_EQ(last.row(), 998) << button;
        // Row 500 now holds the bill that was at row 501, which costs 100 + 501 = 601.
        EXPECT_EQ(g.list->model()->index(500, 0).data(AlertListModel::kAmountRole).toString(),
                  "601")
            << button;
        EXPECT_EQ(g.list->currentIndex().row(), 0) << button;  // the first is described
    }
}

TEST(AlertList, PayAllRemovesThePaidRunAtOnce) {
    LongList g;
    // The first 600 bills cost 100 through 699, which sums to 60000 + 179700 = 239700; the extra
    // dollar cannot pay the 601st bill of 700, so the payments stop there.
    g.game.state.Cash = 100 * 600 + 600 * 599 / 2 + 1;  // the first 600 bills, and a dollar
    ChangeLog log(g.list->model());
    Click(g.screen, "Command9");
    EXPECT_EQ(log.seen, std::vector<std::string>{"remove 0-599"});
    EXPECT_EQ(g.game.state.Cash, 1);
    ASSERT_EQ(g.list->model()->rowCount(), 400);
    EXPECT_EQ(g.list->currentIndex().row(), 0);
    // After the payments the first row is the bill of 700, and the message describes that bill.
    EXPECT_EQ(TextOf(g.screen, "AlertMessage"),
              "Renter Demands Repairs!. It will cost you $700.  Failing to pay may cause you "
              "trouble down the road.");
}

}  // namespace
}  // namespace deedwell::testing
