/*
 * Shows one buyer's offer for an owned home, to accept or decline it. The static OpenNextOffer
 * takes the next offer from the game and passes it to ShowOffer, which stores it in offer_ and
 * draws it. AcceptClick hands a copy of the offer to AcceptOffer, while DeclineClick only closes
 * the window. Any close brings an open realtor window forward.
 */
#include "ui/windows/OfferWindow.h"

#include <QCloseEvent>
#include <QPointer>

#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui/windows/RealtorWindow.h"
#include "ui_OfferWindow.h"

namespace deedwell::ui {

OfferWindow::OfferWindow(WindowRegistry& registry)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint),
      registry_(registry),
      ui_(std::make_unique<Ui::OfferWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    const Game& game = registry_.game();
    setWindowTitle(LabelCaption(game.state.GameTitle));
    // NoneLabel shows while the ledger is empty, until an offer is drawn and hides it.
    ui_->NoneLabel->setVisible(game.ledger.Empty());
    connect(ui_->Command1, &QPushButton::clicked, this, &OfferWindow::AcceptClick);
    connect(ui_->Command2, &QPushButton::clicked, this, &OfferWindow::DeclineClick);
}

OfferWindow::~OfferWindow() = default;

void OfferWindow::OpenNextOffer(WindowRegistry& registry) {
    std::optional<OfferView> offer = deedwell::OpenNextOffer(registry.game());
    if (!offer) return;
    registry.ShowUnlessShowing<OfferWindow>()->ShowOffer(*offer);
}

void OfferWindow::ShowOffer(const OfferView& offer) {
    offer_ = offer;
    HouseHasChanged();
}

void OfferWindow::HouseHasChanged() {
    // Nothing is drawn without an offer, or when ShowOfferHome returns false. The fields then keep
    // whatever they showed before.
    if (!offer_ || !ShowOfferHome(registry_.game(), *offer_)) return;
    const OfferView& view = *offer_;
    ui_->NoneLabel->hide();
    ShowPicture(ui_->cHousePicture_0, view.housePicture);
    ui_->Label2_0->setText(Q(view.address));
    ui_->Label7->setText(Q(view.Label7));
    ui_->Label3->setText(Q(view.Label3));
    ui_->HomeValue->setText(Q(view.HomeValue));
    ui_->OfferLabel->setText(Q(view.OfferLabel));
    ui_->PotentialCash->setText(Q(view.PotentialCash));
    ui_->CashBar->setText(Q(view.CashBar));
}

void OfferWindow::AcceptClick() {
    if (!offer_) return;
    // The sale closes the other row windows and is saved; then its message
    // shows, and this window closes itself afterwards, whatever the outcome.
    const OfferView offer = *offer_;
    // offer_ is emptied before the sale runs, so a second click while its messages are showing
    // finds no offer and returns at once.
    offer_.reset();
    QPointer<OfferWindow> self(this);
    Game& game = registry_.game();
    AcceptOffer(game, offer).ShowTo(game.dialogs);
    if (self) close();
}

void OfferWindow::DeclineClick() {
    close();
}

void OfferWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (RealtorWindow* realtor = registry_.Find<RealtorWindow>()) realtor->activateWindow();
}

}  // namespace deedwell::ui
