#include "ui/windows/MusicPlayerWindow.h"

#include <QFileDialog>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolTip>

#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui_MusicPlayerWindow.h"

namespace deedwell::ui {

namespace {

Qt::CheckState CheckStateOf(LoopBox box) {
    switch (box) {
        case LoopBox::Checked:
            return Qt::Checked;
        case LoopBox::Unchecked:
            return Qt::Unchecked;
        case LoopBox::Grey:
            break;
    }
    return Qt::PartiallyChecked;
}

}  // namespace

MusicPlayerWindow::MusicPlayerWindow(WindowRegistry& registry)
    // A borderless strip without a task-bar entry.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      chooseFile([](QWidget* parent, const QString& title, const QString& filter) {
          return QFileDialog::getOpenFileName(parent, title, QString(), filter);
      }),
      music_(*registry.music),
      ui_(std::make_unique<Ui::MusicPlayerWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    const auto& root = registry.game().records.Root();
    const QPixmap note = DecorPicture(root, "music_note");
    const QPixmap speaker = DecorPicture(root, "music_speaker");
    ui_->ImgIco_0->setPixmap(note);
    ui_->ImgIco_1->setPixmap(speaker);
    icons_[0] = QIcon(note);
    icons_[1] = QIcon(speaker);
    setWindowIcon(icons_[0]);
    setWindowTitle(Q(kPlayerCaption));
    Connect();
    Redraw();
}

MusicPlayerWindow::~MusicPlayerWindow() = default;

void MusicPlayerWindow::Connect() {
    connect(&music_, &GameMusic::Changed, this, &MusicPlayerWindow::Redraw);
    // Only the player's own typing; the field follows the player otherwise.
    connect(ui_->txtFile, &QLineEdit::textEdited, &music_, &GameMusic::SetFileText);
    connect(ui_->cmdBrowse, &QPushButton::clicked, this, &MusicPlayerWindow::BrowseClick);
    connect(ui_->cmdPlay, &QPushButton::clicked, &music_, &GameMusic::Play);
    connect(ui_->cmdPause, &QPushButton::clicked, &music_, &GameMusic::PausePlay);
    connect(ui_->cmdStop, &QPushButton::clicked, &music_, &GameMusic::StopPlay);
    connect(ui_->cmdFF, &QPushButton::clicked, &music_, &GameMusic::Forward);
    connect(ui_->cmdRew, &QPushButton::clicked, &music_, &GameMusic::Rewind);
    connect(ui_->chkLoop, &QCheckBox::clicked, this, [this] {
        music_.SetLoop(ui_->chkLoop->checkState() == Qt::Checked ? LoopBox::Checked
                                                                 : LoopBox::Unchecked);
    });
    connect(ui_->VolSlider, &QSlider::valueChanged, this, [this](int value) {
        music_.SliderChanged(value);
        ShowSliderText();
    });
    connect(ui_->VolSlider, &QSlider::sliderPressed, this, [this] {
        music_.SliderClicked(ui_->VolSlider->value());
        ShowSliderText();
    });
    // Every event moves the focus where the player says.
    connect(&music_, &GameMusic::Changed, this, &MusicPlayerWindow::TakeFocus);
}

void MusicPlayerWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QScreen* screen = this->screen()) {
        const QRect frame = StripFrame(screen->availableGeometry(), frameGeometry().size());
        move(frame.topLeft());
    }
}

QRect StripFrame(const QRect& area, const QSize& frame) {
    // In the bottom right-hand corner, a little in from the edges: the
    // windows open in the middle of the screen, so none reaches the corner
    // unless it is both nearly as wide and nearly as tall as the screen.
    constexpr int kMargin = 8;
    QRect placed(QPoint(0, 0), frame);
    placed.moveBottomRight(area.bottomRight() - QPoint(kMargin, kMargin));
    // A strip wider than the screen still starts inside it.
    if (placed.left() < area.left()) placed.moveLeft(area.left());
    if (placed.top() < area.top()) placed.moveTop(area.top());
    return placed;
}

void MusicPlayerWindow::ShowControls(bool shown) {
    ui_->PlayerPanel->setVisible(shown);
    // The window's own size change: folded or not, it is fixed at its new size.
    setFixedSize(sizeHint());
}

void MusicPlayerWindow::Redraw() {
    const PlayerView& view = music_.View();
    if (ui_->txtFile->text() != Q(view.txtFile)) ui_->txtFile->setText(Q(view.txtFile));
    ui_->txtFile->setEnabled(view.fileEnabled);
    ui_->cmdBrowse->setEnabled(view.fileEnabled);
    for (QPushButton* button :
         {ui_->cmdPlay, ui_->cmdPause, ui_->cmdStop, ui_->cmdRew, ui_->cmdFF}) {
        button->setEnabled(view.buttonsEnabled);
    }
    // Grey only as the player sets it; a click then ticks or unticks it.
    ui_->chkLoop->setCheckState(CheckStateOf(view.chkLoop));
    ui_->chkLoop->setTristate(view.chkLoop == LoopBox::Grey);
    {
        const QSignalBlocker quiet(ui_->VolSlider);
        ui_->VolSlider->setValue(view.VolSlider);
    }
    ui_->VolSlider->setToolTip(Q(view.sliderText));
    ui_->lblTimer->setText(Q(view.lblTimer));
    ui_->lblStatus->setText(Q(view.lblStatus));
    ui_->picProgBack->setVisible(view.progressVisible);
    ui_->picProg->setValue(static_cast<int>(view.progress * ui_->picProg->maximum()));
    ui_->txtInfo->setText(Q(view.txtInfo));
    setWindowIcon(icons_[view.icon == 1 ? 1 : 0]);
    setWindowTitle(LabelCaption(view.caption.empty() ? kPlayerCaption : view.caption));
}

void MusicPlayerWindow::BrowseClick() {
    const QString chosen =
        chooseFile ? chooseFile(this, Q(kBrowseTitle), Q(kBrowseFilter)) : QString();
    music_.Browse(chosen);
}

void MusicPlayerWindow::TakeFocus() {
    const std::string name = music_.player().TakeFocus();
    if (name.empty()) return;
    if (auto* control = findChild<QWidget*>(Q(name))) control->setFocus();
}

void MusicPlayerWindow::ShowSliderText() {
    const QString text = Q(music_.View().sliderText);
    QSlider* slider = ui_->VolSlider;
    QToolTip::showText(slider->mapToGlobal(QPoint(slider->width(), slider->height() / 2)), text,
                       slider);
}

}  // namespace deedwell::ui
