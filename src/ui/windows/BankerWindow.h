#pragma once
// Window objectName: "BANKER".
//
// The banker: the purchase agreement for one listing, with three rate options
// and four loan terms, and "DEAL" to buy the home.
//
// Beside the agreement, the deal analysis: what the deal picked would earn
// and cost each month, each figure explained in its tool tip and on the
// panel's second page, with the notes where the bank's ways surprise.
//
// The banker stays on the listing the browser gave it, however the browser
// moves on meanwhile; the figures, the checks and the purchase all refer to
// the house its panel shows.

#include <QButtonGroup>
#include <QLabel>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "finance/Purchase.h"
#include "ui/shell/GameSignals.h"

namespace Ui {
class BankerWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class BankerWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. Its deal is of the old game, and done
    // once the purchase is closed.
    static constexpr GameTies kGameTies{OnReplaced::Close, {Change::HomeBought}};
    explicit BankerWindow(WindowRegistry& registry);
    ~BankerWindow() override;

    // Takes the listing at browser position `position` and fills both panels.
    void LoadHouse(int position);
    // Fills both panels again from the listing's file, for the same listing.
    void ReloadHouse();
    // Fills both panels again when a listing's file was written again.
    void GameChanged(Change what);
    // The purchase agreement again, for the option and term picked now.
    void TalkToTheBanker();
    // The listing the banker works on ("" before LoadHouse).
    const std::string& Listing() const { return view_.snapshot.listing; }

    // "DEAL" (Command1).
    void DealClick();

  private:
    void Load(const std::string& listing);
    int RateOption() const;
    int TermOption() const;
    void DrawHouse();
    void DrawAgreement();
    void BuildAnalysisPanel();
    void DrawAnalysis();
    void ExplainClick(bool explain);

    WindowRegistry& registry_;
    std::unique_ptr<Ui::BankerWindow> ui_;
    QButtonGroup* rates_;
    BankerView view_;
    std::vector<QLabel*> dealValues_;  // one per deal figure, in the order of DealLines
};

}  // namespace deedwell::ui
