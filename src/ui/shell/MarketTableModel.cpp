/*
 * Holds the market's rows for a table view, together with the proxy that sorts and filters them.
 * SetRows computes each row's cells once through CellsOf: the text shown, a key that SortRole
 * gives MarketFilter to sort by, and whether the figure is negative. data answers each role from
 * these cached cells or from the row itself. TextOf gives each column's header and tool tip, and
 * MarketFilter can hide rows whose deal is not affordable now.
 */
#include "ui/shell/MarketTableModel.h"

#include <QBrush>
#include <QColor>
#include <limits>

#include "common/Numbers.h"
#include "finance/DealTexts.h"
#include "ui/text/Text.h"

namespace deedwell::ui {

namespace {

struct ColumnText {
    const char* header;
    const char* toolTip;
};

// Empty when kDealFigureTexts has no entry for the figure, which leaves the column without a tool
// tip.
const char* ExplanationOf(DealFigure figure) {
    for (const DealFigureText& text : kDealFigureTexts)
        if (text.figure == figure) return text.explanation;
    return "";
}

ColumnText TextOf(int column) {
    using C = MarketTableModel;
    // A "\n" in a header sets it on two lines; a column outside the enum gets neither header nor
    // tip.
    switch (column) {
        case C::Owned:
            return {"", "A home you own already."};
        case C::Address:
            return {"Address", ""};
        case C::Type:
            return {"Type", ""};
        case C::Units:
            return {"Units", ""};
        case C::Price:
            return {"Price", "The asking price, in this year's money."};
        case C::Appraisal:
            return {"Appraisal", "What the bank says the house is worth."};
        case C::InstantEquity:
            return {"Instant\nequity",
                    "The appraisal less the price: value you own the day you buy."};
        case C::Neighbourhood:
            return {"Neighbor-\nhood value",
                    "The neighborhood value: buyers pay at most 10 % above it."};
        case C::Condition:
            return {"Condition", ""};
        case C::Rent:
            return {"Rent, all\nunits let", ExplanationOf(DealFigure::RentAllLet)};
        case C::CashNeeded:
            return {"Cash\nneeded", ExplanationOf(DealFigure::CashNeeded)};
        case C::Payment:
            return {"Monthly\npayment", ExplanationOf(DealFigure::MonthlyPayment)};
        case C::CashFlow:
            return {"Cash flow\na month", ExplanationOf(DealFigure::CashFlow)};
        case C::CapRate:
            return {"Cap\nrate", ExplanationOf(DealFigure::CapRate)};
        case C::CashOnCash:
            return {"Cash on\ncash", ExplanationOf(DealFigure::CashOnCash)};
    }
    return {"", ""};
}

// The deal figure's text exactly as the banker's analysis writes it.
QString DealText(const std::vector<DealLine>& lines, DealFigure figure) {
    // Empty when the analysis writes no line for the figure.
    for (const DealLine& line : lines)
        if (line.figure == figure) return Q(line.value);
    return {};
}

QString Money(double value) {
    return Q(Format(value, "$#,##0"));
}

}  // namespace

// The text comes from the banker's analysis, so the table reads as the analysis does. The key
// holds the raw number, so "$9,000" sorts below "$10,000", where text sorting would put it above.
MarketTableModel::Cells MarketTableModel::CellsOf(const MarketRow& row) {
    const DealAnalysis& d = row.deal;
    const std::vector<DealLine> lines = DealLines(d);
    Cells c;
    // Owned rows get key 1 and others key 0, so sorting by this column groups the owned homes.
    c[Owned] = {row.owned ? QStringLiteral("Owned") : QString(), row.owned ? 1 : 0};
    c[Address] = {Q(row.address), Q(row.address)};
    c[Type] = {Q(row.type), Q(row.type)};
    c[Units] = {Q(Format(row.units, "#,##0")), row.units};
    c[Price] = {Money(row.price), row.price};
    c[Appraisal] = {Money(row.appraisal), row.appraisal};
    // The third field marks the figure as negative, which data draws in red.
    c[InstantEquity] = {Money(row.instantEquity), row.instantEquity, row.instantEquity < 0};
    c[Neighbourhood] = {Money(row.neighbourhood), row.neighbourhood};
    c[Condition] = {Q(row.conditionText), row.condition};
    c[Rent] = {DealText(lines, DealFigure::RentAllLet), d.rentAllLet};
    c[CashNeeded] = {DealText(lines, DealFigure::CashNeeded), d.cashNeeded};
    c[Payment] = {DealText(lines, DealFigure::MonthlyPayment), d.payment};
    c[CashFlow] = {DealText(lines, DealFigure::CashFlow), d.cashFlow, d.cashFlow < 0};
    c[CapRate] = {DealText(lines, DealFigure::CapRate), d.capRate, d.capRate < 0};
    // A deal that needs no cash returns without limit: it sorts above all.
    const double cashOnCash = d.cashOnCash.value_or(std::numeric_limits<double>::infinity());
    // An infinite return is not below zero, so it is never shown as negative.
    c[CashOnCash] = {DealText(lines, DealFigure::CashOnCash), cashOnCash, cashOnCash < 0};
    return c;
}

void MarketTableModel::SetRows(std::vector<MarketRow> rows) {
    // Both vectors change inside the reset, so a view never reads rows_ and cells_ while they are
    // out of step.
    beginResetModel();
    rows_ = std::move(rows);
    cells_.clear();
    // cells_[i] belongs to rows_[i]; data relies on that.
    for (const MarketRow& row : rows_) cells_.push_back(CellsOf(row));
    endResetModel();
}

int MarketTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MarketTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MarketTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const Cell& cell = cells_[row][static_cast<std::size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
            return cell.text;
        case SortRole:
            return cell.key;
        case PositionRole:
            return rows_[row].position;
        case AffordableRole:
            return rows_[row].deal.affordableNow;
        case Qt::TextAlignmentRole:
            // Address and the owned mark read left-aligned; all figures are right-aligned.
            return index.column() == Address || index.column() == Owned
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::ForegroundRole:
            if (cell.negative) return QBrush(QColor(0xc0, 0x39, 0x2b));
            if (index.column() == Owned) return QBrush(QColor(0xb0, 0x26, 0x26));
            return {};
        case Qt::BackgroundRole:
            // Homes the player owns stand out, as the browser's sold sign does.
            if (rows_[row].owned) return QBrush(QColor(0xf6, 0xe7, 0xe4));
            return {};
        case Qt::ToolTipRole:
            // Every cell of a column shares its header's tool tip.
            return Q(TextOf(index.column()).toolTip);
        default:
            return {};
    }
}

QVariant MarketTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections out of range get nothing, so rows show no numbers.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
    if (role == Qt::DisplayRole) return Q(TextOf(section).header);
    if (role == Qt::ToolTipRole) return Q(TextOf(section).toolTip);
    return {};
}

MarketFilter::MarketFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    // Sorting uses the keys from CellsOf, not the shown text; the case rule affects only text keys
    // such as address and type.
    setSortRole(MarketTableModel::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void MarketFilter::SetAffordableOnly(bool only) {
    affordableOnly_ = only;
    // Runs filterAcceptsRow again over every row.
    invalidateFilter();
}

bool MarketFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (!affordableOnly_) return true;
    // Affordability belongs to the row, so column 0 stands for it; data answers AffordableRole
    // from rows_ for any column.
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return sourceModel()->data(index, MarketTableModel::AffordableRole).toBool();
}

}  // namespace deedwell::ui
