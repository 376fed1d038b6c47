#include "ui/windows/RealtorWindow.h"

#include <QEvent>

#include "hints/Hints.h"
#include "selling/Offers.h"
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
      ui_(std::make_unique<Ui::RealtorWindow>()),
      hintTimer_(new QTimer(this)) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    setWindowTitle(Q(HouseSellerCaptions::Caption));

    connect(ui_->Command1, &QPushButton::clicked, this, &RealtorWindow::SellAHouseClick);
    connect(ui_->POffers, &QPushButton::clicked, this, &RealtorWindow::POffersClick);

    hintTimer_->setObjectName("hintTimer");
    hintTimer_->setSingleShot(true);
    hintTimer_->setInterval(500);
    connect(hintTimer_, &QTimer::timeout, this, &RealtorWindow::HintTimerTick);
    hintTimer_->start();

    CountOffers();
}

RealtorWindow::~RealtorWindow() = default;

void RealtorWindow::CountOffers() {
    ui_->POffers->setText(Q(OffersButtonText(registry_.game())));
}

void RealtorWindow::SellAHouseClick() {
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

void RealtorWindow::HintTimerTick() {
    hintTimer_->stop();
    HintHouseSeller(registry_.game());
}

}  // namespace deedwell::ui
