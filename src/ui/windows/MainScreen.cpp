/*
 * Builds the hub screen and redraws it from the game. Draw copies the view computed by
 * ShowMainScreen into the labels, then DrawFigures, DrawAlerts, DrawOffers and DrawCharts fill
 * their parts from game.screen, and GameChanged calls just the part a change names. The button
 * handlers call the game's rules and then redraw the alerts or the screen. Three alert lists share
 * one AlertListModel, and drawingAlerts_ tells the screen's own selection changes apart from the
 * player's. When the registry has music, a repeating timer asks the SoundSystem whether music is
 * due, and a single-shot wait starts it later, so no event loop runs inside a tick.
 */
#include "ui/windows/MainScreen.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QSignalBlocker>

#include "common/Numbers.h"
#include "hints/Hints.h"
#include "music/SoundSystem.h"
#include "simulation/Calendar.h"
#include "simulation/Goals.h"
#include "simulation/Tenants.h"
#include "simulation/Wealth.h"
#include "turn/MonthAdvance.h"
#include "ui/shell/Controls.h"
#include "ui/shell/HintTimer.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/SavedLives.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui/windows/AlertListModel.h"
#include "ui/windows/BorrowingWindow.h"
#include "ui/windows/HistoryWindow.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/ListingBrowserWindow.h"
#include "ui/windows/MusicPlayerWindow.h"
#include "ui/windows/OfferWindow.h"
#include "ui/windows/PortfolioWindow.h"
#include "ui/windows/RealtorWindow.h"
#include "ui/windows/RewindWindow.h"
#include "ui_MainScreen.h"

namespace deedwell::ui {

namespace {
// Asked by closeEvent, with the game's title as caption.
constexpr const char* kExitQuestion = "Are you sure you want to exit?";
}  // namespace

MainScreen::MainScreen(WindowRegistry& registry)
    : QWidget(nullptr),
      registry_(registry),
      ui_(std::make_unique<Ui::MainScreen>()),
      alerts_(new AlertListModel(this)) {
    ui_->setupUi(this);
    ShowTextsPlain(this);

    ui_->YearChart->SetTitle(QStringLiteral("Networth Over The Year"));
    ui_->YearChart->SetValueFormat("$#,##0");
    ui_->GoalChart->SetTitle(QStringLiteral("Goal Progress"));
    ui_->GoalChart->SetColumnLabels({QStringLiteral("Net Worth"), QStringLiteral("Goal")});
    ui_->GoalChart->SetAxisFloor(100);
    ui_->GoalChart->SetValueFormat("#,##0", QStringLiteral("%"));
    ui_->PLANCHART->SetTitle(QStringLiteral("Years Of The Plan"));
    ui_->PLANCHART->SetColumnLabels({QStringLiteral("Played"), QStringLiteral("Plan")});
    ui_->PLANCHART->SetValueFormat("#,##0");

    const auto& root = registry_.game().records.Root();
    // Each offers picture takes its label's text as its tooltip before the pixmap replaces it. A
    // missing picture leaves the text showing.
    for (auto [label, name] :
         {std::pair{ui_->Offers_None, "offers_none"}, std::pair{ui_->Offers_NO, "offers_no"},
          std::pair{ui_->Offers_YES, "offers_yes"}}) {
        const QPixmap picture = DecorPicture(root, name);
        label->setToolTip(label->text());
        if (!picture.isNull()) label->setPixmap(picture);
    }

    connect(ui_->Command1, &QPushButton::clicked, this, &MainScreen::NextMonthClick);
    connect(ui_->Command2, &QPushButton::clicked, this, &MainScreen::MyHomeClick);
    connect(ui_->Command5, &QPushButton::clicked, this,
            [this] { registry_.ShowUnlessShowing<BorrowingWindow>(); });
    connect(ui_->Command3, &QPushButton::clicked, this,
            [this] { registry_.ShowUnlessShowing<PortfolioWindow>(); });
    connect(ui_->Command7, &QPushButton::clicked, this,
            [this] { registry_.ShowUnlessShowing<RealtorWindow>(); });
    connect(ui_->MyHistory, &QPushButton::clicked, this,
            [this] { registry_.ShowUnlessShowing<HistoryWindow>(); });
    connect(ui_->GoBackTo, &QPushButton::clicked, this,
            [this] { registry_.ShowUnlessShowing<RewindWindow>(); });
    // Only the "offer waiting" picture answers a click.
    ui_->Offers_YES->installEventFilter(this);
    // The filter installed just above sends each activation of this picture to OffersClick.
    MakeClickable(ui_->Offers_YES);
    // Ctrl+Q asks the exit question, as closing the window does.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    // close() goes through closeEvent, so the shortcut cannot skip the question.
    connect(quit, &QShortcut::activated, this, &QWidget::close);
    connect(ui_->Command4, &QPushButton::clicked, this,
            [this] { registry_.ShowUnlessShowing<ListingBrowserWindow>(); });
    // The three alert lists show one model; the hidden two its amounts and kinds.
    ui_->Alerts->setModel(alerts_);
    ui_->AlertAmount->setModel(
        new RoleAsDisplay(AlertListModel::kAmountRole, alerts_, ui_->AlertAmount));
    ui_->TaxYears->setModel(
        new RoleAsDisplay(AlertListModel::kTaxYearsRole, alerts_, ui_->TaxYears));
    // The alerts: a click (or a move with the keys) describes the alert.
    connect(ui_->Alerts, &QListView::clicked, this,
            [this](const QModelIndex& index) { AlertsClick(index.row()); });
    // selectionChanged also fires when DrawAlerts syncs the model or sets the current row. The
    // flag keeps those from counting as the player's choice.
    connect(ui_->Alerts->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!drawingAlerts_) AlertsClick(SelectedRow(ui_->Alerts));
    });
    connect(ui_->Command6, &QPushButton::clicked, this, &MainScreen::PayClick);
    connect(ui_->Command9, &QPushButton::clicked, this, &MainScreen::PayAllClick);
    connect(ui_->Command8, &QPushButton::clicked, this, &MainScreen::IgnoreClick);
    connect(ui_->Check1, &QCheckBox::clicked, this, &MainScreen::Check1Click);
    // Without music, soundTimer_ and musicWait_ stay null and sound_ stays empty. MusicWaitEnded
    // can only run from musicWait_, so it needs no check of its own.
    if (registry_.music) {
        sound_ = std::make_unique<SoundSystem>(registry_.game(), registry_.music->player());
        soundTimer_ = new QTimer(this);
        soundTimer_->setObjectName("SoundSystem");
        // The interval comes from the sound system and is read again after each start.
        soundTimer_->setInterval(sound_->IntervalMs());
        connect(soundTimer_, &QTimer::timeout, this, &MainScreen::SoundSystemTick);
        soundTimer_->start();
        musicWait_ = new QTimer(this);
        musicWait_->setObjectName("MusicWait");
        musicWait_->setSingleShot(true);
        musicWait_->setInterval(kMusicWaitMs);
        connect(musicWait_, &QTimer::timeout, this, &MainScreen::MusicWaitEnded);
    }

    StartHintTimer(*this, registry_, &HintWelcome);

    RefreshAll();
}

