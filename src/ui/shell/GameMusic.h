#pragma once
// The game music: the player that lives for the whole run.
//
// GameMusic is the player without a face: it owns the player's logic over
// the music output and its 1000 ms playTimer, and says when anything the
// music player window shows has changed. The application makes one and keeps
// it to the end; closing it stops the music. The main screen's music timer
// drives it directly, so restarting the music never needs the window.

#include <QObject>
#include <QString>
#include <QTimer>

#include "music/MusicPlayer.h"

namespace deedwell::ui {

class GameMusic : public QObject {
    Q_OBJECT

  public:
    explicit GameMusic(Playback& playback, QObject* parent = nullptr);
    ~GameMusic() override;

    MusicPlayer& player() { return player_; }
    const PlayerView& View() const { return player_.View(); }

    // After the player was driven directly (the main screen's music timer
    // and mute box): runs or stops playTimer to match and tells the window.
    void Sync();

    // The window's events, each followed by Sync.
    void SetFileText(const QString& text);
    void Browse(const QString& chosen);
    void SetLoop(LoopBox state);
    void Play();
    void PausePlay();
    void StopPlay();
    void Forward();
    void Rewind();
    void SliderChanged(int value);
    void SliderClicked(int value);

    // One tick of playTimer (also callable directly).
    void PlayTimerTick();

    QTimer* playTimer() { return playTimer_; }

  signals:
    // Something the window shows has changed.
    void Changed();

  private:
    MusicPlayer player_;
    QTimer* playTimer_;
};

}  // namespace deedwell::ui
