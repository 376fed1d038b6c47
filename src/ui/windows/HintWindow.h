#pragma once
// Window objectName: "ShowHint".
//
// The hint window "Training Guide": one tutorial hint at a time, kept above
// the other windows, with the box that switches the hints off for good.

#include <QWidget>
#include <memory>
#include <string>

#include "ui/shell/GameSignals.h"

namespace Ui {
class HintWindow;
}

namespace deedwell::ui {

class WindowRegistry;

class HintWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. A hint is about the game, not about one life.
    static constexpr GameTies kGameTies{OnReplaced::Stays};
    explicit HintWindow(WindowRegistry& registry);
    ~HintWindow() override;

    // Puts a hint in the window; "&&" shows as "&".
    void SetHint(const std::string& title, const std::string& text);

    // Check1: stores the box's state as the hints-off option.
    void Check1Click(bool checked);

  private:
    WindowRegistry& registry_;
    std::unique_ptr<Ui::HintWindow> ui_;
};

}  // namespace deedwell::ui
