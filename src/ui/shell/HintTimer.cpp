/*
 * Runs a hint step once, after kHintDelayMs, through a single-shot timer parented to the window.
 * The game is fetched from the registry when the timer fires.
 */
#include "ui/shell/HintTimer.h"

#include <QTimer>

#include "ui/shell/WindowRegistry.h"

namespace deedwell::ui {

void StartHintTimer(QWidget& window, WindowRegistry& registry, void (*step)(Game&)) {
    auto* timer = new QTimer(&window);
    timer->setSingleShot(true);
    timer->setInterval(kHintDelayMs);
    QObject::connect(timer, &QTimer::timeout, &window,
                     [&registry, step] { step(registry.game()); });
    timer->start();
}

}  // namespace deedwell::ui
