#pragma once
// Window objectName: "GameScreen".
//
// The main screen: the hub of the game. It shows the player's cash, life,
// home, last month's figures, the alerts, the offers indicator and three
// charts, advances time with "NEXT MONTH", and opens the other windows.
//
// It draws only what the game holds: the rules write the game, then say what
// changed, and the screen redraws that part (GameChanged). Closing it asks
// whether to end the program.

#include <QTimer>
#include <QWidget>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class MainScreen;
}

namespace deedwell {
class SoundSystem;
}

namespace deedwell::ui {

class AlertListModel;
class WindowRegistry;

class MainScreen : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It draws the new life at once.
    static constexpr GameTies kGameTies{OnReplaced::Reload};
    // Closing the main screen ends the game (after its question): Escape never does.
    static constexpr bool kClosesOnEscape = false;

    explicit MainScreen(WindowRegistry& registry);
    ~MainScreen() override;

    // Every display of the main screen, from the game; the goal and plan
    // charts are brought up to date first.
    void RefreshAll();
    // The calendar only.
    void DisplayMonth();
    // The offers indicator only.
    void DrawOffers();
    // The three charts only, as the game holds them.
    void DrawCharts();
    // Redraws what shows the change: the calendar, the figures, the offers
    // indicator or the charts.
    void GameChanged(Change what);
    // The game was replaced: everything, from the new one.
    void Reload();

    // "NEXT MONTH" (Command1). A press that arrives while a month runs is
    // ignored.
    void NextMonthClick();

    // "My Home && Utilities" (Command2).
    void MyHomeClick();

    // A click on the offers indicator while an offer waits (Offers_YES).
    void OffersClick();

    // The financial alerts: a click on the list (Alerts), "PAY" (Command6),
    // "Pay All" (Command9) and "IGNORE" (Command8).
    void AlertsClick(int row);
    void PayClick();
    void PayAllClick();
    void IgnoreClick();

    // "Mute Game Music" (Check1): ticked pauses the music, unticked plays it.
    void Check1Click(bool checked);
    // The music timer (SoundSystem): starts the music 5 seconds after it is
    // due, without holding anything up meanwhile.
    void SoundSystemTick();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Draw();
    void DrawFigures();
    void DrawAlerts();
    void MusicWaitEnded();

    WindowRegistry& registry_;
    std::unique_ptr<Ui::MainScreen> ui_;
    AlertListModel* alerts_;      // the rows of the three alert lists
    bool drawingAlerts_ = false;  // selection changes are the screen's own
    QTimer* soundTimer_ = nullptr;  // only when the game has music
    QTimer* musicWait_ = nullptr;   // the 5 seconds before each start
    std::unique_ptr<SoundSystem> sound_;
};

}  // namespace deedwell::ui
