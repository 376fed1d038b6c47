#pragma once
// Window objectName: "Splash".
//
// The splash window: the title card for three seconds, then the loading
// window takes over. Closed before that (the window manager can close it),
// it ends the program, as the new-game window does: the player wants out,
// and nothing has been written yet.
//
// Its first paint shows the picture alone, and the version line follows at
// once: the first text any window measures makes Qt read the system's whole
// font list, which takes longer than everything else before the splash.

#include <QTimer>
#include <QWidget>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class SplashWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class SplashWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It opens the program, before any life.
    static constexpr GameTies kGameTies{OnReplaced::Stays};
    // Start-up windows lead on by themselves; Escape does not end the program.
    static constexpr bool kClosesOnEscape = false;

    explicit SplashWindow(WindowRegistry& registry);
    ~SplashWindow() override;

    // Timer1: hands over to the loading window and closes the splash.
    void Timer1Tick();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    WindowRegistry& registry_;
    std::unique_ptr<Ui::SplashWindow> ui_;
    QTimer* timer1_;
    bool handedOver_ = false;
    bool versionShown_ = false;
};

}  // namespace deedwell::ui
