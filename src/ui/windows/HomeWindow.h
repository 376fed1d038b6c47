#pragma once
// Window objectName: "OurHome".
//
// The home window: where the player lives and what it costs, the owned homes
// to move into, and the way to the rental homes.

#include <QWidget>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class HomeWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class HomeWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It holds the player's homes by row; a purchase adds one it
    // does not show.
    static constexpr GameTies kGameTies{OnReplaced::Close,
                                        {Change::HomeBought, Change::HomesRenumbered}};
    explicit HomeWindow(WindowRegistry& registry);
    ~HomeWindow() override;

    // The home figures, from the game.
    void RefreshInformation();
    // Redraws the home figures when the player moved.
    void GameChanged(Change what);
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
