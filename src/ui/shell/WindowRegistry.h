#pragma once
// The window registry: owns every window of the game and lets windows reach
// each other.
//
// Windows are created when first shown and deleted when closed, so each
// opening starts afresh (its load runs again). The registry keeps a guarded
// pointer per window type; "show unless showing" opens a window only when no
// window of that type is on screen. A window that is closed but not yet
// deleted counts as gone. Only the classes of ui/shell/WindowList.h are
// windows here: any other is refused when the program is built.
//
// Every window it opens answers the game's signals (GameSignals.h) as its
// class declares: the registry connects it as it opens, so no window can be
// left out of a redraw, or left showing a game that was replaced.
//
// The registry also ends the program (once, and only through here, so that a
// window can tell that the program is ending).

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <typeindex>
#include <typeinfo>

#include "state/Game.h"
#include "ui/shell/GameSignals.h"
#include "ui/shell/WindowList.h"

namespace deedwell::ui {

class GameMusic;
class SavedLives;

class WindowRegistry : public QObject {
    Q_OBJECT

  public:
    explicit WindowRegistry(Game& game, QObject* parent = nullptr);
    ~WindowRegistry() override;

    Game& game() { return game_; }

    // The window of type W while it is on screen, else nullptr.
    template <class W>
    W* Find() const {
        static_assert(kIsWindow<W>, "every window is listed in ui/shell/WindowList.h");
        auto it = windows_.find(std::type_index(typeid(W)));
        if (it == windows_.end() || it->second.isNull() || !it->second->isVisible()) return nullptr;
        return static_cast<W*>(it->second.data());
    }

    template <class W>
    bool IsShowing() const {
        return Find<W>() != nullptr;
    }

    // Shows a window of type W unless one is showing; returns the one on
    // screen. W is constructed as W(WindowRegistry&). Escape closes it as
    // its close button would, unless W says `kClosesOnEscape = false` (the
    // main screen and the start-up windows, where closing ends the game).
    template <class W>
    W* ShowUnlessShowing() {
        static_assert(kIsWindow<W>, "every window is listed in ui/shell/WindowList.h");
        if (W* shown = Find<W>()) return shown;
        W* window = new W(*this);
        Subscribe(window);
        bool escapeCloses = true;
        if constexpr (requires { W::kClosesOnEscape; }) escapeCloses = W::kClosesOnEscape;
        Adopt(std::type_index(typeid(W)), window, escapeCloses);
        return window;
    }

    // Closes the window of type W if it is showing.
    template <class W>
    void Close() {
        if (W* window = Find<W>()) window->close();
    }

    // The game's signals, which every window opened here answers.
    GameSignals& Signals() { return signals_; }
    // Tells every window the game was replaced by another.
    void GameReplaced() { emit signals_.replaced(); }

    // Ends the program: every later request to end it is ignored, and
    // Quitting() turns true at once.
    void EndProgram();
    bool Quitting() const { return quitting_; }

    // Seam: how the program ends. The application leaves the default; a
    // test may record the end instead.
    std::function<void()> endProgram;

    // The game music, owned by the application and outliving every window;
    // nullptr when the game runs without music.
    GameMusic* music = nullptr;

    // The saved lives, owned by the application; nullptr when the game runs
    // without them.
    SavedLives* lives = nullptr;

  private:
    // Connects the window to the game's signals as its class declares.
    template <class W>
    void Subscribe(W* window) {
        static_assert(
            requires { W::kGameTies; },
            "every window declares how it answers the game's signals (GameSignals.h)");
        // A window closed but not yet deleted is gone: it answers nothing.
        if constexpr (W::kGameTies.replaced == OnReplaced::Close) {
            connect(&signals_, &GameSignals::replaced, window, [window] {
                if (window->isVisible()) window->close();
            });
        } else if constexpr (W::kGameTies.replaced == OnReplaced::Reload) {
            static_assert(
                requires { window->Reload(); }, "a window that reloads has Reload()");
            connect(&signals_, &GameSignals::replaced, window, [window] {
                if (window->isVisible()) window->Reload();
            });
        }
        connect(&signals_, &GameSignals::changed, window, [window](Change what) {
            if (!window->isVisible()) return;
            if (W::kGameTies.closesOn.Has(what)) {
                window->close();
            } else if constexpr (requires { window->GameChanged(what); }) {
                window->GameChanged(what);
            }
        });
    }

    void Adopt(std::type_index type, QWidget* window, bool escapeCloses);

    Game& game_;
    GameSignals signals_;
    std::map<std::type_index, QPointer<QWidget>> windows_;
    bool quitting_ = false;
};

// Moves a window to the middle of the screen it is on.
void CentreOnScreen(QWidget* window);
// Where CentreOnScreen puts a frame of size `frame` on a screen whose free
// area is `area`.
QRect CentredFrame(const QRect& area, const QSize& frame);

}  // namespace deedwell::ui
