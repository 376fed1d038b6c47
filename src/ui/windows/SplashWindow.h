#pragma once
// Window objectName: "Splash".
//
// The splash window: the title card for three seconds, then the loading
// window takes over.

#include <QTimer>
#include <QWidget>
#include <memory>

namespace Ui {
class SplashWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class SplashWindow : public QWidget {
    Q_OBJECT

  public:
    explicit SplashWindow(WindowRegistry& registry);
    ~SplashWindow() override;

    // Timer1: hands over to the loading window and closes the splash.
    void Timer1Tick();

  private:
    WindowRegistry& registry_;
    std::unique_ptr<Ui::SplashWindow> ui_;
    QTimer* timer1_;
};

}  // namespace deedwell::ui
