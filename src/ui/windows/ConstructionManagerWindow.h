#pragma once
// Window objectName: "Improve".
//
// The construction manager: upgrades and major repairs on one owned home.
//
// The window takes its home from CurrentHouseNo once, when it opens, and
// works on that ledger row until it closes; the listing browser rewrites
// CurrentHouseNo as it scrolls, so reading it later would reach another home.
// The portfolio's "MAKE IMPROVEMENT" reopens the window to change homes.

#include <QWidget>
#include <array>
#include <cstddef>
#include <memory>

#include "ui/shell/GameSignals.h"

class QPushButton;

namespace Ui {
class ConstructionManagerWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class ConstructionManagerWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It holds a home by row.
    static constexpr GameTies kGameTies{OnReplaced::Close, {Change::HomesRenumbered}};
    explicit ConstructionManagerWindow(WindowRegistry& registry);
    ~ConstructionManagerWindow() override;

    // The ledger row the window works on.
    std::size_t Row() const { return row_; }

    // Redraws the whole window for its home.
    void HouseHasChanged();

    void RequiredRepairsClick();           // Command1
    void ImprovementsClick();              // Command2
    void UpgradeKitchenClick();            // Command3
    void UpgradeBathroomClick();           // Command6
    void MajorRepairClick(std::size_t k);  // MajorRepairs(k)

  private:
    // Runs one spending and redraws, unless the window went away meanwhile
    // (a message box lets other windows act).
    template <class Spend>
    void Press(Spend spend);

    WindowRegistry& registry_;
    std::unique_ptr<Ui::ConstructionManagerWindow> ui_;
    std::size_t row_;
    std::array<QPushButton*, 7> majorRepairs_{};
};

}  // namespace deedwell::ui
