#pragma once
// Texts from record files and from the player are shown as the characters
// they are. A label in Qt's automatic format would render a name or an
// address that looks like HTML as HTML, and load any picture it names, from
// anywhere on the disk.

#include <QLabel>
#include <QWidget>

namespace deedwell::ui {

// Every label of `window` shows its text as plain text. Windows call it right
// after building their form, before they show any text.
inline void ShowTextsPlain(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

}  // namespace deedwell::ui
