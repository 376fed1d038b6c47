#pragma once
// What the rules ask of the windows, answered through the window registry: a
// change of the game goes out as the registry's signal, which every open
// window answers as its class declares.

#include "state/Ports.h"

namespace deedwell::ui {

class WindowRegistry;

class QtScreens : public Screens {
  public:
    // The registry is attached once it exists, since it needs the Game, and
    // the Game needs the screens first. Until then every request is ignored.
    void AttachRegistry(WindowRegistry* registry) { registry_ = registry; }

    void GameChanged(Change what) override;
    void ShowHomeWindow() override;
    void ShowHint(const std::string& title, const std::string& text) override;
    void ShowGoalWindow(bool won, const std::string& text) override;

  private:
    WindowRegistry* registry_ = nullptr;
};

}  // namespace deedwell::ui
