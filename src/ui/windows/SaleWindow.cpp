/*
 * Steps through the owned homes with the HOUSE scroll bar and puts the home shown on the market or
 * takes it off. The bar runs from 1 to the ledger's count. Row turns it into a zero-based ledger
 * row, or -1 when no home is owned and the bar is disabled. HouseHasChanged fills the labels from
 * a SaleView. The two buttons show or hide the for-sale sign only when the rules report success.
 */
#include "ui/windows/SaleWindow.h"

#include <QCloseEvent>
#include <QSignalBlocker>

#include "hints/Hints.h"
#include "selling/SaleListing.h"
#include "ui/shell/HintTimer.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui/windows/MainScreen.h"
#include "ui_SaleWindow.h"

namespace deedwell::ui {

SaleWindow::SaleWindow(WindowRegistry& registry)
    : QWidget(nullptr),
      registry_(registry),
      ui_(std::make_unique<Ui::SaleWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    Game& game = registry_.game();
    setWindowTitle(LabelCaption(game.state.GameTitle));
    ui_->SaleSign->setPixmap(DecorPicture(game.records.Root(), "forsale"));
    // Hidden until the home shown is on the market.
    ui_->SaleSign->hide();

    const int homes = static_cast<int>(game.ledger.Count());
    if (homes > 0) {
        ui_->NoneLabel->hide();
        const QSignalBlocker quiet(ui_->HOUSE);
        // One-based: with 3 homes the bar runs 1 to 3, and Row gives 0 to 2.
        ui_->HOUSE->setRange(1, homes);
        ui_->HOUSE->setValue(1);
    } else {
        // Nothing to show: the figures keep their first texts.
        ui_->NoneLabel->show();
        // Row reads the disabled bar as no home and returns -1.
        ui_->HOUSE->setEnabled(false);
    }
    connect(ui_->HOUSE, &QScrollBar::valueChanged, this, &SaleWindow::HouseHasChanged);
    connect(ui_->Command1, &QPushButton::clicked, this, &SaleWindow::PutUpForSaleClick);
    connect(ui_->Command3, &QPushButton::clicked, this, &SaleWindow::TakeOffMarketClick);

    StartHintTimer(*this, registry_, &HintSellHouse);

    // The quiet setValue emitted nothing, so the first home is drawn here by hand.
    if (homes > 0) HouseHasChanged();
}

SaleWindow::~SaleWindow() = default;

int SaleWindow::Row() const {
    return ui_->HOUSE->isEnabled() ? ui_->HOUSE->value() - 1 : -1;
}

void SaleWindow::HouseHasChanged() {
    const SaleView view = ShowHomeForSale(registry_.game(), Row());
    // Without a home the labels keep what they already show.
    if (!view.hasHome) return;
    ShowPicture(ui_->cHousePicture_0, view.housePicture);
    ui_->SaleSign->setVisible(view.saleSign);
    ui_->Label2_0->setText(Q(view.address));
    ui_->HomeValue->setText(Q(view.HomeValue));
    ui_->mPAyment->setText(Q(view.mPAyment));
    ui_->Label7->setText(Q(view.Label7));
    ui_->Label8->setText(Q(view.Label8));
    ui_->Label5->setText(Q(view.Label5));
    ui_->ConditionBar->setText(Q(view.ConditionBar));
    ui_->CashBar->setText(Q(view.CashBar));
    ui_->List1->clear();
    for (const std::string& unit : view.List1) ui_->List1->addItem(Q(unit));
}

void SaleWindow::PutUpForSaleClick() {
    if (PutHouseUpForSale(registry_.game(), Row())) ui_->SaleSign->show();
}

void SaleWindow::TakeOffMarketClick() {
    if (TakeHouseOffMarket(registry_.game(), Row())) ui_->SaleSign->hide();
}

void SaleWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Focus goes back to the main screen if it is open.
    if (MainScreen* screen = registry_.Find<MainScreen>()) screen->activateWindow();
}

}  // namespace deedwell::ui
