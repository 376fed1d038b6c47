#pragma once
// Window objectName: "MakePayment".
//
// The payment window: whole dollars off the loan of the home the portfolio
// shows, on top of the monthly payments. Before the player pays, it tells
// what the amount typed would save (PreviewExtraPayment).
//
// It has no home of its own: every redraw and every press asks the portfolio
// which home it shows, and the portfolio redraws this window whenever it
// moves to another one.

#include <QWidget>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class ExtraPaymentWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class ExtraPaymentWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It holds a home by row.
    static constexpr GameTies kGameTies{OnReplaced::Close, {Change::HomesRenumbered}};
    explicit ExtraPaymentWindow(WindowRegistry& registry);
    ~ExtraPaymentWindow() override;

    // The cash, the note and the whole principal offered, for the home the
    // portfolio shows.
    void ShowHome();

    void MakePaymentClick();  // Command1

  private:
    // What the amount typed would save, under the amount.
    void DrawPreview();
    // The portfolio's home as a ledger row; -1 without one.
    int PortfolioRow() const;

    WindowRegistry& registry_;
    std::unique_ptr<Ui::ExtraPaymentWindow> ui_;
};

}  // namespace deedwell::ui
