#pragma once
// What waits for the program's first painted window. Qt only, so the bare Qt
// window that start-up is measured against stays bare.
//
// AfterFirstPaint runs a function once the first window has painted: work
// the first window does not need (the game's window icon) waits there, so the
// player sees the splash sooner.
//
// FirstPaintExit, for measuring start-up only, ends the program at that
// moment. The game uses it when DEEDWELL_EXIT_AFTER_FIRST_WINDOW=1; the bare
// window always does, so both stop at the same moment. As it asks the program
// to end it prints one line to standard output, kFirstPaintMark and the
// system's monotonic clock in nanoseconds, so that a benchmark that notes the
// same clock when it starts the program and when the program has ended can
// tell the start-up from the quit.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>

#include "app/FirstPaintMark.h"

namespace deedwell {

class AfterFirstPaint : public QObject {
  public:
    explicit AfterFirstPaint(std::function<void()> then) : then_(std::move(then)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            done_ = true;
            // Queued, so the window has finished painting when it runs.
            QTimer::singleShot(0, qApp, then_);
        }
        return false;
    }

  private:
    std::function<void()> then_;
    bool done_ = false;
};

class FirstPaintExit : public AfterFirstPaint {
  public:
    FirstPaintExit() : AfterFirstPaint(ReportAndExit) {}

  private:
    static void ReportAndExit() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%s%lld\n", kFirstPaintMark,
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }
};

}  // namespace deedwell
