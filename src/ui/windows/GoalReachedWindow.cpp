#include "ui/windows/GoalReachedWindow.h"

#include "simulation/Goals.h"
#include "ui/shell/Controls.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui/windows/LifeReportWindow.h"
#include "ui_GoalReachedWindow.h"

namespace deedwell::ui {

GoalReachedWindow::GoalReachedWindow(WindowRegistry& registry)
    // Kept above every other window: it arrives in the middle of a month.
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint),
      registry_(registry),
      ui_(std::make_unique<Ui::GoalReachedWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    setWindowTitle(LabelCaption(registry_.game().state.GameTitle));
    ui_->Picture->setPixmap(DecorPicture(registry_.game().records.Root(), "goal_won"));
    ui_->Command1->setText(Q(GoalCaptions::WinContinue));
    ui_->Command2->setText(Q(GoalCaptions::WinExit));
    connect(ui_->Command1, &QPushButton::clicked, this, &QWidget::close);
    // Ends at once: no exit question, nothing saved.
    connect(ui_->Command2, &QPushButton::clicked, this, [this] { registry_.EndProgram(); });
    // Room for the message with both its figures as long as they come, so the
    // window need not grow when it takes the message.
    const QString longest =
        Q(WinningText(registry_.game())) + QStringLiteral(" $999,999,999 $999,999,999");
    ReserveWrappedHeight(ui_->NetStatus, ui_->NetStatus->minimumWidth(), {longest});
    connect(ui_->LifeReportButton, &QPushButton::clicked, this, [this] {
        LifeReportWindow* report = registry_.ShowUnlessShowing<LifeReportWindow>();
        report->Reload();
        report->raise();
        report->activateWindow();
    });
}

GoalReachedWindow::~GoalReachedWindow() = default;

void GoalReachedWindow::SetNetStatus(const std::string& text) {
    ui_->NetStatus->setText(Q(text));
}

}  // namespace deedwell::ui
