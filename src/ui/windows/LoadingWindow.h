#pragma once
// Window objectName: "GameGen".
//
// The loading window: builds the whole market while the player watches a
// progress line, then opens the new-game window once per run.
//
// Its timer's first tick does all the work, with a few short pauses so the
// progress line repaints. Until it hands over, the window cannot be closed:
// the loop must not resume on a window that is gone, half a market is no
// market, and a closed loading window would leave the program running with
// no window at all. It goes when the new-game window comes, or when the
// program ends.

#include <QTimer>
#include <QWidget>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class LoadingWindow;
}

namespace deedwell::ui {

class WindowRegistry;

// True after the listings at which the loading loop pauses: 50, 55, ..., 80
// (every fifth from the one whose fifth has two digits).
bool PausesAfterListing(int i);

class LoadingWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It builds the market before any life is played.
    static constexpr GameTies kGameTies{OnReplaced::Stays};
    // Start-up windows lead on by themselves; Escape does not end the program.
    static constexpr bool kClosesOnEscape = false;

    explicit LoadingWindow(WindowRegistry& registry);
    ~LoadingWindow() override;

    // Timer1: the whole generation, then the hand-over to the new-game window.
    void Timer1Tick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    WindowRegistry& registry_;
    std::unique_ptr<Ui::LoadingWindow> ui_;
    QTimer* timer1_;
    bool started_ = false;
    bool handedOver_ = false;
};

}  // namespace deedwell::ui
