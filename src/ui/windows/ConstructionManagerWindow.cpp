/*
 * Runs the construction manager for one home, fixed at opening as the ledger row of the game's
 * CurrentHouseNo. HouseHasChanged rebuilds the whole panel from the game's ImproveView for that
 * row. When the row holds no home, it disables every spending button instead. Each button goes
 * through Press, which lets the game spend and show its dialogs, then redraws only if the window
 * still exists.
 */
#include "ui/windows/ConstructionManagerWindow.h"

#include <QPointer>
#include <limits>

#include "common/Numbers.h"
#include "hints/Hints.h"
#include "property/Improvements.h"
#include "ui/shell/HintTimer.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui_ConstructionManagerWindow.h"

namespace deedwell::ui {

namespace {

// The ledger row of the 1-based home number in CurrentHouseNo; a row past any
// ledger when it holds no home number.
std::size_t RowOfHouseNumber(const std::string& houseNo) {
    // Example: "3" gives row 2, while "0" or text that is no number gives the largest size_t.
    const auto number = ParseNumber(houseNo);
    if (!number || *number < 1 || *number != Int(*number)) {
        return std::numeric_limits<std::size_t>::max();
    }
    return static_cast<std::size_t>(*number) - 1;
}

}  // namespace

ConstructionManagerWindow::ConstructionManagerWindow(WindowRegistry& registry)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      registry_(registry),
      ui_(std::make_unique<Ui::ConstructionManagerWindow>()),
      row_(RowOfHouseNumber(registry.game().state.CurrentHouseNo)) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    majorRepairs_ = {ui_->MajorRepairs_0, ui_->MajorRepairs_1, ui_->MajorRepairs_2,
                     ui_->MajorRepairs_3, ui_->MajorRepairs_4, ui_->MajorRepairs_5,
                     ui_->MajorRepairs_6};

    connect(ui_->Command1, &QPushButton::clicked, this, &ConstructionManagerWindow::RequiredRepairsClick);
    connect(ui_->Command2, &QPushButton::clicked, this, &ConstructionManagerWindow::ImprovementsClick);
    connect(ui_->Command3, &QPushButton::clicked, this, &ConstructionManagerWindow::UpgradeKitchenClick);
    connect(ui_->Command6, &QPushButton::clicked, this, &ConstructionManagerWindow::UpgradeBathroomClick);
    for (std::size_t k = 0; k < majorRepairs_.size(); ++k) {
        // k is captured by value, so each button keeps its own repair index.
        connect(majorRepairs_[k], &QPushButton::clicked, this, [this, k] { MajorRepairClick(k); });
    }

    StartHintTimer(*this, registry_, &HintImprove);

    HouseHasChanged();
}

ConstructionManagerWindow::~ConstructionManagerWindow() = default;

void ConstructionManagerWindow::HouseHasChanged() {
    const ImproveView view = ShowImprovements(registry_.game(), row_);
    if (!view.hasHome) {
        // No such home (any more): nothing here can be spent on it.
        for (QPushButton* button : {ui_->Command1, ui_->Command2, ui_->Command3, ui_->Command6}) {
            button->setEnabled(false);
        }
        for (QPushButton* button : majorRepairs_) button->setEnabled(false);
        return;
    }
    ui_->CashBar->setText(Q(view.CashBar));
    ui_->KitchenCost->setText(Q(view.KitchenCost));
    ui_->BathCost->setText(Q(view.BathCost));
    ShowPicture(ui_->cHousePicture_0, view.housePicture);
    ui_->AddressSpot->setText(Q(view.AddressSpot));
    ui_->NVAL->setText(Q(view.NVAL));
    ShowPicture(ui_->SmallKitchen, view.kitchenPicture);
    ShowPicture(ui_->SmallBathroom, view.bathPicture);

    // The enabled state changes only when the view gives one; otherwise the button keeps its last
    // state.
    if (view.Command1Enabled) ui_->Command1->setEnabled(*view.Command1Enabled);
    if (view.Command2Enabled) ui_->Command2->setEnabled(*view.Command2Enabled);
    ui_->Command1->setText(Q(view.Command1));
    ui_->Command2->setText(Q(view.Command2));
    ui_->ConditionBar->setText(Q(view.ConditionBar));

    ui_->HomeValue->setText(Q(view.HomeValue));
    ui_->Label7->setText(Q(view.Label7));
    ui_->mPAyment->setText(Q(view.mPAyment));
    ui_->Label8->setText(Q(view.Label8));

    ui_->List1->clear();
    for (const std::string& unit : view.List1) ui_->List1->addItem(Q(unit));
    ui_->Label5->setText(Q(view.Label5));

    // MajorRepairs and MajorRepairsEnabled are read at the same index for each of the seven
    // buttons.
    for (std::size_t k = 0; k < majorRepairs_.size(); ++k) {
        majorRepairs_[k]->setText(Q(view.MajorRepairs[k]));
        majorRepairs_[k]->setEnabled(view.MajorRepairsEnabled[k]);
    }
}

template <class Spend>
void ConstructionManagerWindow::Press(Spend spend) {
    QPointer<ConstructionManagerWindow> self(this);
    Game& game = registry_.game();
    // The spending is whole before any box opens; the boxes may close this window.
    spend(game, row_).ShowTo(game.dialogs);
    // The panel is redrawn after any outcome, whether the spending went through or not.
    if (self) HouseHasChanged();
}

void ConstructionManagerWindow::RequiredRepairsClick() {
    // Each click wraps its game call in a lambda of the same shape, so Press can supply the fixed
    // row.
    Press([](Game& game, std::size_t row) { return RequiredRepairs(game, row); });
}

void ConstructionManagerWindow::ImprovementsClick() {
    Press([](Game& game, std::size_t row) { return Improvements(game, row); });
}

void ConstructionManagerWindow::UpgradeKitchenClick() {
    Press([](Game& game, std::size_t row) { return UpgradeKitchen(game, row); });
}

void ConstructionManagerWindow::UpgradeBathroomClick() {
    Press([](Game& game, std::size_t row) { return UpgradeBathroom(game, row); });
}

void ConstructionManagerWindow::MajorRepairClick(std::size_t k) {
    Press([k](Game& game, std::size_t row) {
        const auto question = AskMajorRepair(game, row, k);
        // The repair finds its home by listing once the question is answered.
        if (!question || !game.dialogs.AskYesNo(kRepairQuestionTitle, question->text)) {
            // With no question, or a declined one, an empty Outcome is returned; Press still shows
            // it and redraws.
            return Outcome{};
        }
        return MakeMajorRepair(game, *question, k);
    });
}

}  // namespace deedwell::ui
