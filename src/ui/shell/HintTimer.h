#pragma once
// The hint a window brings when it opens. Each window of the training chain
// runs its step half a second after it opens, so that the window is up and
// drawn before the hint window lands on it. The timer is the window's own:
// a window closed sooner never brings its hint.

#include <QWidget>

#include "state/Game.h"

namespace deedwell::ui {

class WindowRegistry;

inline constexpr int kHintDelayMs = 500;

// Runs `step` on the registry's game once, kHintDelayMs after this call.
void StartHintTimer(QWidget& window, WindowRegistry& registry, void (*step)(Game&));

}  // namespace deedwell::ui
