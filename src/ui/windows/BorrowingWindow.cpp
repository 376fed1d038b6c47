/*
 * Runs the home equity loan window. The constructor fills the cash, the home list and the enabled
 * states from the game's BorrowingView. Selecting a home shows its figures and then puts the
 * largest loan offered into the box. Each edit of the box, or a click on the first loan type,
 * recomputes the figures for the selected row. Signing passes the row and the typed amount to the
 * game, and the window closes once the papers are accepted.
 */
#include "ui/windows/BorrowingWindow.h"

#include <QPointer>
#include <QSignalBlocker>

#include "finance/Borrowing.h"
#include "hints/Hints.h"
#include "ui/shell/Controls.h"
#include "ui/shell/HintTimer.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui/windows/MainScreen.h"
#include "ui_BorrowingWindow.h"

namespace deedwell::ui {

BorrowingWindow::BorrowingWindow(WindowRegistry& registry)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint),
      registry_(registry),
      ui_(std::make_unique<Ui::BorrowingWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    const BorrowingView view = OpenBorrowing(registry_.game());
    setWindowTitle(LabelCaption(view.caption));
    ui_->CashBar->setText(Q(view.CashBar));

    // A cleared selection gives no row, and nothing happens.
    connect(ui_->ListHomes, &QListWidget::itemSelectionChanged, this, [this] {
        const int row = SelectedRow(ui_->ListHomes);
        if (row >= 0) ListHomesClick(row);
    });
    connect(ui_->DesiredLoan, &QLineEdit::textChanged, this, &BorrowingWindow::ShowFigures);
    connect(ui_->LoanType_0, &QRadioButton::clicked, this, &BorrowingWindow::ShowFigures);
    connect(ui_->Command1, &QPushButton::clicked, this, &BorrowingWindow::SignThePapersClick);

    StartHintTimer(*this, registry_, &HintMortgage);

    for (const std::string& entry : view.ListHomes) ui_->ListHomes->addItem(Q(entry));
    ui_->ListHomes->setEnabled(view.listEnabled);
    ui_->Command1->setEnabled(view.signEnabled);
    // Setting row 0 after the connects fires the selection handler, so the first home's figures
    // show straight away.
    if (ui_->ListHomes->count() > 0) ui_->ListHomes->setCurrentRow(0);
}

BorrowingWindow::~BorrowingWindow() = default;

void BorrowingWindow::ListHomesClick(int row) {
    ShowFigures();
    // The new offer in the box shows its figures through the box's change.
    ui_->DesiredLoan->setText(Q(OfferedLoan(registry_.game(), static_cast<std::size_t>(row))));
}

void BorrowingWindow::ShowFigures() {
    const int row = SelectedRow(ui_->ListHomes);
    if (row < 0) return;
    const LoanFigures figures = deedwell::ShowFigures(
        registry_.game(), static_cast<std::size_t>(row), Std(ui_->DesiredLoan->text()));
    if (!figures.hasHome) return;
    // When the game rewrites the typed amount, the box is set with its signals blocked so
    // ShowFigures does not run again for it.
    if (ui_->DesiredLoan->text() != Q(figures.DesiredLoan)) {
        // An emptied box reads "0"; the figures below are already for it.
        const QSignalBlocker quiet(ui_->DesiredLoan);
        ui_->DesiredLoan->setText(Q(figures.DesiredLoan));
    }
    QLabel* info[] = {ui_->LoanInfo_0, ui_->LoanInfo_1, ui_->LoanInfo_2, ui_->LoanInfo_3};
    QLabel* amount[] = {ui_->LoanAmount_0, ui_->LoanAmount_1, ui_->LoanAmount_2, ui_->LoanAmount_3};
    for (std::size_t i = 0; i < figures.LoanInfo.size(); ++i) {
        info[i]->setText(Q(figures.LoanInfo[i]));
        amount[i]->setText(Q(figures.LoanAmount[i]));
    }
    ShowPicture(ui_->HousePicture, figures.picture);
}

void BorrowingWindow::SignThePapersClick() {
    const int row = SelectedRow(ui_->ListHomes);
    if (row < 0) return;
    // The dialogs may destroy this window; the guarded pointer then becomes null, and no member is
    // touched after that.
    QPointer<BorrowingWindow> self(this);
    Game& game = registry_.game();
    const bool accepted =
        SignThePapers(game, static_cast<std::size_t>(row), Std(ui_->DesiredLoan->text()))
            .ShowTo(game.dialogs);
    if (!self || !accepted) return;
    // The main screen, if one exists, is brought forward before this window closes.
    if (MainScreen* screen = registry_.Find<MainScreen>()) screen->activateWindow();
    ui_->CashBar->setText(Q(OpenBorrowing(registry_.game()).CashBar));
    close();
}

}  // namespace deedwell::ui
