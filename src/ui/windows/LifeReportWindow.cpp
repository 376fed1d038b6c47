/*
 * Shows the life report as a grid of lines beside a net-worth chart. Reload rebuilds everything
 * from the game. It empties the grid and splits each report line into a caption column and a value
 * column, or into one note spanning both when the line has no ": ". It keeps the joined lines for
 * Lines and gives the chart one label per history month with the report's net worth by month. The
 * constructor calls Reload once, and the goal windows call it again each time they bring the
 * report forward.
 */
#include "ui/windows/LifeReportWindow.h"

#include <QLabel>
#include <QLayoutItem>

#include "simulation/LifeReport.h"
#include "ui/shell/ListedName.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/ScheduleTableModel.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui/widgets/ChartStyle.h"
#include "ui_LifeReportWindow.h"

namespace deedwell::ui {

namespace {

// Removes every item and deletes its widget too, so the labels of an earlier Reload do not pile
// up; takeAt(0) returns null once the grid is empty, which ends the loop.
void ClearGrid(QGridLayout* grid) {
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

}  // namespace

LifeReportWindow::LifeReportWindow(WindowRegistry& registry)
    // Kept above every other window, like the goal windows that open it.
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint),
      registry_(registry),
      ui_(std::make_unique<Ui::LifeReportWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    ui_->PlayerName->SetReserve(QLatin1String(kNameReserve));
    setWindowTitle(LabelCaption(registry_.game().state.GameTitle));
    ui_->NetWorthChart->SetTitle(QStringLiteral("Net worth"));
    ui_->NetWorthChart->SetValueFormat("$#,##0");
    connect(ui_->CloseButton, &QPushButton::clicked, this, &QWidget::close);
    Reload();
}

LifeReportWindow::~LifeReportWindow() = default;

// Returns the texts as they came from LifeReportLines, before they were split into columns.
QStringList LifeReportWindow::Lines() const {
    return lines_;
}

const LineChart& LifeReportWindow::NetWorthChart() const {
    return *ui_->NetWorthChart;
}

void LifeReportWindow::Reload() {
    const Game& game = registry_.game();
    ui_->PlayerName->setText(ShownName(Q(game.state.PlayerName)));
    const LifeReport report = MakeLifeReport(game);

    ClearGrid(ui_->ReportGrid);
    lines_.clear();
    int row = 0;
    for (const std::string& text : LifeReportLines(report)) {
        const QString line = Q(text);
        lines_ << line;
        // "Caption: value" shows as two columns; a sentence spans both.
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        if (colon < 0) {
            auto* note = new QLabel(line, ui_->LinesPanel);
            note->setTextFormat(Qt::PlainText);  // names the player's homes
            note->setWordWrap(true);
            note->setProperty("role", "note");
            ui_->ReportGrid->addWidget(note, row++, 0, 1, 2);
            continue;
        }
        // left(colon + 1) keeps the colon on the caption, and mid(colon + 2) drops the space that
        // follows it.
        auto* caption = new QLabel(line.left(colon + 1), ui_->LinesPanel);
        auto* value = new QLabel(line.mid(colon + 2), ui_->LinesPanel);
        caption->setTextFormat(Qt::PlainText);
        value->setTextFormat(Qt::PlainText);  // a home's address among them
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setProperty("role", "value");
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // Values are named after their grid row, so each one can be found by its objectName.
        value->setObjectName(QStringLiteral("ReportValue_%1").arg(row));
        ui_->ReportGrid->addWidget(caption, row, 0);
        ui_->ReportGrid->addWidget(value, row++, 1);
    }

    std::vector<QString> labels;
    for (const HistoryRow& r : game.history) labels.push_back(MonthLabel(r.month, r.year));
    ui_->NetWorthChart->SetData(std::move(labels),
                                {{QStringLiteral("Net worth"), chart::kBar, LineChart::Style::Line,
                                  report.netWorthByMonth}});
}

}  // namespace deedwell::ui
