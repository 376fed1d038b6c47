// The windows that show the game's arithmetic: the market table, the banker's
// deal analysis, the loan schedule and the extra payment's preview, the
// history and the life report. Every figure they show is checked against the
// rule that computes it.

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTextBrowser>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "UiFixture.h"
#include "common/Numbers.h"
#include "finance/DealAnalysis.h"
#include "finance/ListingFiles.h"
#include "finance/LoanSchedule.h"
#include "finance/MarketRows.h"
#include "finance/RentingPlayer.h"
#include "simulation/Calendar.h"
#include "simulation/History.h"
#include "simulation/LifeReport.h"
#include "turn/MonthAdvance.h"
#include "ui/shell/MarketTableModel.h"
#include "ui/shell/ScheduleTableModel.h"
#include "ui/widgets/LineChart.h"
#include "ui/windows/BankerWindow.h"
#include "ui/windows/ExtraPaymentWindow.h"
#include "ui/windows/GoalMissedWindow.h"
#include "ui/windows/GoalReachedWindow.h"
#include "ui/windows/HistoryWindow.h"
#include "ui/windows/LifeReportWindow.h"
#include "ui/windows/ListingBrowserWindow.h"
#include "ui/windows/LoanScheduleWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/MarketTableWindow.h"
#include "ui/windows/PortfolioWindow.h"

namespace deedwell::testing {
namespace {

using ui::MarketTableModel;

// The shipped market and the renting player, named, with a goal ten times
// as far off; listing "5" is the sample house without its roof to replace.
struct Trainer : UiGame {
    Trainer() {
        MakeRentingPlayer(shell, game.state);
        game.state.PlayerName = "Robin";
        // Set as text, the form in which the state keeps it.
        game.state.NetWorthGoal = "10000000";
    }

    // A listing's position is its index in the order ListRecords gives the realestate records; a
    // listing not found gives the number of records, one past the last position.
    int PositionOf(const std::string& listing) const {
        const auto names = shell.records.ListRecords("realestate");
        return static_cast<int>(std::find(names.begin(), names.end(), listing) - names.begin());
    }

