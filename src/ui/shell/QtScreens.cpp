/*
 * Answers each request from the rules by finding the matching window in the registry: refresh
 * requests reach only windows already open, show requests open a window that is not showing, and
 * close requests close the windows named. Every method returns without effect while no registry is
 * attached. CloseRowWindows closes every window that refers to homes by ledger row, since a sale
 * renumbers those rows.
 */
#include "ui/shell/QtScreens.h"

#include "ui/shell/WindowRegistry.h"
#include "ui/windows/BankerWindow.h"
#include "ui/windows/BorrowingWindow.h"
#include "ui/windows/ConstructionManagerWindow.h"
#include "ui/windows/ExtraPaymentWindow.h"
#include "ui/windows/GoalMissedWindow.h"
#include "ui/windows/GoalReachedWindow.h"
#include "ui/windows/HintWindow.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/ListingBrowserWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/MoveInWindow.h"
#include "ui/windows/PortfolioWindow.h"
#include "ui/windows/RealtorWindow.h"
#include "ui/windows/SaleWindow.h"

namespace deedwell::ui {

void QtScreens::RefreshAll() {
    // Requests that come before AttachRegistry are dropped, not queued.
    if (!registry_) return;
    // Find yields null when the main screen is not open, and nothing is refreshed then.
    if (MainScreen* screen = registry_->Find<MainScreen>()) screen->RefreshAll();
}

void QtScreens::ShowHomeWindow() {
    if (registry_) registry_->ShowUnlessShowing<HomeWindow>();
}

void QtScreens::RefreshHomeInformation() {
    if (!registry_) return;
    if (HomeWindow* home = registry_->Find<HomeWindow>()) home->RefreshInformation();
}

}  // namespace deedwell::ui

namespace deedwell::ui {

void QtScreens::DisplayMonth() {
    if (!registry_) return;
    if (MainScreen* screen = registry_->Find<MainScreen>()) screen->DisplayMonth();
}

void QtScreens::CloseHomeWindow() {
    if (registry_) registry_->Close<HomeWindow>();
}

// Each Close is independent, so the order here matters only in which window goes first.
void QtScreens::CloseRowWindows() {
    if (!registry_) return;
    // Both hold ledger rows by number, which a sale has just moved.
    registry_->Close<MoveInWindow>();
    registry_->Close<HomeWindow>();
    // The portfolio's windows, and the bank's list, count homes by row too.
    registry_->Close<ExtraPaymentWindow>();
    registry_->Close<ConstructionManagerWindow>();
    registry_->Close<BorrowingWindow>();
    registry_->Close<PortfolioWindow>();
    // The sale window steps through the homes by row.
    registry_->Close<SaleWindow>();
}

void QtScreens::RefreshOffersIndicator() {
    if (!registry_) return;
    if (MainScreen* screen = registry_->Find<MainScreen>()) screen->DrawOffers();
}

void QtScreens::RefreshGoalCharts() {
    if (!registry_) return;
    if (MainScreen* screen = registry_->Find<MainScreen>()) screen->DrawCharts();
}

}  // namespace deedwell::ui

namespace deedwell::ui {

void QtScreens::RefreshPortfolio() {
    if (!registry_) return;
    // The portfolio is refreshed only if it is already open; this never opens it.
    if (PortfolioWindow* portfolio = registry_->Find<PortfolioWindow>()) portfolio->HouseHasChanged();
}

}  // namespace deedwell::ui

namespace deedwell::ui {

void QtScreens::RefreshRealtorCount() {
    if (!registry_) return;
    // Only an open realtor window shows the count; it is never opened for it.
    if (RealtorWindow* realtor = registry_->Find<RealtorWindow>()) realtor->CountOffers();
}

}  // namespace deedwell::ui

namespace deedwell::ui {

void QtScreens::RefreshListingBrowser() {
    if (!registry_) return;
    if (ListingBrowserWindow* browser = registry_->Find<ListingBrowserWindow>()) browser->HouseHasChanged();
}

void QtScreens::CloseBanker() {
    if (registry_) registry_->Close<BankerWindow>();
}

void QtScreens::ReloadBanker() {
    if (!registry_) return;
    if (BankerWindow* banker = registry_->Find<BankerWindow>()) banker->ReloadHouse();
}

}  // namespace deedwell::ui

namespace deedwell::ui {

void QtScreens::ShowHint(const std::string& title, const std::string& text) {
    if (!registry_) return;
    // ShowUnlessShowing's result is used without a null check, so a hint already showing is given
    // the new title and text.
    registry_->ShowUnlessShowing<ui::HintWindow>()->SetHint(title, text);
}

void QtScreens::ShowGoalWindow(bool won, const std::string& text) {
    if (!registry_) return;
    if (won) {
        // A reached-goal window already open keeps the text it was given, so a later call cannot
        // overwrite the net status.
        if (registry_->IsShowing<GoalReachedWindow>()) return;
        registry_->ShowUnlessShowing<GoalReachedWindow>()->SetNetStatus(text);
    } else {
        // The missed-goal window takes no text; `text` is unused on this path.
        registry_->ShowUnlessShowing<GoalMissedWindow>();
    }
}

}  // namespace deedwell::ui
