/*
 * Builds the add-on chooser from its form and paints the form's background picture under it. The
 * window takes the picture's size, or at least 640 by 480 when the picture is missing. Activating
 * Label7 opens the main screen, and closing ends the program unless a main screen is showing.
 */
#include "ui/windows/AddOnsWindow.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/shell/Controls.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/windows/MainScreen.h"
#include "ui_AddOnsWindow.h"

namespace deedwell::ui {

AddOnsWindow::AddOnsWindow(WindowRegistry& registry)
    : QWidget(nullptr), registry_(registry), ui_(std::make_unique<Ui::AddOnsWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    // The background picture holds the three panels and the click band that
    // the form's layout lines up with, at the picture's own size.
    backdrop_ = DecorPicture(registry_.game().records.Root(), "addons");
    setFixedSize(backdrop_.isNull() ? sizeHint().expandedTo(QSize(640, 480)) : backdrop_.size());
    ui_->Label7->installEventFilter(this);
    MakeClickable(ui_->Label7);
    ui_->Label7->setFocus();
}

AddOnsWindow::~AddOnsWindow() = default;

bool AddOnsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Activations of Label7 are consumed here, so the label never handles them itself; every other
    // event goes on to the base filter.
    if (watched == ui_->Label7 && IsActivation(event)) {
        Label7Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AddOnsWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PaintCovering(painter, rect(), backdrop_);
}

void AddOnsWindow::Label7Click() {
    // The main screen is shown before close(), so the check in closeEvent finds it showing and the
    // program goes on.
    registry_.ShowUnlessShowing<MainScreen>();
    close();
}

void AddOnsWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (!registry_.IsShowing<MainScreen>()) registry_.EndProgram();
}

}  // namespace deedwell::ui
