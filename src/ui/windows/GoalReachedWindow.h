#pragma once
// Window objectName: "YESGOAL".
//
// The winning window: the goal is reached. It shows the inflation lesson in
// NetStatus and lets the player go on playing or end the program, or read
// the life report.

#include <QWidget>
#include <memory>
#include <string>

#include "ui/shell/GameSignals.h"

namespace Ui {
class GoalReachedWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class GoalReachedWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It tells of the old game's goal.
    static constexpr GameTies kGameTies{OnReplaced::Close};
    explicit GoalReachedWindow(WindowRegistry& registry);
    ~GoalReachedWindow() override;

    // The winning message, as the goal test wrote it.
    void SetNetStatus(const std::string& text);

  private:
    WindowRegistry& registry_;
    std::unique_ptr<Ui::GoalReachedWindow> ui_;
};

}  // namespace deedwell::ui
