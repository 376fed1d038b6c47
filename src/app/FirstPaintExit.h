#pragma once
// For measuring start-up only: an event filter that ends the program as soon
// as its first window has painted. The game uses it when
// DEEDWELL_EXIT_AFTER_FIRST_WINDOW=1; the bare Qt window it is measured
// against always does, so both stop at the same moment. Qt only, so the bare
// window stays bare.
//
// When it asks the program to end, it prints one line to standard output,
// "first-paint <ns>", the system's monotonic clock in nanoseconds: the first
// window has painted and the program begins to quit. A benchmark that notes
// the same clock when it starts the program and when the program has ended
// can tell the start-up from the quit.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

#include "app/FirstPaintMark.h"

namespace deedwell {

class FirstPaintExit : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            done_ = true;
            // Queued, so the window has finished painting when it runs.
            QTimer::singleShot(0, qApp, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("%s%lld\n", kFirstPaintMark,
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

  private:
    bool done_ = false;
};

}  // namespace deedwell
