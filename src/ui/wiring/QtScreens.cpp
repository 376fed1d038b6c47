/*
 * Answers the rules' requests by opening windows through the registry or by sending a change out
 * on its signal. With no registry attached, each request does nothing.
 */
#include "ui/wiring/QtScreens.h"

#include "ui/shell/WindowRegistry.h"
#include "ui/windows/GoalMissedWindow.h"
#include "ui/windows/GoalReachedWindow.h"
#include "ui/windows/HintWindow.h"
#include "ui/windows/HomeWindow.h"

namespace deedwell::ui {

void QtScreens::GameChanged(Change what) {
    if (registry_) emit registry_->Signals().changed(what);
}

void QtScreens::ShowHomeWindow() {
    if (registry_) registry_->ShowUnlessShowing<HomeWindow>();
}

}  // namespace deedwell::ui

namespace deedwell::ui {

void QtScreens::ShowHint(const std::string& title, const std::string& text) {
    if (!registry_) return;
    registry_->ShowUnlessShowing<ui::HintWindow>()->SetHint(title, text);
}

void QtScreens::ShowGoalWindow(bool won, const std::string& text) {
    if (!registry_) return;
    if (won) {
        // A reached goal already on screen is not opened again, and its text is not replaced.
        if (registry_->IsShowing<GoalReachedWindow>()) return;
        registry_->ShowUnlessShowing<GoalReachedWindow>()->SetNetStatus(text);
    } else {
        registry_->ShowUnlessShowing<GoalMissedWindow>();
    }
}

}  // namespace deedwell::ui
