#pragma once
// Window objectName: "GoBack".
//
// "Go back to…": the months of the running life, newest first, each with
// its net worth as the month began, and the lines the life left behind when
// it went back before. Picking a month and saying yes plays the life again
// from the start of that month; picking a line takes it up where it was
// left. Either way the main screen is redrawn and every window that showed
// the life as it was is closed. The window is modal: the life must not move
// on beneath the list.

#include <QWidget>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class RewindWindow;
}

class QTreeWidgetItem;

namespace deedwell::ui {

class WindowRegistry;

class RewindWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It lists the old life's months.
    static constexpr GameTies kGameTies{OnReplaced::Close};
    explicit RewindWindow(WindowRegistry& registry);
    ~RewindWindow() override;

    // "Go Back To This Month" or "Continue This Line" (GoBackButton), for
    // the row picked in MonthList, after the player says yes.
    void GoBackClick();

  private:
    void Fill();
    void AddGroup(const QString& title);
    QTreeWidgetItem* AddRow(const QString& month, double netWorth);
    void PickChanged();
    void AfterLoad();

    WindowRegistry& registry_;
    std::unique_ptr<Ui::RewindWindow> ui_;
};

}  // namespace deedwell::ui
