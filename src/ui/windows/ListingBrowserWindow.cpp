/*
 * Runs the listing browser: a scroll bar steps through market positions, and each step redraws the
 * whole listing from BrowseTo. ShowHomes fills the list of listing files, sets the scroll range
 * without firing it, and draws position 0; ShowPosition lets other windows jump to a position. The
 * banker button checks TalkWithYourBanker before opening the banker window on the same position,
 * and the compare button opens the market table. Closing the browser brings the main screen
 * forward and closes the banker and the table with it.
 */
#include "ui/windows/ListingBrowserWindow.h"

#include <QCloseEvent>
#include <QSignalBlocker>
#include <string>

#include "finance/Purchase.h"
#include "hints/Hints.h"
#include "ui/shell/Controls.h"
#include "ui/shell/HintTimer.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui/windows/BankerWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/MarketTableWindow.h"
#include "ui_ListingBrowserWindow.h"

namespace deedwell::ui {

ListingBrowserWindow::ListingBrowserWindow(WindowRegistry& registry)
    : QWidget(nullptr),
      registry_(registry),
      ui_(std::make_unique<Ui::ListingBrowserWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    Game& game = registry_.game();
    setWindowTitle(LabelCaption(game.state.GameTitle));
    ui_->SOLDIMAGE->setPixmap(DecorPicture(game.records.Root(), "sold"));

    // Every move of the scroll bar redraws the listing, including a move made through setValue in
    // ShowPosition.
    connect(ui_->HouseSelect, &QScrollBar::valueChanged, this, &ListingBrowserWindow::HouseHasChanged);
    connect(ui_->Command1, &QPushButton::clicked, this, &ListingBrowserWindow::TalkWithYourBankerClick);
    connect(ui_->Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->CompareListings, &QPushButton::clicked, this,
            &ListingBrowserWindow::CompareListingsClick);

    StartHintTimer(*this, registry_, &HintRealEstate);

    ShowHomes();
}

ListingBrowserWindow::~ListingBrowserWindow() = default;

void ListingBrowserWindow::ShowHomes() {
    const Game& game = registry_.game();
    ui_->File1->clear();
    for (const std::string& name : game.records.ListRecords("realestate")) {
        // Each record name is listed with ".var" appended.
        ui_->File1->addItem(Q(name + ".var"));
    }
    {
        // The range is always the whole market, whatever the folder holds;
        // positions without a file say so.
        const QSignalBlocker quiet(ui_->HouseSelect);
        // The blocker keeps setRange and setValue from each firing a redraw, and the explicit
        // HouseHasChanged below then draws once. For example, a MarketSize of 40 gives positions 0
        // to 40, and no MarketSize gives only position 0.
        ui_->HouseSelect->setRange(0, static_cast<int>(game.state.MarketSize.value_or(0)));
        ui_->HouseSelect->setValue(0);
    }
    HouseHasChanged();
}

int ListingBrowserWindow::Position() const { return ui_->HouseSelect->value(); }

// If the position is already shown, the scroll bar emits nothing and the listing is not redrawn;
// the window is raised either way.
void ListingBrowserWindow::ShowPosition(int position) {
    ui_->HouseSelect->setValue(position);
    raise();
    activateWindow();
}

void ListingBrowserWindow::GameChanged(Change what) {
    // After a purchase the current listing is redrawn, so its sold marks and the cash bar catch
    // up.
    if (what == Change::ListingBought) HouseHasChanged();
}

void ListingBrowserWindow::HouseHasChanged() {
    const ListingView view = BrowseTo(registry_.game(), Position());
    ui_->CashBar->setText(Q(view.cash));
    // The SOLD label is always hidden; the two sold images carry the mark instead.
    ui_->SOLD->hide();
    ui_->SOLDIMAGE->setVisible(view.sold);
    ui_->SOLDIMAGE2->setVisible(view.sold);
    ShowPicture(ui_->HousePicture, view.housePicture);
    ShowPicture(ui_->KS, view.kitchenPicture);
    ShowPicture(ui_->BATH, view.bathPicture);

    ui_->HouseAddress->setText(Q(view.address));
    ui_->l1->setText(Q(view.askingPrice));
    ui_->apraise->setText(Q(view.appraisal));
    ui_->RvalueLabel->setText(Q(view.neighbourhood));
    ui_->Label1->setText(Q(view.squareFeet));
    ui_->Beds->setText(Q(view.beds));
    ui_->Baths->setText(Q(view.baths));
    ui_->Label14->setText(Q(view.land));
    ui_->cType->setText(Q(view.type));
    ui_->cUnits->setText(Q(view.units));
    ui_->cRent->setText(Q(view.rent));
    ui_->Label2->setText(Q(view.condition));
    ui_->Info->setText(Q(view.description));
    // An equity of exactly 0 keeps the colour of the listing before.
    if (view.equityTone == EquityTone::Positive) SetTone(ui_->Instant, "positive");
    if (view.equityTone == EquityTone::Negative) SetTone(ui_->Instant, "negative");
    ui_->Instant->setText(Q(view.instantEquity));
    // The banker button follows the view, so the player can press it only where the view allows.
    ui_->Command1->setEnabled(view.canTalkToBanker);
}

void ListingBrowserWindow::TalkWithYourBankerClick() {
    Game& game = registry_.game();
    const int position = Position();
    // When TalkWithYourBanker refuses the listing at this position, the banker window is neither
    // opened nor loaded.
    if (!TalkWithYourBanker(game, ShowListing(game, position))) return;
    registry_.ShowUnlessShowing<BankerWindow>()->LoadHouse(position);
}

void ListingBrowserWindow::CompareListingsClick() {
    auto* table = registry_.ShowUnlessShowing<MarketTableWindow>();
    table->Reload();
    table->raise();
    table->activateWindow();
}

void ListingBrowserWindow::closeEvent(QCloseEvent* event) {
    // The base handler runs first; the main screen is then activated and raised, so focus does not
    // stay on a window that is closing.
    QWidget::closeEvent(event);
    if (MainScreen* screen = registry_.Find<MainScreen>()) {
        screen->activateWindow();
        screen->raise();
    }
    // The banker and the table only ever work beside the browser.
    registry_.Close<BankerWindow>();
    registry_.Close<MarketTableWindow>();
}

}  // namespace deedwell::ui
