#pragma once
// Window objectName: "RealEstate".
//
// The listing browser: pages through the market one listing at a time, with
// the figures grown to the current year, and hands the listing shown to the
// banker. Listings the player owns carry the sold sign.

#include <QWidget>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class ListingBrowserWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class ListingBrowserWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It shows the old game's market.
    static constexpr GameTies kGameTies{OnReplaced::Close};
    explicit ListingBrowserWindow(WindowRegistry& registry);
    ~ListingBrowserWindow() override;

    // Fills the window for the scroll bar's position (and makes it the
    // game's current listing).
    void HouseHasChanged();
    // Redraws the listing when one was bought.
    void GameChanged(Change what);
    int Position() const;
    // Moves to browser position `position` and brings the window forward.
    void ShowPosition(int position);

    // "Talk With Your Banker" (Command1).
    void TalkWithYourBankerClick();
    // "Compare Listings": the market as one table.
    void CompareListingsClick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void ShowHomes();

    WindowRegistry& registry_;
    std::unique_ptr<Ui::ListingBrowserWindow> ui_;
};

}  // namespace deedwell::ui
