#pragma once
// The game's one style sheet, shared by every window.

class QApplication;

namespace deedwell::ui {

// Sets the whole style sheet on the application.
void ApplyStyle(QApplication& application);

// Sets only the part the splash needs (and the type of every window): the
// splash shows sooner, and ApplyStyle follows once it has painted.
void ApplyStartUpStyle(QApplication& application);

}  // namespace deedwell::ui
