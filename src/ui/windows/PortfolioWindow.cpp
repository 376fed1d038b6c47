/*
 * Pages through the player's owned homes one at a time. The HOUSE scroll bar picks the home, and
 * buttons open the payment, loan schedule and improvement windows for the home shown. LoadHomes
 * sets the scroll bar's range to the number of homes and draws the first. HouseHasChanged draws
 * the home at ShownRow and tells an open payment or schedule window to redraw. The scroll bar
 * counts from 1, rows count from 0, and -1 means no home. Closing this window also closes the
 * payment and schedule windows.
 */
#include "ui/windows/PortfolioWindow.h"

#include <QCloseEvent>
#include <QSignalBlocker>

#include "hints/Hints.h"
#include "property/Portfolio.h"
#include "ui/shell/HintTimer.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui/windows/ConstructionManagerWindow.h"
#include "ui/windows/ExtraPaymentWindow.h"
#include "ui/windows/LoanScheduleWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui_PortfolioWindow.h"

namespace deedwell::ui {

PortfolioWindow::PortfolioWindow(WindowRegistry& registry)
    : QWidget(nullptr),
      registry_(registry),
      ui_(std::make_unique<Ui::PortfolioWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    // Home 0 is asked for here only to get the caption and the cash bar, before the homes are
    // loaded.
    const PortfolioView opening = ShowHome(registry_.game(), 0);
    setWindowTitle(LabelCaption(opening.caption));
    ui_->CashBar->setText(Q(opening.CashBar));

    connect(ui_->HOUSE, &QScrollBar::valueChanged, this, &PortfolioWindow::HouseHasChanged);
    connect(ui_->Command1, &QPushButton::clicked, this, &PortfolioWindow::MakeMortgagePaymentClick);
    connect(ui_->Command2, &QPushButton::clicked, this, &PortfolioWindow::MakeImprovementClick);
    connect(ui_->LoanSchedule, &QPushButton::clicked, this, &PortfolioWindow::LoanScheduleClick);

    StartHintTimer(*this, registry_, &HintViewProperties);

    LoadHomes();
}

PortfolioWindow::~PortfolioWindow() = default;

void PortfolioWindow::LoadHomes() {
    const auto count = static_cast<int>(deedwell::LoadHomes(registry_.game()));
    hasHomes_ = count > 0;
    ui_->NoneLabel->setVisible(!hasHomes_);
    ui_->HOUSE->setEnabled(hasHomes_);
    // With nothing to act on, the buttons look as dead as they are.
    ui_->Command1->setEnabled(hasHomes_);
    ui_->Command2->setEnabled(hasHomes_);
    ui_->LoanSchedule->setEnabled(hasHomes_);
    if (!hasHomes_) return;
    {
        // The range is set quietly; home 1 is then drawn once.
        const QSignalBlocker quiet(ui_->HOUSE);
        ui_->HOUSE->setRange(1, count);
        // The range runs from 1 to count, so ShownRow is value minus one. For example, 3 homes
        // give values 1 to 3 and rows 0 to 2, and this value of 1 shows row 0.
        ui_->HOUSE->setValue(1);
    }
    // The blocked signals did not fire, so the first home is drawn here exactly once.
    HouseHasChanged();
}

int PortfolioWindow::ShownRow() const {
    return hasHomes_ ? ui_->HOUSE->value() - 1 : -1;
}

void PortfolioWindow::GameChanged(Change what) {
    // Only a change to the home figures redraws the page; other changes are ignored here.
    if (what == Change::HomeFigures) HouseHasChanged();
}

void PortfolioWindow::HouseHasChanged() {
    const int row = ShownRow();
    const PortfolioView view =
        ShowHome(registry_.game(), row < 0 ? 0 : static_cast<std::size_t>(row));
    ui_->CashBar->setText(Q(view.CashBar));
    if (row >= 0 && view.hasHome) {
        ShowPicture(ui_->cHousePicture_0, view.picture);
        ui_->Label2_0->setText(Q(view.address));
        ui_->Label12->setText(Q(view.Label12));
        ui_->HomeValue->setText(Q(view.HomeValue));
        ui_->mPAyment->setText(Q(view.mPAyment));
        ui_->Label7->setText(Q(view.Label7));
        ui_->Label8->setText(Q(view.Label8));
        ui_->ConditionBar->setText(Q(view.ConditionBar));
        ui_->List1->clear();
        for (const std::string& unit : view.units) ui_->List1->addItem(Q(unit));
        ui_->Label5->setText(Q(view.Label5));
    }
    // After every redraw, an open payment or schedule window is told to show the home again, so it
    // follows the page shown here.
    if (ExtraPaymentWindow* payment = registry_.Find<ExtraPaymentWindow>()) payment->ShowHome();
    if (LoanScheduleWindow* schedule = registry_.Find<LoanScheduleWindow>()) schedule->ShowHome();
}

void PortfolioWindow::MakeMortgagePaymentClick() {
    if (ShownRow() < 0) return;
    registry_.ShowUnlessShowing<ExtraPaymentWindow>();
}

void PortfolioWindow::LoanScheduleClick() {
    if (ShownRow() < 0) return;
    LoanScheduleWindow* schedule = registry_.ShowUnlessShowing<LoanScheduleWindow>();
    // An already open schedule window is also brought to the front and given focus.
    schedule->raise();
    schedule->activateWindow();
}

void PortfolioWindow::MakeImprovementClick() {
    const int row = ShownRow();
    // The construction manager opens only when MakeImprovement returns true for the row shown.
    if (row < 0 || !MakeImprovement(registry_.game(), static_cast<std::size_t>(row))) return;
    // The construction manager takes its home when it opens, so it opens
    // afresh for the home shown now.
    registry_.Close<ConstructionManagerWindow>();
    registry_.ShowUnlessShowing<ConstructionManagerWindow>();
}

void PortfolioWindow::closeEvent(QCloseEvent* event) {
    // The payment window has no home without this window.
    registry_.Close<ExtraPaymentWindow>();
    registry_.Close<LoanScheduleWindow>();
    // Focus goes back to the main screen, if it is open, as this window closes.
    if (MainScreen* screen = registry_.Find<MainScreen>()) screen->activateWindow();
    QWidget::closeEvent(event);
}

}  // namespace deedwell::ui
