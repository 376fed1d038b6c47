/*
 * Builds the game's parts in member order, then makes the links the initializers cannot: dialogs
 * to the state, screens and lives to the registry, and the journal to the Game.
 */
#include "ui/wiring/GameApp.h"

#include "state/GameState.h"
#include "ui/windows/SplashWindow.h"

namespace deedwell::ui {

GameApp::GameApp(const std::filesystem::path& dataRoot)
    : records_(dataRoot),
      game_(records_, random_, clock_, dialogs_, screens_),
      lives_(game_),
      registry_(std::make_unique<WindowRegistry>(game_)) {
    dialogs_.AttachState(&game_.state);
    screens_.AttachRegistry(registry_.get());
    registry_->lives = &lives_;
    game_.SetJournal(lives_);
}

void GameApp::Start() {
    InitDefaults(game_.state);
    registry_->ShowUnlessShowing<SplashWindow>();
}

void GameApp::OpenSavedLives() {
    // After the defaults, so its messages carry the game's title.
    lives_.Open(records_.Root() / kStoreFileName);
}

}  // namespace deedwell::ui
