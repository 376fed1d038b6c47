#pragma once
// The game's message boxes, as Qt message boxes.
//
// Every box is application-modal (exec): while one is open no other window
// can change the cash underneath a running month. A box never outgrows the
// screen, whatever its text (see SetMessageText).

#include <string>

#include "state/GameState.h"
#include "state/Ports.h"

class QMessageBox;

namespace deedwell::ui {

// Puts `text` into `box` as plain text, so that the box fits any screen of
// 1366 × 768 or more: a text of more than a few lines shows its beginning,
// ending in "…", with the whole of it under "Show Details...", and a word
// too long for a line (a path, a hostile record) gets places to break.
void SetMessageText(QMessageBox& box, const std::string& text);

class QtDialogs : public Dialogs {
  public:
    // The information boxes take their title from GameTitle; the state is
    // attached once the Game exists, since the Game needs the dialogs first.
    void AttachState(const GameState* state) { state_ = state; }

    void ShowMessage(const std::string& text) override;
    void ShowPlain(const std::string& text) override;
    bool AskYesNo(const std::string& title, const std::string& text) override;

  private:
    std::string GameTitle() const;

    const GameState* state_ = nullptr;
};

}  // namespace deedwell::ui
