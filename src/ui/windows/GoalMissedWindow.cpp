/*
 * Builds the losing window, which shows a picture, the two losing captions from the goals on its
 * buttons, and a button for the life report. Continue only closes this window; exit ends the
 * program through the registry.
 */
#include "ui/windows/GoalMissedWindow.h"

#include "simulation/Goals.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui/windows/LifeReportWindow.h"
#include "ui_GoalMissedWindow.h"

namespace deedwell::ui {

GoalMissedWindow::GoalMissedWindow(WindowRegistry& registry)
    // Kept above every other window: it arrives in the middle of a month.
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint),
      registry_(registry),
      ui_(std::make_unique<Ui::GoalMissedWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    setWindowTitle(LabelCaption(registry_.game().state.GameTitle));
    ui_->Picture->setPixmap(DecorPicture(registry_.game().records.Root(), "goal_missed"));
    ui_->Command1->setText(Q(GoalCaptions::LoseContinue));
    ui_->Command2->setText(Q(GoalCaptions::LoseExit));
    connect(ui_->Command1, &QPushButton::clicked, this, &QWidget::close);
    // Ends at once: no exit question, nothing saved.
    connect(ui_->Command2, &QPushButton::clicked, this, [this] { registry_.EndProgram(); });
    // Opens the life report or reuses the one already open, reloads it so that it reflects the
    // game as it stands now, and brings it to the front; the report is also kept on top, so it
    // does not sit behind this window.
    connect(ui_->LifeReportButton, &QPushButton::clicked, this, [this] {
        LifeReportWindow* report = registry_.ShowUnlessShowing<LifeReportWindow>();
        report->Reload();
        report->raise();
        report->activateWindow();
    });
}

GoalMissedWindow::~GoalMissedWindow() = default;

}  // namespace deedwell::ui
