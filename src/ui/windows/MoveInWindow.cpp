/*
 * Lists the units of one owned home and moves the player into the one picked. LoadHouse fills
 * List1 from LoadUnits and remembers the ledger row in row_. The Command1 click hands that row and
 * the selected unit to LetsMoveIn, shows its messages, and closes the window only when the move
 * went through.
 */
#include "ui/windows/MoveInWindow.h"

#include <QPointer>

#include "property/MoveIn.h"
#include "property/Renting.h"
#include "ui/shell/Controls.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui_MoveInWindow.h"

namespace deedwell::ui {

MoveInWindow::MoveInWindow(WindowRegistry& registry)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint),
      registry_(registry),
      ui_(std::make_unique<Ui::MoveInWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    setWindowTitle(LabelCaption(registry_.game().state.GameTitle));
    ui_->CashBar->setText(Q(HomeCashBarText(registry_.game())));
    connect(ui_->Command1, &QPushButton::clicked, this, &MoveInWindow::LetsMoveInClick);
}

MoveInWindow::~MoveInWindow() = default;

void MoveInWindow::LoadHouse(int row) {
    const UnitList units = LoadUnits(registry_.game(), row);
    row_ = row;
    ui_->List1->clear();
    for (const std::string& state : units.entries) ui_->List1->addItem(Q(state));
    // A negative selected index means there is no unit to preselect, so any selection left from an
    // earlier home is cleared.
    if (units.selected >= 0) {
        ui_->List1->setCurrentRow(units.selected);
    } else {
        ui_->List1->clearSelection();
    }
}

void MoveInWindow::LetsMoveInClick() {
    // If the window is destroyed while the messages are showing, the QPointer turns null and
    // close() is skipped.
    QPointer<MoveInWindow> self(this);
    Game& game = registry_.game();
    const bool moved = LetsMoveIn(game, row_, SelectedRow(ui_->List1)).ShowTo(game.dialogs);
    if (self && moved) close();
}

}  // namespace deedwell::ui
