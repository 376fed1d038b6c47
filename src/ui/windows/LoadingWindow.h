#pragma once
// Window objectName: "GameGen".
//
// The loading window: builds the whole market while the player watches a
// progress line, then opens the new-game window once per run.
//
// Its timer drives the work in steps: each tick draws the listings up to
// the next short wait, so the progress line repaints between them, and the
// tick after the last wait hands over. Nothing waits inside a step. Until
// it hands over, the window cannot be closed: half a market is no market,
// and a closed loading window would leave the program running with no
// window at all. It goes when the new-game window comes, or when the
// program ends.

#include <QTimer>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>

#include "ui/shell/GameSignals.h"

namespace Ui {
class LoadingWindow;
}

namespace deedwell::ui {

class WindowRegistry;

// True after the listings at which the loading window waits: 50, 55, ..., 80
// (every fifth from the one whose fifth has two digits).
bool PausesAfterListing(int i);

class LoadingWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It builds the market before any life is played.
    static constexpr GameTies kGameTies{OnReplaced::Stays};
    // Start-up windows lead on by themselves; Escape does not end the program.
    static constexpr bool kClosesOnEscape = false;
    // The first tick comes this long after the window opens, and each wait
    // lasts kWait.
    static constexpr std::chrono::milliseconds kFirstTick{500};
    static constexpr std::chrono::milliseconds kWait{100};

    explicit LoadingWindow(WindowRegistry& registry);
    ~LoadingWindow() override;

    // Timer1: the next step: the listings up to the next wait, then
    // "Launching trainer..", then the hand-over to the new-game window. A
    // tick that comes early does the next step at once.
    void Timer1Tick();

    // Seam: how long each wait lasts. The game keeps kWait; a test may
    // shorten it.
    void SetWait(std::chrono::milliseconds wait) { wait_ = wait; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    enum class Step { Building, Launching, HandedOver };

    void BuildToNextWait();
    void HandOver();
    void ShowProgress(int listing);
    void Wait();

    WindowRegistry& registry_;
    std::unique_ptr<Ui::LoadingWindow> ui_;
    QTimer* timer1_;
    std::chrono::milliseconds wait_ = kWait;
    Step step_ = Step::Building;
    int next_ = 0;  // the next listing to draw
    // The listing the window waits after: its progress line shows once the
    // wait is over.
    std::optional<int> waitedAfter_;
};

}  // namespace deedwell::ui
