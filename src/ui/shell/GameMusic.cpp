/*
 * Puts MusicPlayer behind a QObject. Each window event and each playTimer tick goes to the player
 * and then to Sync. Sync starts or stops playTimer as the player asks and emits Changed.
 */
#include "ui/shell/GameMusic.h"

#include "ui/text/Text.h"

namespace deedwell::ui {

GameMusic::GameMusic(Playback& playback, QObject* parent)
    : QObject(parent), player_(playback), playTimer_(new QTimer(this)) {
    playTimer_->setObjectName("playTimer");
    playTimer_->setInterval(kPlayTimerMs);
    connect(playTimer_, &QTimer::timeout, this, &GameMusic::PlayTimerTick);
}

GameMusic::~GameMusic() {
    // The end of the run is the end of the music.
    player_.Unload();
}

void GameMusic::Sync() {
    if (!player_.PlayTimerOn()) {
        playTimer_->stop();
    } else if (!playTimer_->isActive()) {
        playTimer_->start();
    }
    emit Changed();
}

void GameMusic::SetFileText(const QString& text) {
    player_.SetFileText(Std(text));
    Sync();
}

void GameMusic::Browse(const QString& chosen) {
    player_.Browse(Std(chosen));
    Sync();
}

void GameMusic::SetLoop(LoopBox state) {
    player_.SetLoop(state);
    Sync();
}

void GameMusic::Play() {
    player_.Play();
    Sync();
}

void GameMusic::PausePlay() {
    player_.PausePlay();
    Sync();
}

void GameMusic::StopPlay() {
    player_.StopPlay();
    Sync();
}

void GameMusic::Forward() {
    player_.Forward();
    Sync();
}

void GameMusic::Rewind() {
    player_.Rewind();
    Sync();
}

void GameMusic::SliderChanged(int value) {
    player_.SliderChanged(value);
    Sync();
}

void GameMusic::SliderClicked(int value) {
    player_.SliderClicked(value);
    Sync();
}

void GameMusic::PlayTimerTick() {
    player_.Tick();
    Sync();
}

}  // namespace deedwell::ui