    // Listing "5" bought through the banker's own rule.
    void BuyTheSampleHouse() {
        // The banker's view at the default rate option and term 0 feeds Deal, whose ShowTo must
        // succeed; a failed ASSERT here leaves only this helper, and the calling test goes on.
        const BankerView view = LoadBanker(game, "5", kDefaultRateOption, 0);
        ASSERT_TRUE(Deal(game, view.snapshot, kDefaultRateOption, 0).ShowTo(game.dialogs));
        Settle();
    }
};

// The sort keys of column `column` as the table shows them, top to bottom.
std::vector<double> ShownKeys(const QAbstractItemModel& model, int column) {
    // Reads SortRole rather than the shown text so the values compare as numbers, row by row
    // through the table's own model in the order it presents them.
    std::vector<double> keys;
    for (int row = 0; row < model.rowCount(); ++row)
        keys.push_back(model.data(model.index(row, column), MarketTableModel::SortRole).toDouble());
    return keys;
}

// ---------------------------------------------------------- market table --

TEST(MarketTable, SortsByTheNumbersAndFiltersWhatThePlayerCanAfford) {
    Trainer g;
    // Cash of 15,000 is the bound the affordable filter is checked against below.
    g.game.state.Cash = 15000;
    auto* browser = g.registry.ShowUnlessShowing<ui::ListingBrowserWindow>();
    // CompareListings on the browser opens the market table.
    Click(browser, "CompareListings");
    auto* window = g.registry.Find<ui::MarketTableWindow>();
    ASSERT_NE(window, nullptr);
    auto* table = Control<QTableView>(window, "Listings");
    const QAbstractItemModel& shown = *table->model();
    const std::vector<MarketRow> rows = MarketRows(g.game);
    // One table row per MarketRows entry; more than 50 rows keeps the sampling and filter checks
    // meaningful.
    ASSERT_EQ(shown.rowCount(), static_cast<int>(rows.size()));
    ASSERT_GT(rows.size(), 50u);

    // Prices of five and of six digits: sorting their text would mix them.
    table->sortByColumn(MarketTableModel::Price, Qt::AscendingOrder);
    // The expected order is the prices sorted as numbers; with one under 100,000 and one at or
    // above it, text order would differ, as "$150,000" sorts before "$95,000" as text.
    std::vector<double> prices;
    for (const MarketRow& row : rows) prices.push_back(row.price);
    std::sort(prices.begin(), prices.end());
    ASSERT_LT(prices.front(), 100000);
    ASSERT_GE(prices.back(), 100000);
    EXPECT_EQ(ShownKeys(shown, MarketTableModel::Price), prices);
    EXPECT_EQ(shown.data(shown.index(0, MarketTableModel::Price)).toString().toStdString(),
              Format(prices.front(), "$#,##0"));

    // Descending order is checked by reading the keys back to front and expecting them ascending.
    table->sortByColumn(MarketTableModel::CashFlow, Qt::DescendingOrder);
    const std::vector<double> flows = ShownKeys(shown, MarketTableModel::CashFlow);
    EXPECT_TRUE(std::is_sorted(flows.rbegin(), flows.rend()));
    // Each row's deal figures are the banker's at 8 % over 30 years.
    for (int row = 0; row < shown.rowCount(); row += 7) {
        const int position =
            shown.data(shown.index(row, 0), MarketTableModel::PositionRole).toInt();
        const DealAnalysis deal = AnalyseListing(g.game, ListingAtPosition(g.game, position), 1, 0);
        const auto lines = DealLines(deal);
        EXPECT_EQ(shown.data(shown.index(row, MarketTableModel::CashFlow)).toString().toStdString(),
                  lines[static_cast<std::size_t>(DealFigure::CashFlow)].value);
        EXPECT_EQ(
            shown.data(shown.index(row, MarketTableModel::CashNeeded)).toString().toStdString(),
            lines[static_cast<std::size_t>(DealFigure::CashNeeded)].value);
    }

    // "I can afford it now": the listings whose cash needed is within the cash.
    const auto affordable = std::count_if(rows.begin(), rows.end(), [](const MarketRow& row) {
        return row.deal.cashNeeded <= 15000;
    });
    // Both bounds are asserted so the filter visibly removes some rows and keeps others.
    ASSERT_GT(affordable, 0);
    ASSERT_LT(affordable, static_cast<long>(rows.size()));
    // AffordableOnly toggles: the first click hides rows needing more than 15,000 and updates the
    // count text, the second brings every row back.
    Click(window, "AffordableOnly");
    EXPECT_EQ(shown.rowCount(), affordable);
    for (double needed : ShownKeys(shown, MarketTableModel::CashNeeded)) EXPECT_LE(needed, 15000);
    EXPECT_EQ(TextOf(window, "Count"),
              std::to_string(affordable) + " of " + std::to_string(rows.size()) + " listings");
    Click(window, "AffordableOnly");
    EXPECT_EQ(shown.rowCount(), static_cast<int>(rows.size()));
}

TEST(MarketTable, MarksOwnedHomesAndDoubleClickShowsTheListingInTheBrowser) {
    Trainer g;
    // With the sample house owned, sorting Owned descending puts its row first; the empty text in
    // the next row shows that no other listing is owned.
    g.BuyTheSampleHouse();
    auto* browser = g.registry.ShowUnlessShowing<ui::ListingBrowserWindow>();
    Click(browser, "CompareListings");
    auto* window = g.registry.Find<ui::MarketTableWindow>();
    auto* table = Control<QTableView>(window, "Listings");
    table->sortByColumn(MarketTableModel::Owned, Qt::DescendingOrder);
    const QAbstractItemModel& shown = *table->model();
    EXPECT_EQ(shown.data(shown.index(0, MarketTableModel::Owned)).toString().toStdString(),
              "Owned");
    EXPECT_EQ(shown.data(shown.index(0, 0), MarketTableModel::PositionRole).toInt(),
              g.PositionOf("5"));
    EXPECT_EQ(shown.data(shown.index(1, MarketTableModel::Owned)).toString().toStdString(), "");

    // Sized and processed so the table has laid out its cells before visualRect is read.
    window->resize(1300, 600);
    QCoreApplication::processEvents();
    const int row = 3;
    // Row 3 of the sorted view; its listing position comes from the model, since view rows no
    // longer follow positions once sorted.
    const int position = shown.data(shown.index(row, 0), MarketTableModel::PositionRole).toInt();
    const QRect cell = table->visualRect(shown.index(row, MarketTableModel::Address));
    // The press a double-click begins with, then the double-click itself.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    // The double-click moves the browser to that listing, shows its address and sets
    // CurrentHouseNo to it.
    EXPECT_EQ(browser->Position(), position);
    EXPECT_EQ(TextOf(browser, "HouseAddress"),
              shown.data(shown.index(row, MarketTableModel::Address)).toString().toStdString());
    EXPECT_EQ(g.game.state.CurrentHouseNo, ListingAtPosition(g.game, position));

    // The table goes with the browser, as the banker does.
    browser->close();
    g.Settle();
    // Once the browser has closed and settled, the market table window no longer exists.
    EXPECT_EQ(g.registry.Find<ui::MarketTableWindow>(), nullptr);
}

// ---------------------------------------------------------------- banker --

TEST(BankerAnalysis, ShowsTheRulesFiguresForTheOptionAndTermPicked) {
    Trainer g;
    auto* browser = g.registry.ShowUnlessShowing<ui::ListingBrowserWindow>();
    // The browser's scrollbar takes the position directly, so PositionOf gives the value that
    // selects listing 5.
    Control<QScrollBar>(browser, "HouseSelect")->setValue(g.PositionOf("5"));
    Click(browser, "Command1");
    auto* banker = g.registry.Find<ui::BankerWindow>();
    ASSERT_NE(banker, nullptr);
    auto* terms = Control<QListWidget>(banker, "List1");
    const char* options[] = {"InterestVar_0", "InterestVar_1", "InterestVar_2"};
    // All 12 pairs of three rate options and four terms are tried, and for each pair the banker's
    // labels must match AnalyseListing for the same pair.
    for (int option = 0; option < 3; ++option) {
        for (int term = 0; term < 4; ++term) {
            SCOPED_TRACE("option " + std::to_string(option) + ", term " + std::to_string(term));
            auto* radio = Control<QAbstractButton>(banker, options[option]);
            // Clicks on the button's left side at mid-height rather than at its centre.
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
            terms->setCurrentRow(term);
            const DealAnalysis a = AnalyseListing(g.game, "5", option, term);
            const auto lines = DealLines(a);
            ASSERT_EQ(lines.size(), kDealFigureCount);
            // Label DealValue_i shows line i's value, with its explanation as the tooltip, for
            // each of the kDealFigureCount lines.
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const std::string name = "DealValue_" + std::to_string(i);
                auto* value = Control<QLabel>(banker, name.c_str());
                ASSERT_NE(value, nullptr);
                EXPECT_EQ(value->text().toStdString(), lines[i].value) << lines[i].name;
                EXPECT_EQ(value->toolTip().toStdString(), lines[i].explanation);
            }
            // The notes are joined with a blank line between each pair and nothing before the
            // first.
            std::string notes;
            for (const std::string& note : DealNotes(a))
                notes += (notes.empty() ? "" : "\n\n") + note;
            EXPECT_EQ(TextOf(banker, "DealNotes"), notes);
        }
    }
    // The agreement itself is untouched: its payment line is still the 20 %-down one.
    EXPECT_EQ(TextOf(banker, "FIGURES_5"), LoadBanker(g.game, "5", 2, 3).monthlyPayment);

