#pragma once
// Window objectName: "HouseSeller".
//
// The realtor: the way to the sale window, and the count of buyers' offers
// waiting to be opened. It stays above the other windows and keeps out of the
// task bar.

#include <QWidget>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class RealtorWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class RealtorWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It counts the old game's offers.
    static constexpr GameTies kGameTies{OnReplaced::Close};
    explicit RealtorWindow(WindowRegistry& registry);
    ~RealtorWindow() override;

    // The offers button shows how many offers wait.
    void CountOffers();
    // Counts again when an offer was taken up.
    void GameChanged(Change what);

    void SellAHouseClick();  // Command1
    void POffersClick();     // opens the next offer

  protected:
    bool event(QEvent* event) override;

  private:
    WindowRegistry& registry_;
    std::unique_ptr<Ui::RealtorWindow> ui_;
};

}  // namespace deedwell::ui
