#include "ui/windows/MarketTableWindow.h"

#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "common/Numbers.h"
#include "finance/MarketRows.h"
#include "ui/shell/MarketTableModel.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui/windows/ListingBrowserWindow.h"
#include "ui_MarketTableWindow.h"

namespace deedwell::ui {

MarketTableWindow::MarketTableWindow(WindowRegistry& registry)
    : QWidget(nullptr),
      registry_(registry),
      ui_(std::make_unique<Ui::MarketTableWindow>()),
      model_(new MarketTableModel(this)),
      filter_(new MarketFilter(this)) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    filter_->setSourceModel(model_);
    ui_->Listings->setModel(filter_);
    ui_->Listings->verticalHeader()->hide();
    // Rows as close as the text allows: more months and listings in view.
    ui_->Listings->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    ui_->Listings->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    ui_->Listings->sortByColumn(MarketTableModel::CashFlow, Qt::DescendingOrder);

    connect(ui_->AffordableOnly, &QCheckBox::toggled, this, [this](bool only) {
        filter_->SetAffordableOnly(only);
        DrawCount();
    });
    connect(ui_->Listings, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { ShowInBrowser(index.row()); });
    connect(ui_->ShowListing, &QPushButton::clicked, this, [this] {
        const QModelIndexList picked = ui_->Listings->selectionModel()->selectedRows();
        if (!picked.isEmpty()) ShowInBrowser(picked.first().row());
    });
    connect(ui_->CloseButton, &QPushButton::clicked, this, &QWidget::close);
    Reload();
    FitColumns();
}

MarketTableWindow::~MarketTableWindow() = default;

void MarketTableWindow::Reload() {
    QString picked;
    const QModelIndexList selected = ui_->Listings->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        picked = Q(model_->RowAt(filter_->mapToSource(selected.first()).row()).listing);

    const Game& game = registry_.game();
    readFor_ = {CashOf(game.state), game.state.CurrentMonth, game.state.CurrentYear,
                game.ledger.Count()};
    ui_->CashBar->setText(Q(Format(CashOf(game.state), "$#,##0")));
    model_->SetRows(MarketRows(game));
    DrawCount();
    for (int row = 0; !picked.isEmpty() && row < filter_->rowCount(); ++row) {
        if (Q(model_->RowAt(filter_->mapToSource(filter_->index(row, 0)).row()).listing) == picked)
            ui_->Listings->selectRow(row);
    }
}

void MarketTableWindow::DrawCount() {
    const int shown = filter_->rowCount();
    ui_->Count->setText(QStringLiteral("%1 of %2 listings").arg(shown).arg(model_->rowCount()));
}

void MarketTableWindow::FitColumns() {
    // Each column as wide as its widest figure or heading line, with room for
    // the sort arrow: the header's own fit saves that room in every column,
    // which would push the deal figures off a 1366-pixel screen.
    QTableView* table = ui_->Listings;
    QHeaderView* header = table->horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics headings(bold);
    const int room = headings.height();  // the padding and the arrow
    int total = 0;
    for (int column = 0; column < MarketTableModel::ColumnCount; ++column) {
        int widest = 0;
        for (int row = 0; row < model_->rowCount(); ++row) {
            const QString text = model_->index(row, column).data().toString();
            widest = std::max(widest, table->fontMetrics().horizontalAdvance(text));
        }
        const QString heading =
            model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        for (const QString& line : heading.split(QLatin1Char('\n')))
            widest = std::max(widest, headings.horizontalAdvance(line));
        // Left-aligned text has no arrow beside it but needs its cell's margins.
        const int width = widest + room + (column == MarketTableModel::Address ? 24 : 0);
        header->resizeSection(column, width);
        total += width;
    }
    tableWidth_ = total + 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
    // The address takes what room is left; the figures keep their width.
    header->setSectionResizeMode(MarketTableModel::Address, QHeaderView::Stretch);
}

QSize MarketTableWindow::sizeHint() const {
    const QSize least = QWidget::sizeHint();
    const QMargins margins = layout()->contentsMargins();
    const int rows = 16 * ui_->Listings->verticalHeader()->defaultSectionSize();
    QSize wanted(std::max(least.width(), tableWidth_ + margins.left() + margins.right()),
                 least.height() + rows);
    if (const QScreen* shown = screen()) wanted = wanted.boundedTo(shown->availableSize() * 0.95);
    return wanted;
}

void MarketTableWindow::ShowInBrowser(int row) {
    if (row < 0 || row >= filter_->rowCount()) return;
    const QModelIndex index = filter_->index(row, 0);
    const int position = filter_->data(index, MarketTableModel::PositionRole).toInt();
    auto* browser = registry_.ShowUnlessShowing<ListingBrowserWindow>();
    browser->ShowPosition(position);
}

void MarketTableWindow::showEvent(QShowEvent* event) {
    if (!fitted_) {
        fitted_ = true;
        // The registry fixes every window at the size Qt first gives it,
        // which is at most two thirds of the screen: the table wants more.
        setFixedSize(sizeHint());
        CentreOnScreen(this);
    }
    QWidget::showEvent(event);
}

bool MarketTableWindow::event(QEvent* event) {
    const GameState& s = registry_.game().state;
    if (event->type() == QEvent::WindowActivate &&
        readFor_ !=
            std::tuple(CashOf(s), s.CurrentMonth, s.CurrentYear, registry_.game().ledger.Count()))
        Reload();
    return QWidget::event(event);
}

}  // namespace deedwell::ui
