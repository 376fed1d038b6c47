#pragma once
// Window objectName: "NoGoal".
//
// The losing window: the years of the plan have run out. Its picture says
// it all; the player may go on playing or end the program, or read the life
// report for the words of what the life came to.

#include <QWidget>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class GoalMissedWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class GoalMissedWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It tells of the old game's goal.
    static constexpr GameTies kGameTies{OnReplaced::Close};
    explicit GoalMissedWindow(WindowRegistry& registry);
    ~GoalMissedWindow() override;

  private:
    WindowRegistry& registry_;
    std::unique_ptr<Ui::GoalMissedWindow> ui_;
};

}  // namespace deedwell::ui
