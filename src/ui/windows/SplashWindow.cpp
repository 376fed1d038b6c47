/*
 * Shows the splash picture for three seconds from a single-shot timer. It then opens the music
 * player when there is music, opens the loading window, and closes. The version label waits for
 * the first paint. A close before the timer fires ends the program instead.
 */
#include "ui/windows/SplashWindow.h"

#include <QCloseEvent>

#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/windows/LoadingWindow.h"
#include "ui/windows/MusicPlayerWindow.h"
#include "ui_SplashWindow.h"

namespace deedwell::ui {

SplashWindow::SplashWindow(WindowRegistry& registry)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      registry_(registry),
      ui_(std::make_unique<Ui::SplashWindow>()),
      timer1_(new QTimer(this)) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    ui_->Label1->hide();  // until the picture has painted
    ui_->Picture->setPixmap(DecorPicture(registry_.game().records.Root(), "splash"));

    timer1_->setObjectName("Timer1");
    timer1_->setSingleShot(true);
    timer1_->setInterval(3000);
    connect(timer1_, &QTimer::timeout, this, &SplashWindow::Timer1Tick);
    timer1_->start();
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::Timer1Tick() {
    timer1_->stop();
    // The music player opens only when the registry has music.
    if (registry_.music) registry_.ShowUnlessShowing<MusicPlayerWindow>();
    registry_.ShowUnlessShowing<LoadingWindow>();
    // Set before close(), so closeEvent sees the hand-over and does not end the program.
    handedOver_ = true;
    close();
}

bool SplashWindow::event(QEvent* event) {
    // Only the first paint queues the label; versionShown_ blocks later paints.
    if (event->type() == QEvent::Paint && !versionShown_) {
        versionShown_ = true;
        // Queued, so the picture is on the screen before the text is measured.
        QTimer::singleShot(0, ui_->Label1, &QWidget::show);
    }
    return QWidget::event(event);
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Closed before the hand-over, no other window would ever open.
    if (!handedOver_) registry_.EndProgram();
}

}  // namespace deedwell::ui
