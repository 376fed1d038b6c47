#pragma once
// Window objectName: "LoanScheduleView".
//
// The loan schedule: the mortgage of the home the portfolio shows, month by
// month as the bank will service it (ScheduleFor), with the month it ends,
// the interest it costs and a chart of what is owed.
//
// Like the payment window it has no home of its own: it asks the portfolio,
// which redraws it whenever it moves to another home. Activated after the
// loan or the month changed (an extra payment, an equity loan, a month
// played), it reads the loan again.

#include <QWidget>
#include <memory>
#include <tuple>

#include "ui/shell/GameSignals.h"

namespace Ui {
class LoanScheduleWindow;
}

namespace deedwell::ui {

class WindowRegistry;
class ScheduleTableModel;

class LoanScheduleWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It shows a loan of the old game.
    static constexpr GameTies kGameTies{OnReplaced::Close};
    explicit LoanScheduleWindow(WindowRegistry& registry);
    ~LoanScheduleWindow() override;

    // The schedule of the home the portfolio shows.
    void ShowHome();

    const ScheduleTableModel& Model() const { return *model_; }

    QSize sizeHint() const override;

  protected:
    bool event(QEvent* event) override;

  private:
    // What the schedule depends on: the home, its loan and the month.
    using Key = std::tuple<int, double, double, double, double>;
    Key CurrentKey() const;

    WindowRegistry& registry_;
    std::unique_ptr<Ui::LoanScheduleWindow> ui_;
    ScheduleTableModel* model_;
    Key shownFor_{-1, 0, 0, 0, 0};
};

}  // namespace deedwell::ui
