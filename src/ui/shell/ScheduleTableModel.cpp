/*
 * Shows a list of schedule rows as a flat six-column Qt table. SetRows swaps the whole list inside
 * a model reset, so attached views query every row afresh. data() answers three roles: display
 * text (money in dollars and cents, the month as "name year"), alignment (the month left, every
 * other column right) and, on rows with a forgiven amount, a tool tip. Header captions are looked
 * up by the order of the Column enum.
 */
#include "ui/shell/ScheduleTableModel.h"

#include "common/Numbers.h"
#include "simulation/Calendar.h"
#include "ui/text/Text.h"

namespace deedwell::ui {

// Joins the month's name and the year's number with one space.
QString MonthLabel(double month, double year) {
    return Q(MonthName(month) + " " + NumberText(year));
}

void ScheduleTableModel::SetRows(std::vector<ScheduleRow> rows) {
    // The reset has to open before the vector changes, so that views drop their indexes into the
    // old rows.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ScheduleTableModel::rowCount(const QModelIndex& parent) const {
    // Flat table: a valid parent has no children, and only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ScheduleTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ScheduleTableModel::data(const QModelIndex& index, int role) const {
    // The row check keeps the rows_ lookup in range. A column outside the enum reaches the
    // switch's default and gets an empty value.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ScheduleRow& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::TextAlignmentRole) {
        return index.column() == Month ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Rows with nothing forgiven get no tool tip here; they fall through to the role check below
    // and return empty.
    if (role == Qt::ToolTipRole && row.forgiven > 0) {
        return Q("The bank clears the last " + Format(row.forgiven, "$#,##0.00") +
                 " without charging it: less than a payment is never asked for.");
    }
    if (role != Qt::DisplayRole) return {};
    const auto money = [](double value) { return Q(Format(value, "$#,##0.00")); };
    switch (index.column()) {
        case Number:
            return row.number;
        case Month:
            return MonthLabel(row.month, row.year);
        case Payment:
            return money(row.payment);
        case Interest:
            return money(row.interest);
        case Principal:
            return money(row.principal);
        case Balance:
            return money(row.balance);
        default:
            return {};
    }
}

QVariant ScheduleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The order must match the Column enum: six names for ColumnCount, which is 6.
    static const char* const names[] = {"#",        "Month",     "Payment",
                                        "Interest", "Principal", "Balance"};
    // A section outside 0 to 5 gets an empty header.
    return section >= 0 && section < ColumnCount ? QVariant(Q(names[section])) : QVariant();
}

}  // namespace deedwell::ui
