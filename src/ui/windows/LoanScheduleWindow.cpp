/*
 * Draws the loan schedule of the home the portfolio shows. CurrentKey reads that row with its
 * principal, payment and the month, and ShowHome fills the labels, chart and table from
 * ScheduleFor and records the key it drew. On each activation the key is read again, and the
 * schedule is redrawn only if the key differs.
 */
#include "ui/windows/LoanScheduleWindow.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "common/Numbers.h"
#include "finance/LoanSchedule.h"
#include "property/Portfolio.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/ScheduleTableModel.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui/widgets/ChartStyle.h"
#include "ui/windows/PortfolioWindow.h"
#include "ui_LoanScheduleWindow.h"

namespace deedwell::ui {

LoanScheduleWindow::LoanScheduleWindow(WindowRegistry& registry)
    : QWidget(nullptr),
      registry_(registry),
      ui_(std::make_unique<Ui::LoanScheduleWindow>()),
      model_(new ScheduleTableModel(this)) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    setWindowTitle(LabelCaption(registry_.game().state.GameTitle));
    ui_->ScheduleTable->setModel(model_);
    ui_->ScheduleTable->verticalHeader()->hide();
    // Rows as close as the text allows: more months and listings in view.
    ui_->ScheduleTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    ui_->BalanceChart->SetTitle(QStringLiteral("What you owe"));
    ui_->BalanceChart->SetValueFormat("$#,##0");
    connect(ui_->CloseButton, &QPushButton::clicked, this, &QWidget::close);
    ShowHome();
}

LoanScheduleWindow::~LoanScheduleWindow() = default;

LoanScheduleWindow::Key LoanScheduleWindow::CurrentKey() const {
    const PortfolioWindow* portfolio = registry_.Find<PortfolioWindow>();
    const int row = portfolio ? portfolio->ShownRow() : -1;
    const Game& game = registry_.game();
    // No portfolio window, no row shown there, or a row past the ledger's end all give the empty
    // key with row -1.
    if (row < 0 || static_cast<std::size_t>(row) >= game.ledger.Count()) return {-1, 0, 0, 0, 0};
    const OwnedHome& home = game.ledger.Row(static_cast<std::size_t>(row));
    return {row, home.principal, home.payment, game.state.CurrentMonth, game.state.CurrentYear};
}

void LoanScheduleWindow::ShowHome() {
    // The key is kept even when empty, so activation does not redraw again until something
    // changes.
    shownFor_ = CurrentKey();
    const int row = std::get<0>(shownFor_);
    // With no home, the labels, chart and table keep whatever was drawn before.
    if (row < 0) return;
    const Game& game = registry_.game();
    const auto at = static_cast<std::size_t>(row);
    ui_->Address->setText(Q(deedwell::ShowHome(game, at).address));

    const LoanSchedule schedule = ScheduleFor(game, at);
    // An empty payoff month means the balance outlasts the horizon, and 0 means nothing is owed.
    // Month n is row n-1, so a payoff month of 3 takes its date from rows[2].
    if (!schedule.payoffMonth) {
        ui_->PayoffMonth->setText(QStringLiteral("not within %1 years").arg(kScheduleHorizon / 12));
    } else if (*schedule.payoffMonth == 0) {
        ui_->PayoffMonth->setText(QStringLiteral("nothing is owed"));
    } else {
        const ScheduleRow& last =
            schedule.rows.at(static_cast<std::size_t>(*schedule.payoffMonth - 1));
        ui_->PayoffMonth->setText(QStringLiteral("%1 (month %2)")
                                      .arg(MonthLabel(last.month, last.year))
                                      .arg(*schedule.payoffMonth));
    }
    ui_->TotalInterest->setText(Q(Format(schedule.totalInterest, "$#,##0.00")));
    ui_->TotalPaid->setText(Q(Format(schedule.totalPaid, "$#,##0.00")));

    std::vector<QString> labels;
    std::vector<double> balances;
    for (const ScheduleRow& r : schedule.rows) {
        labels.push_back(MonthLabel(r.month, r.year));
        balances.push_back(r.balance);
    }
    ui_->BalanceChart->SetData(std::move(labels), {{QStringLiteral("Balance"), chart::kBar,
                                                    LineChart::Style::Line, std::move(balances)}});
    model_->SetRows(schedule.rows);
    // The table as wide as its columns: every figure whole, no sideways scrolling.
    QTableView* table = ui_->ScheduleTable;
    table->resizeColumnsToContents();
    // Columns' total plus both frame edges plus a scroll bar's width, so the vertical scroll bar
    // never covers a column.
    table->setMinimumWidth(table->horizontalHeader()->length() + 2 * table->frameWidth() +
                           table->verticalScrollBar()->sizeHint().width());
}

QSize LoanScheduleWindow::sizeHint() const {
    // Tall enough for a year of months.
    const QSize least = QWidget::sizeHint();
    // With 26-pixel rows a year takes 312 pixels, so at least 312 + 160 = 472 is asked.
    const int rows = 12 * ui_->ScheduleTable->verticalHeader()->defaultSectionSize();
    return {least.width(), std::max(least.height(), rows + 160)};
}

bool LoanScheduleWindow::event(QEvent* event) {
    // Only activation checks the key: a window left in front while the loan changes keeps the old
    // schedule until it is activated again.
    if (event->type() == QEvent::WindowActivate && CurrentKey() != shownFor_) ShowHome();
    return QWidget::event(event);
}

}  // namespace deedwell::ui