    // DealExplain toggles the stacked pages: page 1 is the help, which must hold every figure's
    // name and explanation, and a second click returns to page 0.
    auto* pages = Control<QStackedWidget>(banker, "DealPages");
    EXPECT_EQ(pages->currentIndex(), 0);
    Click(banker, "DealExplain");
    EXPECT_EQ(pages->currentIndex(), 1);
    const QString help = Control<QTextBrowser>(banker, "DealHelp")->toPlainText();
    for (const DealFigureText& text : kDealFigureTexts) {
        EXPECT_TRUE(help.contains(QString::fromUtf8(text.name))) << text.name;
        EXPECT_TRUE(help.contains(QString::fromUtf8(text.explanation))) << text.name;
    }
    Click(banker, "DealExplain");
    EXPECT_EQ(pages->currentIndex(), 0);
}

// ------------------------------------------------------ loan schedule --

TEST(LoanScheduleWindow, ShowsTheScheduleTheMonthWillFollow) {
    Trainer g;
    g.BuyTheSampleHouse();
    auto* portfolio = g.registry.ShowUnlessShowing<ui::PortfolioWindow>();
    // LoanSchedule on the portfolio opens the schedule for ledger row 0, the only home.
    Click(portfolio, "LoanSchedule");
    auto* window = g.registry.Find<ui::LoanScheduleWindow>();
    ASSERT_NE(window, nullptr);
    const LoanSchedule schedule = ScheduleFor(g.game, 0);
    // A payoff month must exist for the payoff label checked below.
    ASSERT_TRUE(schedule.payoffMonth);
    const QAbstractItemModel& model = window->Model();
    ASSERT_EQ(model.rowCount(), static_cast<int>(schedule.rows.size()));
    using C = ui::ScheduleTableModel;
    const auto cell = [&](int row, int column) {
        return model.data(model.index(row, column)).toString().toStdString();
    };
    // Rows 0 and 1, row 119 (the 120th month, the end of the tenth year) and the last row are
    // checked against the schedule's own figures.
    for (int row : {0, 1, 119, model.rowCount() - 1}) {
        const ScheduleRow& r = schedule.rows[static_cast<std::size_t>(row)];
        EXPECT_EQ(cell(row, C::Month), MonthName(r.month) + " " + NumberText(r.year));
        EXPECT_EQ(cell(row, C::Payment), Format(r.payment, "$#,##0.00"));
        EXPECT_EQ(cell(row, C::Interest), Format(r.interest, "$#,##0.00"));
        EXPECT_EQ(cell(row, C::Principal), Format(r.principal, "$#,##0.00"));
        EXPECT_EQ(cell(row, C::Balance), Format(r.balance, "$#,##0.00"));
    }
    EXPECT_EQ(cell(0, C::Month), "April 2026");
    const ScheduleRow& last = schedule.rows.back();
    // The payoff label names the last row's month and year, then the payoff month count in
    // brackets.
    EXPECT_EQ(TextOf(window, "PayoffMonth"), MonthName(last.month) + " " + NumberText(last.year) +
                                                 " (month " + NumberText(*schedule.payoffMonth) +
                                                 ")");
    EXPECT_EQ(TextOf(window, "TotalInterest"), Format(schedule.totalInterest, "$#,##0.00"));
    const ui::LineChart* chart = window->findChild<ui::LineChart*>("BalanceChart");
    ASSERT_NE(chart, nullptr);
    // One chart point per schedule row, starting at the first row's balance.
    EXPECT_EQ(chart->PointCount(), model.rowCount());
    EXPECT_EQ(chart->SeriesAt(0).values.front(), schedule.rows.front().balance);

    // It goes with the portfolio.
    portfolio->close();
    g.Settle();
    EXPECT_EQ(g.registry.Find<ui::LoanScheduleWindow>(), nullptr);
}

TEST(ExtraPaymentPreview, SaysWhatTheAmountTypedWouldSaveBeforePaying) {
    Trainer g;
    g.BuyTheSampleHouse();
    auto* portfolio = g.registry.ShowUnlessShowing<ui::PortfolioWindow>();
    // Command1 on the portfolio opens the extra-payment window for row 0.
    Click(portfolio, "Command1");
    auto* payment = g.registry.Find<ui::ExtraPaymentWindow>();
    ASSERT_NE(payment, nullptr);
    auto* amount = Control<QLineEdit>(payment, "Text1");
    const double cash = CashOf(g.game.state);
    const double principal = g.game.ledger.Row(0).principal;
    // Typed key by key so the preview follows each change; after the last key it must equal
    // PreviewExtraPayment for the whole amount.
    for (const char* typed : {"5000", "20000"}) {
        SCOPED_TRACE(typed);
        amount->clear();
        QTest::keyClicks(amount, typed);
        const ExtraPaymentPreview preview = PreviewExtraPayment(g.game, 0, typed);
        ASSERT_TRUE(preview.valid);
        EXPECT_EQ(TextOf(payment, "Preview"), preview.text);
        // rfind at position 0 checks that the text starts with the phrase.
        EXPECT_EQ(preview.text.rfind("This payment saves $", 0), 0u);
    }
    // Empty, non-numeric and zero amounts leave the preview blank; setText changes the whole text
    // at once rather than by keys.
    for (const char* typed : {"", "abc", "0"}) {
        amount->setText(typed);
        EXPECT_EQ(TextOf(payment, "Preview"), "") << typed;
    }
    // Only a preview: nothing was paid.
    EXPECT_EQ(CashOf(g.game.state), cash);
    EXPECT_EQ(g.game.ledger.Row(0).principal, principal);
}

// --------------------------------------------------- history and report --

TEST(HistoryWindow, ChartsEveryMonthAndExportsTheTableAsCsv) {
    Trainer g;
    g.BuyTheSampleHouse();
    g.registry.ShowUnlessShowing<ui::MainScreen>();
    // Fourteen months played directly through NextMonth, each of which must return true, give one
    // history row each.
    for (int month = 0; month < 14; ++month) ASSERT_TRUE(NextMonth(g.game));
    g.Settle();
    auto* screen = g.registry.Find<ui::MainScreen>();
    Click(screen, "MyHistory");
    auto* window = g.registry.Find<ui::HistoryWindow>();
    ASSERT_NE(window, nullptr);
    const std::vector<HistoryRow>& history = g.game.history;
    ASSERT_EQ(history.size(), 14u);
    const ui::LineChart& wealth = window->WealthChart();
    const ui::LineChart& flow = window->CashFlowChart();
    ASSERT_EQ(wealth.PointCount(), 14);
    // Three wealth series (net worth, net worth in first-year money and debt) and one bar series
    // of cash flow, each with one point per history row.
    ASSERT_EQ(wealth.SeriesCount(), 3);
    ASSERT_EQ(flow.PointCount(), 14);
    EXPECT_EQ(flow.SeriesAt(0).style, ui::LineChart::Style::Bars);
    for (std::size_t i = 0; i < history.size(); ++i) {
        EXPECT_EQ(wealth.SeriesAt(0).values[i], history[i].netWorth);
        EXPECT_EQ(wealth.SeriesAt(1).values[i], history[i].netWorthFirstYearMoney);
        EXPECT_EQ(wealth.SeriesAt(2).values[i], history[i].debt);
        EXPECT_EQ(flow.SeriesAt(0).values[i], history[i].cashFlow);
    }
    // Money in the second year is worth less in the first year's.
    EXPECT_LT(history.back().netWorthFirstYearMoney, history.back().netWorth);
    // A point's tooltip starts with its month and year; point 13 is the fourteenth and last.
    EXPECT_EQ(wealth.ToolTipText(13).section('\n', 0, 0).toStdString(),
              MonthName(history.back().month) + " " + NumberText(history.back().year));

    // A month more, played from the main screen, shows at once.
    Click(screen, "Command1");
    g.Settle();
    EXPECT_EQ(window->WealthChart().PointCount(), 15);

    TempDir out;
    const std::string path = (out.Path() / "life.csv").string();
    int asked = 0;
    // The chooser is replaced so the test supplies the path; the filter must offer *.csv, and
    // asked counts the calls.
    window->chooseFile = [&](QWidget*, const QString&, const QString& filter) {
        ++asked;
        EXPECT_TRUE(filter.contains("*.csv"));
        return QString::fromStdString(path);
    };
    Click(window, "ExportCsv");
    EXPECT_EQ(asked, 1);
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // The written file is read back, and each history column of each row must equal the game's
    // own, all 15 rows by now.
    const auto read = ReadHistoryCsv(text.str());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), g.game.history.size());
    for (std::size_t i = 0; i < read->size(); ++i)
        for (const HistoryColumn& column : HistoryColumns())
            EXPECT_EQ(column.Of((*read)[i]), column.Of(g.game.history[i]))
                << column.name << " " << i;

    // Cancelled: nothing written, nothing said.
    std::filesystem::remove(path);
    // The chooser returns an empty name, and no file appears at the path removed just before.
    window->chooseFile = [](QWidget*, const QString&, const QString&) { return QString(); };
    Click(window, "ExportCsv");
    EXPECT_FALSE(std::filesystem::exists(path));
    // A folder that is not there: the player is told.
    window->chooseFile = [&](QWidget*, const QString&, const QString&) {
        return QString::fromStdString((out.Path() / "gone" / "life.csv").string());
    };
    // Cleared so that exactly one dialog, the one about the failed write, is counted.
    g.shell.dialogs.shown.clear();
    Click(window, "ExportCsv");
    ASSERT_EQ(g.shell.dialogs.shown.size(), 1u);
}

