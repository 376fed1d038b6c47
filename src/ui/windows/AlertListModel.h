#pragma once
// The main screen's financial alerts as a list model, one row per alert.
//
// The model keeps a copy of the alerts it last reported. Sync compares that
// copy with the game's alerts and tells the views only what changed: rows
// added at the end, a run of rows paid or ignored, amounts grown in the new
// year. With thousands of alerts a redraw then costs one pass over the list
// and no relayout of the rows that stayed.
//
// The display text is the alert's text; the hidden lists of amounts and
// kinds show the same rows through RoleAsDisplay.

#include <QAbstractListModel>
#include <QIdentityProxyModel>
#include <vector>

#include "state/Game.h"

namespace deedwell::ui {

class AlertListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    // The amount due as text, and the kind ("-1" for a repair request).
    static constexpr int kAmountRole = Qt::UserRole + 1;
    static constexpr int kTaxYearsRole = Qt::UserRole + 2;

    explicit AlertListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Brings the rows up to `alerts`, reporting inserted, removed and changed
    // rows to the views.
    void Sync(const std::vector<Alert>& alerts);

  private:
    std::vector<Alert> shown_;
};

// Shows another role of a model as its display text.
class RoleAsDisplay : public QIdentityProxyModel {
    Q_OBJECT

  public:
    RoleAsDisplay(int role, QAbstractItemModel* source, QObject* parent);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    int role_;
};

}  // namespace deedwell::ui
