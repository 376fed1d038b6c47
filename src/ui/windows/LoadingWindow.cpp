/*
 * Builds the market in timed steps on a single-shot timer: each tick either draws listings up to
 * the next pause or hands over, and every step re-arms the timer before it returns, so the
 * progress line can repaint in between. step_ moves from Building to Launching to HandedOver. A
 * close is refused until HandedOver unless the program is quitting.
 */
#include "ui/windows/LoadingWindow.h"

#include <QCloseEvent>

#include "market/Generation.h"
#include "state/GameState.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/windows/NewGameWindow.h"
#include "ui_LoadingWindow.h"

namespace deedwell::ui {

// Multiples of 5 from 50 through 495: 50 gives a fifth of 10 and pauses, while 45 gives 9 and 500
// gives 100, so neither of those does.
bool PausesAfterListing(int i) {
    const int fifth = i / 5;
    return i % 5 == 0 && fifth >= 10 && fifth <= 99;
}

LoadingWindow::LoadingWindow(WindowRegistry& registry)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      registry_(registry),
      ui_(std::make_unique<Ui::LoadingWindow>()),
      timer1_(new QTimer(this)) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    ui_->Backdrop->setPixmap(DecorPicture(registry_.game().records.Root(), "loading"));
    setFixedSize(sizeHint());

    GameState& state = registry_.game().state;
    // A zero house-category count means the defaults were never set, so they are set before any
    // listing is drawn.
    if (!state.HouseCatCount) InitDefaults(state);

    timer1_->setObjectName("Timer1");
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, &LoadingWindow::Timer1Tick);
    timer1_->start(kFirstTick);
}

LoadingWindow::~LoadingWindow() = default;

void LoadingWindow::closeEvent(QCloseEvent* event) {
    if (step_ != Step::HandedOver && !registry_.Quitting()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void LoadingWindow::Timer1Tick() {
    // Stopping first means a direct call cancels any pending tick, so the same step is not run
    // twice.
    timer1_->stop();
    if (registry_.Quitting()) return;
    switch (step_) {
        case Step::Building:
            BuildToNextWait();
            break;
        case Step::Launching:
            HandOver();
            break;
        case Step::HandedOver:
            break;
    }
}

void LoadingWindow::BuildToNextWait() {
    Game& game = registry_.game();
    // The progress line of the listing paused after is shown only now, once its wait is over.
    if (waitedAfter_) ShowProgress(*waitedAfter_);
    waitedAfter_.reset();
    const int last = LastListingNumber(game.state);
    while (next_ <= last) {
        const int listing = next_++;
        GenerateListing(game, listing);
        if (PausesAfterListing(listing)) {
            waitedAfter_ = listing;
            Wait();
            return;
        }
        ShowProgress(listing);
    }
    ui_->Status->setText(QStringLiteral("Launching trainer.."));
    step_ = Step::Launching;
    Wait();
}

void LoadingWindow::HandOver() {
    Game& game = registry_.game();
    if (game.state.MarketBuilt != "TRUE" && !registry_.IsShowing<NewGameWindow>()) {
        registry_.ShowUnlessShowing<NewGameWindow>();
    }
    game.state.MarketBuilt = "TRUE";
    step_ = Step::HandedOver;
    // step_ is set before close() because closeEvent refuses every close before HandedOver.
    close();
}

void LoadingWindow::ShowProgress(int listing) {
    ui_->Status->setText(QStringLiteral("Building virtual real estate %1 ...").arg(listing));
}

void LoadingWindow::Wait() {
    timer1_->start(wait_);
}

}  // namespace deedwell::ui
