#pragma once
// The market as a table: one row per listing (MarketRows), one column per
// figure. Each cell has its text in the game's display patterns and a sort
// key (the number itself, so $9,000 sorts below $10,000); the filter keeps
// the listings the player can afford now.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVariant>
#include <array>
#include <vector>

#include "finance/MarketRows.h"

namespace deedwell::ui {

class MarketTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column {
        Owned,
        Address,
        Type,
        Units,
        Price,
        Appraisal,
        InstantEquity,
        Neighbourhood,
        Condition,
        Rent,
        CashNeeded,
        Payment,
        CashFlow,
        CapRate,
        CashOnCash,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole;          // the number behind the text
    static constexpr int PositionRole = Qt::UserRole + 1;  // the browser position
    static constexpr int AffordableRole = Qt::UserRole + 2;

    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<MarketRow> rows);
    const MarketRow& RowAt(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    struct Cell {
        QString text;
        QVariant key;
        bool negative = false;
    };
    using Cells = std::array<Cell, ColumnCount>;
    static Cells CellsOf(const MarketRow& row);

    std::vector<MarketRow> rows_;
    std::vector<Cells> cells_;
};

// Sorts by the cells' numbers and, when asked, hides what the player cannot
// afford now (cash below what the banker requires).
class MarketFilter : public QSortFilterProxyModel {
    Q_OBJECT

  public:
    explicit MarketFilter(QObject* parent = nullptr);
    void SetAffordableOnly(bool only);
    bool AffordableOnly() const { return affordableOnly_; }

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

  private:
    bool affordableOnly_ = false;
};

}  // namespace deedwell::ui
