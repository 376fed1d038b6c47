#pragma once
// A loan schedule as a table: one row per month (LoanSchedule.h), with the
// month, the payment, its interest and principal and the balance left.

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "finance/LoanSchedule.h"

namespace deedwell::ui {

class ScheduleTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { Number, Month, Payment, Interest, Principal, Balance, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<ScheduleRow> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<ScheduleRow> rows_;
};

// "March 2027": a month of the game as the charts and tables name it.
QString MonthLabel(double month, double year);

}  // namespace deedwell::ui