MainScreen::~MainScreen() = default;

void MainScreen::RefreshAll() {
    // The goal charts write themselves back through DrawCharts; Draw then
    // shows everything else.
    RefreshGoals(registry_.game());
    Draw();
    // An open history window reloads with every full refresh; a closed one is left alone.
    if (HistoryWindow* history = registry_.Find<HistoryWindow>()) history->Reload();
}

void MainScreen::GameChanged(Change what) {
    // Each change redraws only its own part, and Figures redraws everything. A value other than
    // these four redraws nothing.
    if (what == Change::Month) DisplayMonth();
    if (what == Change::Figures) RefreshAll();
    if (what == Change::Offers) DrawOffers();
    if (what == Change::Goals) DrawCharts();
}

void MainScreen::Reload() {
    RefreshAll();
}

void MainScreen::DisplayMonth() {
    ui_->CurrentDateDisplay->setText(Q(deedwell::DisplayMonth(registry_.game())));
}

void MainScreen::Draw() {
    Game& game = registry_.game();
    const MainScreenView view = ShowMainScreen(game);
    ui_->CashBar->setText(Q(view.CashBar));
    ui_->CurrentDateDisplay->setText(Q(view.CurrentDateDisplay));
    ui_->UnitCount->setText(Q(view.UnitCount));
    ui_->RentedUnits->setText(Q(view.RentedUnits));
    ui_->VarLabel_0->setText(Q(view.PlayerName));
    ui_->VarLabel_1->setText(Q(view.PlayerAge));
    ui_->VarLabel_2->setText(Q(view.NetWorth));
    ui_->Label8->setText(Q(view.RentCollected));
    // When homeless, HousePic is left as it was and only the homeless picture is shown.
    if (view.homeless) {
        ui_->HOMELESSPIC->show();
    } else {
        ui_->HOMELESSPIC->hide();
        ShowPicture(ui_->HousePic, view.HomePicture);
    }
    DrawFigures();
    DrawAlerts();
    DrawOffers();
    DrawCharts();
    // Without a store, or once saving failed, there is nothing to go back to.
    const bool saving = registry_.lives && registry_.lives->Saving();
    ui_->GoBackTo->setEnabled(saving);
    ui_->GoBackTo->setToolTip(saving ? QStringLiteral("Play this life again from an earlier month")
                                     : QStringLiteral("Lives are not being saved"));
}

void MainScreen::DrawFigures() {
    const MainScreenData& screen = registry_.game().screen;
    ui_->PRECASH->setText(Q(screen.PRECASH));
    ui_->rPayment->setText(Q(screen.rPayment));
    ui_->mPayments->setText(Q(screen.mPayments));
    ui_->CF->setText(Q(screen.CF));
}

