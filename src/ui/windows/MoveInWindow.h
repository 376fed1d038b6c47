#pragma once
// Window objectName: "ChooseUnit".
//
// The unit window: the units of one owned home, to move into one of them.
// It stays above the other windows, and it keeps the home it was loaded with
// until it closes, whatever other windows do meanwhile.

#include <QWidget>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class MoveInWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class MoveInWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It holds a home by row.
    static constexpr GameTies kGameTies{OnReplaced::Close, {Change::HomesRenumbered}};
    explicit MoveInWindow(WindowRegistry& registry);
    ~MoveInWindow() override;

    // Lists the units of ledger row `row` (-1: no home, an empty list).
    void LoadHouse(int row);
    int Row() const { return row_; }

    // "Lets Move In!" (Command1).
    void LetsMoveInClick();

  private:
    WindowRegistry& registry_;
    std::unique_ptr<Ui::MoveInWindow> ui_;
    int row_ = -1;
};

}  // namespace deedwell::ui
