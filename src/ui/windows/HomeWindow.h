#pragma once
// Window objectName: "OurHome".
//
// The home window: where the player lives and what it costs, the owned homes
// to move into, and the way to the rental homes.

#include <QWidget>
#include <memory>

namespace Ui {
class HomeWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class HomeWindow : public QWidget {
    Q_OBJECT

  public:
    explicit HomeWindow(WindowRegistry& registry);
    ~HomeWindow() override;

    // The home figures, from the game.
    void RefreshInformation();
    // The list of owned homes, from the ledger.
    void ListTheHomes();

    void ListHomesClick(int row);
    void FindHouseForRentClick();  // Command1
    void MoveInClick();            // Command3

  private:
    WindowRegistry& registry_;
    std::unique_ptr<Ui::HomeWindow> ui_;
};

}  // namespace deedwell::ui
