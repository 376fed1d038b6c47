#pragma once
// Window objectName: "NewGame".
//
// The new-game window: name, age, income level, goal, years and rent demand.
// "START YOUR LIFE" hands the choices to the game and opens the add-on
// chooser. When lives are saved, a panel beside it offers the last ten,
// the one played last first, and "Continue" opens the main screen on the
// chosen one as it was left. Closing the window before either ends the
// program: without a life there is nothing to play.

#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "state/NewGame.h"
#include "ui/shell/GameSignals.h"

namespace Ui {
class NewGameWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class NewGameWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It is the window that starts or continues a life.
    static constexpr GameTies kGameTies{OnReplaced::Stays};
    // Closing it before a life starts ends the program: Escape never does.
    static constexpr bool kClosesOnEscape = false;
    // The longest name the player can type: room for a full name, and a
    // name that fits the windows that show it.
    static constexpr int kNameLength = 40;

    explicit NewGameWindow(WindowRegistry& registry);
    ~NewGameWindow() override;

    // The choices as the controls hold them now.
    NewGameChoices Choices() const;

    // START YOUR LIFE (Command1).
    void StartYourLife();

    // "Continue" (ContinueLife): the life chosen in SavedLives.
    void ContinueLife();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Load();
    void LoadSavedLives();

    WindowRegistry& registry_;
    std::unique_ptr<Ui::NewGameWindow> ui_;
    QPixmap backdrop_;
    bool started_ = false;
    std::vector<std::int64_t> savedLives_;  // the ids, in the list's order
};

}  // namespace deedwell::ui
