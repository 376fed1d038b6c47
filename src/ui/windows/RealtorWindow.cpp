/*
 * Shows the realtor's office: one button goes on to the sale window and closes the office, the
 * other opens the next buyer's offer and shows the count of waiting offers as its text. The count
 * is read at opening, when the game reports an opened offer, and each time the window is activated
 * again.
 */
#include "ui/windows/RealtorWindow.h"

#include <QEvent>

#include "hints/Hints.h"
#include "selling/Offers.h"
#include "ui/shell/HintTimer.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui/windows/OfferWindow.h"
#include "ui/windows/SaleWindow.h"
#include "ui_RealtorWindow.h"

namespace deedwell::ui {

RealtorWindow::RealtorWindow(WindowRegistry& registry)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint),
      registry_(registry),
      ui_(std::make_unique<Ui::RealtorWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    setWindowTitle(Q(HouseSellerCaptions::Caption));

    connect(ui_->Command1, &QPushButton::clicked, this, &RealtorWindow::SellAHouseClick);
    connect(ui_->POffers, &QPushButton::clicked, this, &RealtorWindow::POffersClick);

    StartHintTimer(*this, registry_, &HintHouseSeller);

    CountOffers();
}

RealtorWindow::~RealtorWindow() = default;

void RealtorWindow::GameChanged(Change what) {
    // Only OfferOpened recounts from the game's signal; activation in event covers returns to the
    // office.
    if (what == Change::OfferOpened) CountOffers();
}

void RealtorWindow::CountOffers() {
    ui_->POffers->setText(Q(OffersButtonText(registry_.game())));
}

void RealtorWindow::SellAHouseClick() {
    // The sale window is shown before the office closes, so the player passes straight from one to
    // the other.
    registry_.ShowUnlessShowing<SaleWindow>();
    close();
}

void RealtorWindow::POffersClick() {
    OfferWindow::OpenNextOffer(registry_);
}

bool RealtorWindow::event(QEvent* event) {
    // Coming back to the office shows the count as it is now.
    if (event->type() == QEvent::WindowActivate) CountOffers();
    return QWidget::event(event);
}

}  // namespace deedwell::ui
