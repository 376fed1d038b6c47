/*
 * Keeps a copy of the alerts last reported and serves the alert text, the written amount or the
 * tax-years number by role. On each Sync it compares that copy with the game's list by matching a
 * common head and tail. Views then hear only of the rows between those two runs that changed,
 * vanished or appeared. RoleAsDisplay lets another view show one of these roles as its display
 * text.
 */
#include "ui/windows/AlertListModel.h"

#include <algorithm>
#include <cstddef>

#include "common/Numbers.h"
#include "ui/text/Text.h"

namespace deedwell::ui {

namespace {

// Rows match only when tax years, amount and text all agree, so a grown amount makes the row
// differ.
bool Same(const Alert& a, const Alert& b) {
    return a.taxYears == b.taxYears && a.amount == b.amount && a.text == b.text;
}

std::ptrdiff_t Offset(std::size_t row) {
    return static_cast<std::ptrdiff_t>(row);
}

int Row(std::size_t row) {
    return static_cast<int>(row);
}

}  // namespace

AlertListModel::AlertListModel(QObject* parent) : QAbstractListModel(parent) {}

int AlertListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant AlertListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Alert& alert = shown_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return Q(alert.text);
        case kAmountRole:
            return Q(NumberText(alert.amount));
        case kTaxYearsRole:
            return QString::number(alert.taxYears);
        default:
            return {};
    }
}

void AlertListModel::Sync(const std::vector<Alert>& alerts) {
    const std::size_t before = shown_.size();
    const std::size_t after = alerts.size();
    const std::size_t shorter = std::min(before, after);
    // The rows that stayed at the top and at the bottom; between them the
    // old rows [head, before - tail) became the new rows [head, after - tail).
    std::size_t head = 0;
    while (head < shorter && Same(shown_[head], alerts[head])) ++head;
    // Same length and every row matching: nothing to report.
    if (head == before && head == after) return;
    std::size_t tail = 0;
    // The tail stops at shorter - head so it never overlaps the head. Example: old A B C and new A
    // C give head 1 and tail 1, so the old middle is B and the new middle is empty.
    while (tail < shorter - head && Same(shown_[before - 1 - tail], alerts[after - 1 - tail]))
        ++tail;
    const std::size_t oldMiddle = before - tail - head;
    const std::size_t newMiddle = after - tail - head;

    // Rows present on both sides change in place (the yearly growth of the
    // amounts); the rest are removed or inserted after them.
    const std::size_t changed = std::min(oldMiddle, newMiddle);
    if (changed > 0) {
        std::copy_n(alerts.begin() + Offset(head), changed, shown_.begin() + Offset(head));
        // Only the rows overwritten in place are reported as changed.
        emit dataChanged(index(Row(head)), index(Row(head + changed - 1)));
    }
    const std::size_t from = head + changed;
    if (oldMiddle > newMiddle) {
        // In the A B C to A C example, changed is 0 and from is 1, so only row 1 (B) is removed.
        beginRemoveRows({}, Row(from), Row(head + oldMiddle - 1));
        shown_.erase(shown_.begin() + Offset(from), shown_.begin() + Offset(head + oldMiddle));
        endRemoveRows();
    } else if (newMiddle > oldMiddle) {
        beginInsertRows({}, Row(from), Row(head + newMiddle - 1));
        shown_.insert(shown_.begin() + Offset(from), alerts.begin() + Offset(from),
                      alerts.begin() + Offset(head + newMiddle));
        endInsertRows();
    }
}

RoleAsDisplay::RoleAsDisplay(int role, QAbstractItemModel* source, QObject* parent)
    : QIdentityProxyModel(parent), role_(role) {
    setSourceModel(source);
}

QVariant RoleAsDisplay::data(const QModelIndex& index, int role) const {
    // Only the display role is swapped for role_; every other role passes through unchanged.
    return QIdentityProxyModel::data(index, role == Qt::DisplayRole ? role_ : role);
}

}  // namespace deedwell::ui
