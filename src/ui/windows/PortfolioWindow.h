#pragma once
// Window objectName: "ViewProperties".
//
// The portfolio: the owned homes one at a time, stepped through with a
// scroll bar, and the way on to the payment and construction windows for the
// home shown.
//
// The scroll range is the number of homes when the window opens. The payment
// and loan schedule windows work on whatever home this window shows, so every
// redraw here redraws them too, and closing this window closes them.

#include <QWidget>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class PortfolioWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class PortfolioWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It holds a home by row.
    static constexpr GameTies kGameTies{OnReplaced::Close, {Change::HomesRenumbered}};
    explicit PortfolioWindow(WindowRegistry& registry);
    ~PortfolioWindow() override;

    // The ledger row of the home shown; -1 when the player owned none at
    // opening.
    int ShownRow() const;

    // Redraws the home at the scroll position; an open payment window
    // follows it.
    void HouseHasChanged();
    // Redraws the home when a home's figures changed.
    void GameChanged(Change what);

    void MakeMortgagePaymentClick();  // Command1
    void MakeImprovementClick();      // Command2
    void LoanScheduleClick();         // the home's loan, month by month

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void LoadHomes();

    WindowRegistry& registry_;
    std::unique_ptr<Ui::PortfolioWindow> ui_;
    bool hasHomes_ = false;
};

}  // namespace deedwell::ui