TEST(LifeReportWindow, BothGoalWindowsOpenTheReportOfTheLife) {
    Trainer g;
    g.BuyTheSampleHouse();
    // Five months after the purchase, so the report's first line must start "Months played: 5".
    for (int month = 0; month < 5; ++month) ASSERT_TRUE(NextMonth(g.game));
    g.Settle();
    const LifeReport report = MakeLifeReport(g.game);
    QStringList expected;
    for (const std::string& line : LifeReportLines(report))
        expected << QString::fromStdString(line);
    ASSERT_TRUE(expected.first().startsWith("Months played: 5"));

    // Both goal windows are tried: the reached one for a win, the missed one otherwise.
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "missed");
        g.game.screens.ShowGoalWindow(won, "");
        // The two Find results have different pointer types, so the first is cast to QWidget* to
        // give the conditional expression one type.
        QWidget* goal = won ? static_cast<QWidget*>(g.registry.Find<ui::GoalReachedWindow>())
                            : g.registry.Find<ui::GoalMissedWindow>();
        ASSERT_NE(goal, nullptr);
        Click(goal, "LifeReportButton");
        auto* window = g.registry.Find<ui::LifeReportWindow>();
        ASSERT_NE(window, nullptr);
        // Each report opened shows the same lines as LifeReportLines, 5 as its first value and one
        // chart point per month played.
        EXPECT_EQ(window->Lines(), expected);
        EXPECT_EQ(TextOf(window, "ReportValue_0"), "5");
        EXPECT_EQ(window->NetWorthChart().PointCount(), 5);
        EXPECT_EQ(window->NetWorthChart().SeriesAt(0).values, report.netWorthByMonth);
        // Both windows are closed and settled before the next case, so Find there does not return
        // this case's windows.
        window->close();
        goal->close();
        g.Settle();
    }
}

}  // namespace
}  // namespace deedwell::testing
