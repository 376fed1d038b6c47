#pragma once
// Window objectName: "Mortgage".
//
// The bank window: a home equity loan on any owned home. It lists the homes
// with their equity and refinancing wait, shows the figures of the loan asked
// for as it is typed, and signs the papers. It stays above all other windows.

#include <QWidget>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class BorrowingWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class BorrowingWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It holds the player's homes by row.
    static constexpr GameTies kGameTies{OnReplaced::Close, {Change::HomesRenumbered}};
    explicit BorrowingWindow(WindowRegistry& registry);
    ~BorrowingWindow() override;

    // The figures of the loan in DesiredLoan for the selected home; nothing
    // without a selection.
    void ShowFigures();

    // Selecting a home: its figures, then its largest loan offered in the box.
    void ListHomesClick(int row);
    void SignThePapersClick();  // Command1

  private:
    WindowRegistry& registry_;
    std::unique_ptr<Ui::BorrowingWindow> ui_;
};

}  // namespace deedwell::ui
