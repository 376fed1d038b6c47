/*
 * Runs the home window: the cash bar and the rent details of where the player lives, a list of
 * owned homes, and buttons to look for a rental or to move into an owned home. The constructor
 * fills the list and the figures once and starts this window's hint timer; after that, only a
 * residence change redraws the figures. Clicking a home in the list shows its picture, and moving
 * in hands the selected row to the move-in window.
 */
#include "ui/windows/HomeWindow.h"

#include "hints/Hints.h"
#include "property/MoveIn.h"
#include "ui/shell/Controls.h"
#include "ui/shell/HintTimer.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui/windows/MoveInWindow.h"
#include "ui/windows/RentalsWindow.h"
#include "ui_HomeWindow.h"

namespace deedwell::ui {

HomeWindow::HomeWindow(WindowRegistry& registry)
    : QWidget(nullptr),
      registry_(registry),
      ui_(std::make_unique<Ui::HomeWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    setWindowTitle(LabelCaption(registry_.game().state.GameTitle));
    // The picture the window shows before the player has ever had a home.
    ui_->HousePic->setPixmap(DecorPicture(registry_.game().records.Root(), "newgame"));

    connect(ui_->ListHomes, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListHomesClick(ui_->ListHomes->row(item)); });
    connect(ui_->Command1, &QPushButton::clicked, this, &HomeWindow::FindHouseForRentClick);
    connect(ui_->Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->Command3, &QPushButton::clicked, this, &HomeWindow::MoveInClick);

    StartHintTimer(*this, registry_, &HintOurHome);

    ListTheHomes();
    RefreshInformation();
}

HomeWindow::~HomeWindow() = default;

void HomeWindow::ListTheHomes() {
    ui_->ListHomes->clear();
    for (const std::string& entry : deedwell::ListTheHomes(registry_.game())) {
        ui_->ListHomes->addItem(Q(entry));
    }
}

// Other changes are ignored here; the list of homes is not rebuilt by this handler.
void HomeWindow::GameChanged(Change what) {
    if (what == Change::Residence) RefreshInformation();
}

void HomeWindow::RefreshInformation() {
    const HomeWindowView view = deedwell::RefreshInformation(registry_.game());
    ui_->CashBar->setText(Q(view.CashBar));
    // Without a home only the cash bar is updated, and the rent lines and picture keep what they
    // showed before, the new-game picture at first.
    if (view.homeless) return;
    QLabel* info[] = {ui_->RentInfo_0, ui_->RentInfo_1, ui_->RentInfo_2, ui_->RentInfo_3,
                      ui_->RentInfo_4};
    // Each entry fills the label with the same index; labels past the last entry keep their
    // earlier text.
    for (std::size_t i = 0; i < view.RentInfo.size(); ++i) info[i]->setText(Q(view.RentInfo[i]));
    ShowPicture(ui_->HousePic, view.picture);
}

void HomeWindow::ListHomesClick(int row) {
    ShowPicture(ui_->HousePic, OwnedHomePicture(registry_.game(), row));
}

void HomeWindow::FindHouseForRentClick() {
    registry_.ShowUnlessShowing<RentalsWindow>();
    // The home window closes once the rental window is up.
    close();
}

void HomeWindow::MoveInClick() {
    MoveInWindow* units = registry_.ShowUnlessShowing<MoveInWindow>();
    // The move-in window may already be open; either way it is loaded with the row selected here.
    units->LoadHouse(SelectedRow(ui_->ListHomes));
}

}  // namespace deedwell::ui
