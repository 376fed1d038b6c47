#pragma once
// One running game with its windows: the ports wired to Qt and the system,
// the Game, its saved lives and the window registry. main() makes one and
// starts it.

#include <filesystem>
#include <memory>

#include "market/RandomInt.h"
#include "records/RecordFiles.h"
#include "state/Game.h"
#include "ui/shell/QtDialogs.h"
#include "ui/shell/SavedLives.h"
#include "ui/shell/SystemClock.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/wiring/QtScreens.h"

namespace deedwell::ui {

class GameApp {
  public:
    explicit GameApp(const std::filesystem::path& dataRoot);

    // Sets the start-up defaults and opens the splash window.
    void Start();

    // Opens the saved lives, lives.sqlite in the data root (any trouble is
    // told in a message box), once the splash shows: the store is checked
    // whole as it opens, which a long life's store makes take a while, and
    // the new-game window is the first to need it.
    void OpenSavedLives();

    Game& game() { return game_; }
    WindowRegistry& registry() { return *registry_; }
    SavedLives& lives() { return lives_; }

  private:
    RecordStore records_;
    SystemRandom random_;
    SystemClock clock_;
    QtDialogs dialogs_;
    QtScreens screens_;
    Game game_;
    SavedLives lives_;
    std::unique_ptr<WindowRegistry> registry_;
};

}  // namespace deedwell::ui
