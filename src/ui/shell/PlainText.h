#pragma once
// Texts from record files and from the player are shown as the characters
// they are. A label in Qt's automatic format would render a name or an
// address that looks like HTML as HTML, and load any picture it names, from
// anywhere on the disk. Tool tips have no format of their own: a tip that
// looks like HTML is always rendered as HTML.

#include <QLabel>
#include <QString>
#include <QTextDocument>
#include <QWidget>

namespace deedwell::ui {

// Every label of `window` shows its text as plain text. Windows call it right
// after building their form, before they show any text.
inline void ShowTextsPlain(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

// A tool tip that shows `text` as it is. A text Qt would take for HTML is
// escaped into HTML that shows it, its spaces kept; any other is left alone.
inline QString PlainTip(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

}  // namespace deedwell::ui
