/*
 * Draws the game's monthly history as two charts and exports it as CSV. Reload turns Game::history
 * into one label per month and four series: net worth, net worth in first-year money and debt as
 * lines on one chart, and cash flow as bars on the other. The constructor and every activation of
 * the window call Reload, so the charts follow the months played. ExportCsvClick asks for a path
 * through the replaceable chooseFile and writes HistoryCsv through QSaveFile.
 */
#include "ui/windows/HistoryWindow.h"

#include <QEvent>
#include <QFileDialog>
#include <QSaveFile>

#include "simulation/History.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/ScheduleTableModel.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui/widgets/ChartStyle.h"
#include "ui_HistoryWindow.h"

namespace deedwell::ui {

namespace {

const QColor kNetWorth = chart::kBar;
const QColor kFirstYearMoney(0xc9, 0x82, 0x2b);
const QColor kDebt = chart::kBarNegative;

}  // namespace

HistoryWindow::HistoryWindow(WindowRegistry& registry)
    : QWidget(nullptr),
      chooseFile([](QWidget* parent, const QString& title, const QString& filter) {
          // The default chooser offers history.csv as the file name; a cancelled dialog returns an
          // empty string, which ExportCsvClick treats as no export.
          return QFileDialog::getSaveFileName(parent, title, QStringLiteral("history.csv"), filter);
      }),
      registry_(registry),
      ui_(std::make_unique<Ui::HistoryWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    setWindowTitle(LabelCaption(registry_.game().state.GameTitle));
    ui_->WealthChart->SetTitle(QStringLiteral("Net worth and debt"));
    ui_->WealthChart->SetValueFormat("$#,##0");
    ui_->CashFlowChart->SetTitle(QStringLiteral("Cash flow each month"));
    ui_->CashFlowChart->SetValueFormat("$#,##0");
    connect(ui_->ExportCsv, &QPushButton::clicked, this, &HistoryWindow::ExportCsvClick);
    connect(ui_->CloseButton, &QPushButton::clicked, this, &QWidget::close);
    Reload();
}

HistoryWindow::~HistoryWindow() = default;

const LineChart& HistoryWindow::WealthChart() const {
    return *ui_->WealthChart;
}

const LineChart& HistoryWindow::CashFlowChart() const {
    return *ui_->CashFlowChart;
}

void HistoryWindow::Reload() {
    const std::vector<HistoryRow>& history = registry_.game().history;
    std::vector<QString> labels;
    // Each series starts empty and gains exactly one value per history row, so every series lines
    // up by index with the month labels.
    LineChart::Series netWorth{QStringLiteral("Net worth"), kNetWorth, LineChart::Style::Line, {}};
    LineChart::Series firstYear{QStringLiteral("Net worth in first-year money"),
                                kFirstYearMoney,
                                LineChart::Style::Line,
                                {}};
    LineChart::Series debt{QStringLiteral("Debt"), kDebt, LineChart::Style::Line, {}};
    // The cash-flow bars reuse the net-worth colour, because they sit on a chart of their own.
    LineChart::Series flow{QStringLiteral("Cash flow"), kNetWorth, LineChart::Style::Bars, {}};
    for (const HistoryRow& row : history) {
        labels.push_back(MonthLabel(row.month, row.year));
        netWorth.values.push_back(row.netWorth);
        firstYear.values.push_back(row.netWorthFirstYearMoney);
        debt.values.push_back(row.debt);
        flow.values.push_back(row.cashFlow);
    }
    // The labels are copied for the first chart and then moved into the second, so both charts
    // carry the same months.
    ui_->WealthChart->SetData(labels, {netWorth, firstYear, debt});
    ui_->CashFlowChart->SetData(std::move(labels), {flow});
    // With one row this reads "1 month"; zero rows give "0 months" and twelve give "12 months".
    ui_->Months->setText(history.size() == 1 ? QStringLiteral("1 month")
                                             : QStringLiteral("%1 months").arg(history.size()));
    // Until a month has been played, the empty note shows and export is off, since there is no row
    // to write.
    ui_->Empty->setVisible(history.empty());
    ui_->ExportCsv->setEnabled(!history.empty());
}

void HistoryWindow::ExportCsvClick() {
    // A null chooseFile counts the same as a cancelled choice.
    const QString path = chooseFile ? chooseFile(this, QStringLiteral("Export My History"),
                                                 QStringLiteral("CSV files (*.csv)"))
                                    : QString();
    if (path.isEmpty()) return;
    const std::string csv = HistoryCsv(registry_.game().history);
    QSaveFile file(path);
    // The chain stops at the first step that fails; a short write or a failed commit leaves any
    // existing file at the path untouched, because QSaveFile replaces it only on commit.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(csv.data(), static_cast<qint64>(csv.size())) ==
                             static_cast<qint64>(csv.size()) &&
                         file.commit();
    if (!written)
        registry_.game().dialogs.ShowMessage("The history could not be written to " + Std(path) +
                                             ".");
}

bool HistoryWindow::event(QEvent* event) {
    // Reloading on every activation means that switching back to the window shows the months
    // played since it was last drawn.
    if (event->type() == QEvent::WindowActivate) Reload();
    return QWidget::event(event);
}

}  // namespace deedwell::ui
