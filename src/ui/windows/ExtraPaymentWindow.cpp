/*
 * Runs the extra-payment window against whatever home the portfolio window shows at that moment;
 * it never stores a row of its own. The constructor wires the pay button and Enter in the amount
 * box to MakePaymentClick, wires every edit of the amount to DrawPreview, and fills the window
 * once through ShowHome. Each of these asks PortfolioRow first, and each does nothing (or, for a
 * payment, closes the window) when no portfolio is open. A payment goes through ApplyExtraPayment,
 * its message is shown, and the window closes only once the money was actually paid.
 */
#include "ui/windows/ExtraPaymentWindow.h"

#include <QPointer>

#include "finance/ExtraPayment.h"
#include "finance/LoanSchedule.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui/windows/PortfolioWindow.h"
#include "ui_ExtraPaymentWindow.h"

namespace deedwell::ui {

ExtraPaymentWindow::ExtraPaymentWindow(WindowRegistry& registry)
    : QWidget(nullptr), registry_(registry), ui_(std::make_unique<Ui::ExtraPaymentWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    setWindowTitle(LabelCaption(registry_.game().state.GameTitle));
    connect(ui_->Command1, &QPushButton::clicked, this, &ExtraPaymentWindow::MakePaymentClick);
    connect(ui_->Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->Text1, &QLineEdit::returnPressed, this, &ExtraPaymentWindow::MakePaymentClick);
    connect(ui_->Text1, &QLineEdit::textChanged, this, &ExtraPaymentWindow::DrawPreview);
    ShowHome();
}

ExtraPaymentWindow::~ExtraPaymentWindow() = default;

// The portfolio is looked up afresh on each call, so if it was closed meanwhile the result is -1
// rather than a stale row.
int ExtraPaymentWindow::PortfolioRow() const {
    const PortfolioWindow* portfolio = registry_.Find<PortfolioWindow>();
    return portfolio ? portfolio->ShownRow() : -1;
}

void ExtraPaymentWindow::ShowHome() {
    const int row = PortfolioRow();
    if (row < 0) return;
    const PaymentWindowView view =
        ShowPaymentWindow(registry_.game(), static_cast<std::size_t>(row));
    // When the row has no home, the title, the cash and the fields keep what they showed before.
    if (!view.hasHome) return;
    setWindowTitle(LabelCaption(view.caption));
    ui_->CashBar->setText(Q(view.CashBar));
    ui_->Label2->setText(Q(view.Label2));
    ui_->Text1->setText(Q(view.Text1));
}

void ExtraPaymentWindow::DrawPreview() {
    const int row = PortfolioRow();
    if (row < 0) return;
    const ExtraPaymentPreview preview = PreviewExtraPayment(
        registry_.game(), static_cast<std::size_t>(row), Std(ui_->Text1->text()));
    // An amount that is not valid, an empty box among them, clears the preview instead of leaving
    // the last figure standing.
    ui_->Preview->setText(preview.valid ? Q(preview.text) : QString());
}

void ExtraPaymentWindow::MakePaymentClick() {
    const int row = PortfolioRow();
    if (row < 0) {
        close();
        return;
    }
    // The guard is taken before the message is shown, because showing it runs other windows'
    // events, and one of them may close and delete this window.
    QPointer<ExtraPaymentWindow> self(this);
    Game& game = registry_.game();
    const PaymentOutcome outcome =
        ApplyExtraPayment(game, static_cast<std::size_t>(row), Std(ui_->Text1->text()));
    Tell(game.dialogs, outcome.told);
    if (!self) return;
    if (outcome.Text1) ui_->Text1->setText(Q(*outcome.Text1));
    // A refused amount keeps the window open, with the text possibly rewritten above, so the
    // player can try again.
    if (!outcome.paid) return;
    // After a payment, the portfolio is brought forward before this window closes.
    if (PortfolioWindow* portfolio = registry_.Find<PortfolioWindow>()) portfolio->activateWindow();
    close();
}

}  // namespace deedwell::ui
