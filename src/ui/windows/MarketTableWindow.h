#pragma once
// Window objectName: "MarketTable".
//
// Compare listings: every listing on the market in one sortable table, with
// the browser's figures and the deal analysis at the standard terms, for a
// player who would rather compare than page through one listing at a time.
// A double-click shows the listing in the browser, which opens this window.
//
// The table is read again when the window is activated after a month was
// played, a home bought or sold, or the cash changed, so what it shows is
// never stale; otherwise it keeps its place.

#include <QWidget>
#include <memory>
#include <tuple>

#include "ui/shell/GameSignals.h"

namespace Ui {
class MarketTableWindow;
}

namespace deedwell::ui {

class WindowRegistry;
class MarketTableModel;
class MarketFilter;

class MarketTableWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It shows the old game's market.
    static constexpr GameTies kGameTies{OnReplaced::Close};
    explicit MarketTableWindow(WindowRegistry& registry);
    ~MarketTableWindow() override;

    // Reads the market again, keeping the listing picked and the sort.
    void Reload();

    // Shows the listing of table row `row` (as sorted and filtered) in the
    // browser.
    void ShowInBrowser(int row);

    const MarketTableModel& Model() const { return *model_; }
    const MarketFilter& Filter() const { return *filter_; }

    // Wide enough for every column, as far as the screen allows.
    QSize sizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    // Opens as wide as the table wants, which is more than the usual fit allows.
    void showEvent(QShowEvent* event) override;

  private:
    void DrawCount();
    void FitColumns();

    WindowRegistry& registry_;
    std::unique_ptr<Ui::MarketTableWindow> ui_;
    MarketTableModel* model_;
    MarketFilter* filter_;
    bool fitted_ = false;
    int tableWidth_ = 0;  // every column at the width of its contents
    // What the rows were read for: the cash, the month, the homes owned.
    std::tuple<double, double, double, std::size_t> readFor_{};
};

}  // namespace deedwell::ui
