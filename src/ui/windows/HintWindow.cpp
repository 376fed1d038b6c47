#include "ui/windows/HintWindow.h"

#include <QIcon>

#include "hints/Hints.h"
#include "ui/shell/Controls.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui_HintWindow.h"

namespace deedwell::ui {

HintWindow::HintWindow(WindowRegistry& registry)
    // Kept above every other window, so a hint is never lost behind one.
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint),
      registry_(registry),
      ui_(std::make_unique<Ui::HintWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    setWindowTitle(Q(kHintWindowCaption));
    const auto& root = registry_.game().records.Root();
    ui_->Picture->setPixmap(DecorPicture(root, "hint"));
    const QPixmap icon = DecorPicture(root, "hint_icon");
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
    // Room for the longest hint, so the window keeps its size from one to the next.
    QStringList titles;
    QStringList texts;
    for (int step = 1; step <= kChainSteps; ++step) {
        titles << LabelCaption(HintOfStep(step).title);
        texts << LabelCaption(HintOfStep(step).text);
    }
    ReserveWrappedHeight(ui_->HintTitle, ui_->HintMessage->minimumWidth(), titles);
    ReserveWrappedHeight(ui_->HintMessage, ui_->HintMessage->minimumWidth(), texts);
    // A new window each opening, so the box always starts unticked.
    ui_->Check1->setChecked(false);

    connect(ui_->Check1, &QCheckBox::clicked, this, &HintWindow::Check1Click);
    connect(ui_->Command1, &QPushButton::clicked, this, &QWidget::close);
}

HintWindow::~HintWindow() = default;

void HintWindow::SetHint(const std::string& title, const std::string& text) {
    ui_->HintMessage->setText(LabelCaption(text));
    ui_->HintTitle->setText(LabelCaption(title));
}

void HintWindow::Check1Click(bool checked) {
    SetHintsOff(registry_.game(), checked);
}

}  // namespace deedwell::ui
