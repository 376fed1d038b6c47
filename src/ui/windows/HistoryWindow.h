#pragma once
// Window objectName: "LifeHistory".
//
// My history: the life month by month, from the rows the game keeps
// (Game::history): net worth, in its own year's money and in the money of
// the life's first year, and debt as lines; each month's cash flow as bars;
// and "Export CSV…" to take the whole table away.
//
// It reads the history again when activated and when the main screen
// redraws after a month.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class HistoryWindow;
}

namespace deedwell::ui {

class WindowRegistry;
class LineChart;

class HistoryWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It reads the new life's history at once.
    static constexpr GameTies kGameTies{OnReplaced::Reload};
    explicit HistoryWindow(WindowRegistry& registry);
    ~HistoryWindow() override;

    // Both charts from the game's history.
    void Reload();

    // "Export CSV…": the history as CSV, to a file the player names.
    void ExportCsvClick();

    const LineChart& WealthChart() const;
    const LineChart& CashFlowChart() const;

    // Asks where to save (parent, title, filter); "" for none. A file dialog
    // unless replaced (tests replace it).
    std::function<QString(QWidget*, const QString&, const QString&)> chooseFile;

  protected:
    bool event(QEvent* event) override;

  private:
    WindowRegistry& registry_;
    std::unique_ptr<Ui::HistoryWindow> ui_;
};

}  // namespace deedwell::ui
