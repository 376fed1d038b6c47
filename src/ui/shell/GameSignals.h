#pragma once
// The game's two signals to its windows: the game changed (a window that
// shows what changed redraws it, or closes when what it holds no longer
// stands), and the game was replaced by another (a life continued, a month
// gone back to: a window that showed the old game closes or reloads).
//
// No window subscribes by hand and no list of windows is kept: the window
// registry connects every window it opens, as the window's class declares
// (GameTies). A class without the declaration does not build.

#include <QObject>
#include <cstdint>
#include <initializer_list>

#include "state/Ports.h"

namespace deedwell::ui {

// How a window answers a game replaced by another.
enum class OnReplaced {
    Close,   // it showed the old game
    Reload,  // it shows the new one at once, through its Reload()
    Stays,   // it shows nothing of a life: music, hints, the start-up windows
};

// A few kinds of Change, for a declaration.
class Changes {
  public:
    constexpr Changes() = default;
    constexpr Changes(std::initializer_list<Change> changes) {
        for (Change change : changes) bits_ |= Bit(change);
    }
    constexpr bool Has(Change change) const { return (bits_ & Bit(change)) != 0; }

  private:
    static constexpr std::uint32_t Bit(Change change) {
        return std::uint32_t{1} << static_cast<unsigned>(change);
    }
    std::uint32_t bits_ = 0;
};

// What every window class declares as `static constexpr GameTies
// kGameTies`: how it answers a replaced game, and the changes after which
// what it holds no longer stands, so that it closes. A window that redraws
// on a change has `void GameChanged(Change)`, which is told every other
// change while it is showing.
struct GameTies {
    OnReplaced replaced;
    Changes closesOn{};
};

class GameSignals : public QObject {
    Q_OBJECT

  signals:
    void changed(deedwell::Change what);
    void replaced();
};

}  // namespace deedwell::ui
