#pragma once
// Window objectName: "Addons".
//
// The add-on chooser: the standard game and two add-ons shown for interest
// only. Its click band opens the main screen. Closing the chooser before the
// main screen exists ends the program.

#include <QPixmap>
#include <QWidget>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class AddOnsWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class AddOnsWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It sets up a life that is just beginning.
    static constexpr GameTies kGameTies{OnReplaced::Stays};
    // Closing it before a life starts ends the program: Escape never does.
    static constexpr bool kClosesOnEscape = false;

    explicit AddOnsWindow(WindowRegistry& registry);
    ~AddOnsWindow() override;

    // A click on the click area Label7.
    void Label7Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    WindowRegistry& registry_;
    std::unique_ptr<Ui::AddOnsWindow> ui_;
    QPixmap backdrop_;
};

}  // namespace deedwell::ui
