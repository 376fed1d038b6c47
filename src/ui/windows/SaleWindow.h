#pragma once
// Window objectName: "SellHouse".
//
// The sale window: steps through the owned homes one at a time by its scroll
// bar and puts the home shown on the market or takes it off.

#include <QWidget>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class SaleWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class SaleWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It steps through the homes by row.
    static constexpr GameTies kGameTies{OnReplaced::Close, {Change::HomesRenumbered}};
    explicit SaleWindow(WindowRegistry& registry);
    ~SaleWindow() override;

    // Shows the home at the scroll bar's position.
    void HouseHasChanged();
    // The ledger row shown, -1 when no home is owned.
    int Row() const;

    void PutUpForSaleClick();   // Command1
    void TakeOffMarketClick();  // Command3

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    WindowRegistry& registry_;
    std::unique_ptr<Ui::SaleWindow> ui_;
};

}  // namespace deedwell::ui
