/*
 * Pages through the rental homes with the HouseSelect scroll bar and rents the one shown. The
 * constructor asks OpenRentWindow for the count and sizes the bar to it. Each move of the bar
 * calls ShowRental, which copies a RentalView into the labels and enables the rent button only
 * when the view allows renting.
 */
#include "ui/windows/RentalsWindow.h"

#include <QPointer>
#include <QSignalBlocker>
#include <algorithm>

#include "property/Renting.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui_RentalsWindow.h"

namespace deedwell::ui {

RentalsWindow::RentalsWindow(WindowRegistry& registry)
    : QWidget(nullptr), registry_(registry), ui_(std::make_unique<Ui::RentalsWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    Game& game = registry_.game();

    const int count = OpenRentWindow(game);
    setWindowTitle(LabelCaption(game.state.GameTitle));
    ui_->CashBar->setText(Q(HomeCashBarText(game)));
    for (const std::string& name : game.records.ListRecords("renthouses")) {
        ui_->File1->addItem(Q(name));
    }
    {
        // The range is set quietly; the first rental is then shown once.
        const QSignalBlocker quiet(ui_->HouseSelect);
        // The bar never gets 0 to -1: with no rentals it is 0 to 0, and three rentals give 0 to 2.
        ui_->HouseSelect->setRange(0, std::max(count - 1, 0));
        ui_->HouseSelect->setValue(0);
    }
    connect(ui_->HouseSelect, &QScrollBar::valueChanged, this, &RentalsWindow::ShowRental);
    connect(ui_->Command1, &QPushButton::clicked, this, &RentalsWindow::RentMeClick);
    // The quiet setValue above emitted nothing, so the first rental is drawn here by hand.
    ShowRental(0);
}

RentalsWindow::~RentalsWindow() = default;

void RentalsWindow::ShowRental(int position) {
    const RentalView view = deedwell::ShowRental(registry_.game(), position);
    ShowPicture(ui_->HousePicture, view.picture);
    ui_->HouseAddress->setText(Q(view.HouseAddress));
    ui_->l1->setText(Q(view.l1));
    ui_->SF->setText(Q(view.SF));
    ui_->Label1->setText(Q(view.Label1));
    ui_->Utils->setText(Q(view.Utils));
    ui_->Label2->setText(Q(view.Label2));
    ui_->Monthly->setText(Q(view.Monthly));
    ui_->Label8->setText(Q(view.Label8));
    ui_->Label5->setText(Q(view.Label5));
    ui_->Label6->setText(Q(view.Label6));
    ui_->Label7->setText(Q(view.Label7));
    ui_->Label10->setText(Q(view.Label10));
    ui_->Command1->setEnabled(view.canRent);
}

void RentalsWindow::RentMeClick() {
    // The rent dialog runs inside this call. If the window is deleted meanwhile, the QPointer
    // turns null and close is skipped.
    QPointer<RentalsWindow> self(this);
    Game& game = registry_.game();
    const bool rented = RentMe(game, ui_->HouseSelect->value()).ShowTo(game.dialogs);
    if (self && rented) close();
}

}  // namespace deedwell::ui
