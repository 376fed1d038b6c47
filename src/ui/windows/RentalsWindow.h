#pragma once
// Window objectName: "RentHouse".
//
// The rent window: pages through the rental homes and rents one as the
// player's place to live.

#include <QWidget>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class RentalsWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class RentalsWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. The old game's player was looking for a home.
    static constexpr GameTies kGameTies{OnReplaced::Close};
    explicit RentalsWindow(WindowRegistry& registry);
    ~RentalsWindow() override;

    // Shows the rental at scroll position `position`.
    void ShowRental(int position);
    // "RENT ME" (Command1), for the rental shown.
    void RentMeClick();

  private:
    WindowRegistry& registry_;
    std::unique_ptr<Ui::RentalsWindow> ui_;
};

}  // namespace deedwell::ui
