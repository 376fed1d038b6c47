#include "ui/windows/LoadingWindow.h"

#include <QCloseEvent>
#include <QPointer>

#include "market/Generator.h"
#include "market/Listings.h"
#include "state/GameState.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/windows/NewGameWindow.h"
#include "ui_LoadingWindow.h"

namespace deedwell::ui {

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
    if (!state.HouseCatCount) InitDefaults(state);

    timer1_->setObjectName("Timer1");
    timer1_->setInterval(500);
    connect(timer1_, &QTimer::timeout, this, &LoadingWindow::Timer1Tick);
    timer1_->start();
}

LoadingWindow::~LoadingWindow() = default;

void LoadingWindow::closeEvent(QCloseEvent* event) {
    if (!handedOver_ && !registry_.Quitting()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void LoadingWindow::Timer1Tick() {
    // One generation per window, however the ticks arrive.
    timer1_->stop();
    if (started_) return;
    started_ = true;

    QPointer<LoadingWindow> self(this);
    WindowRegistry& registry = registry_;
    Game& game = registry.game();
    const int size = static_cast<int>(game.state.MarketSize.value_or(80));
    for (int i = 0; i <= size; ++i) {
        const ListingValues values = BuildVars(game);
        WriteHouseFile(game, values, static_cast<std::int64_t>(i));
        if (PausesAfterListing(i)) {
            registry.Pause(0.1);
            if (!self || registry.Quitting()) return;
        }
        ui_->Status->setText(QStringLiteral("Building virtual real estate %1 ...").arg(i));
    }
    ui_->Status->setText(QStringLiteral("Launching trainer.."));
    registry.Pause(0.1);
    if (!self || registry.Quitting()) return;

    if (game.state.MarketBuilt != "TRUE" && !registry.IsShowing<NewGameWindow>()) {
        registry.ShowUnlessShowing<NewGameWindow>();
    }
    game.state.MarketBuilt = "TRUE";
    handedOver_ = true;
    close();
}

}  // namespace deedwell::ui
