#pragma once
// Window objectName: "frmPlayer".
//
// The music player window: the strip that says the music is on its way, with
// the complete little player folded away beneath it.
//
// In the game only its strip shows, the line that promises to vanish, from
// the end of the splash until the first music start hides it; the complete
// player (file, browse, play, pause, rewind, forward, stop, loop, volume,
// time, progress, tag line) sits in the same window, folded away. The music
// itself lives in GameMusic, which outlives the window.

#include <QIcon>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/shell/GameMusic.h"
#include "ui/shell/GameSignals.h"

namespace Ui {
class MusicPlayerWindow;
}

namespace deedwell::ui {

class WindowRegistry;

// Where the strip goes on a screen whose free area is `area`: its frame, of
// size `frame`, in a corner clear of every window, inside the screen.
QRect StripFrame(const QRect& area, const QSize& frame);

class MusicPlayerWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. The music plays on whatever the life.
    static constexpr GameTies kGameTies{OnReplaced::Stays};
    // A strip without a close button: it goes when the music starts.
    static constexpr bool kClosesOnEscape = false;

    // Needs the registry's GameMusic.
    explicit MusicPlayerWindow(WindowRegistry& registry);
    ~MusicPlayerWindow() override;

    // Unfolds (or folds away again) the complete player under the strip.
    void ShowControls(bool shown);

    // Redraws every control from the player.
    void Redraw();

    // cmdBrowse: asks for a file with the title "Browse For MP3 Files" and
    // the MP3, wave and MIDI filter.
    void BrowseClick();

    // The file dialog, replaceable so that a test can answer it; "" means
    // cancelled. Arguments: parent, title, filter.
    std::function<QString(QWidget*, const QString&, const QString&)> chooseFile;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Connect();
    void TakeFocus();
    void ShowSliderText();

    GameMusic& music_;
    std::unique_ptr<Ui::MusicPlayerWindow> ui_;
    QIcon icons_[2];
};

}  // namespace deedwell::ui