void MainScreen::DrawAlerts() {
    const Game& game = registry_.game();
    // Redrawing the list is not the player choosing an alert.
    const QScopedValueRollback<bool> quiet(drawingAlerts_, true);
    alerts_->Sync(game.alerts);
    QItemSelectionModel* selection = ui_->Alerts->selectionModel();
    const int selected = game.screen.SelectedAlert;
    // A selected alert outside the model's rows, such as -1, or 5 when the list has 5 rows, clears
    // the selection instead of pointing at a row.
    if (selected >= 0 && selected < alerts_->rowCount()) {
        selection->setCurrentIndex(alerts_->index(selected), QItemSelectionModel::ClearAndSelect);
    } else {
        selection->clear();
    }
    ui_->AlertMessage->setText(Q(game.screen.AlertMessage));
}

void MainScreen::DrawOffers() {
    const OffersIndicator offers = registry_.game().screen.Offers;
    // Each picture shows only for its own indicator value.
    ui_->Offers_None->setVisible(offers == OffersIndicator::None);
    ui_->Offers_NO->setVisible(offers == OffersIndicator::NoOffers);
    ui_->Offers_YES->setVisible(offers == OffersIndicator::OfferWaiting);
}

void MainScreen::DrawCharts() {
    const MainScreenData& screen = registry_.game().screen;
    std::vector<BarChart::Bar> years;
    for (const ChartRow& row : screen.YearChart) years.push_back({Q(row.label), row.value});
    ui_->YearChart->SetRows(std::move(years));
    // Columns 1 and 2 of both charts take entries 0 and 1 of the game's arrays.
    for (int column = 1; column <= 2; ++column) {
        const auto index = static_cast<std::size_t>(column - 1);
        ui_->GoalChart->SetColumn(column, screen.GoalChart[index]);
        ui_->PLANCHART->SetColumn(column, screen.PlanChart[index]);
    }
}

void MainScreen::NextMonthClick() {
    // The QPointer turns null if this screen is deleted during NextMonth, so the redraw below
    // never runs on a destroyed window.
    QPointer<MainScreen> self(this);
    // A press while the month's boxes are up is ignored by the month itself.
    if (!NextMonth(registry_.game()) || !self) return;
    // The month's last steps (offers, goals, repair requests) come after its
    // own refresh of this screen.
    if (!registry_.Quitting()) Draw();
}

void MainScreen::MyHomeClick() {
    // ShowUnlessShowing returns the window whether it was just opened or was already up, and both
    // cases are refreshed.
    HomeWindow* home = registry_.ShowUnlessShowing<HomeWindow>();
    home->RefreshInformation();
}

void MainScreen::OffersClick() {
    OfferWindow::OpenNextOffer(registry_);
}

bool MainScreen::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the activation. Other watched objects and events fall through to the
    // base filter.
    if (watched == ui_->Offers_YES && IsActivation(event)) {
        OffersClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainScreen::AlertsClick(int row) {
    // A negative row does nothing.
    if (row < 0) return;
    SelectAlert(registry_.game(), row);
    // Only the message is redrawn; the list and its selection stay as the player left them.
    ui_->AlertMessage->setText(Q(registry_.game().screen.AlertMessage));
}

// The alert rules refresh the whole screen when the cash changed; the list
// and its message are redrawn here in every case, since an ignored last
// request or a stopped "Pay All" changes them without a refresh.
void MainScreen::PayClick() {
    PayAlert(registry_.game(), SelectedRow(ui_->Alerts));
    DrawAlerts();
}

void MainScreen::PayAllClick() {
    PayAllAlerts(registry_.game());
    DrawAlerts();
}

void MainScreen::IgnoreClick() {
    IgnoreAlert(registry_.game(), SelectedRow(ui_->Alerts));
    DrawAlerts();
}

void MainScreen::closeEvent(QCloseEvent* event) {
    Game& game = registry_.game();
    // While quitting, the question is skipped. A No leaves the window open and the program
    // running.
    if (!registry_.Quitting() && !game.dialogs.AskYesNo(game.state.GameTitle, kExitQuestion)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    // EndProgram runs only after the base close, so it follows either a Yes or a quit already
    // under way.
    registry_.EndProgram();
}

}  // namespace deedwell::ui

namespace deedwell::ui {

void MainScreen::Check1Click(bool checked) {
    // Without music the box changes nothing.
    if (!registry_.music) return;
    MuteGameMusic(registry_.music->player(), checked);
    registry_.music->Sync();
}

void MainScreen::SoundSystemTick() {
    // The wait runs beside everything else: no event loop inside this tick,
    // so a month being computed is never interleaved with another action.
    if (sound_ && sound_->Tick()) musicWait_->start();
}

void MainScreen::MusicWaitEnded() {
    // A wait that ends while quitting does nothing.
    if (registry_.Quitting()) return;
    sound_->AfterWait();
    registry_.music->Sync();
    // The interval is re-read after each start, so the following ticks use the sound system's
    // current interval.
    soundTimer_->setInterval(sound_->IntervalMs());
    // The first start makes good the strip's promise to vanish.
    if (MusicPlayerWindow* strip = registry_.Find<MusicPlayerWindow>()) strip->hide();
}

}  // namespace deedwell::ui
