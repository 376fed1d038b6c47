/*
 * Draws one plain line, cut with "…" to the label's width, and sizes itself by its reserve text
 * rather than its own text. sizeHint and minimumSizeHint give the same size, so a layout never
 * grows or squeezes the label for its text. paintEvent takes the cut from ShownText, hands every
 * other case to QLabel, and has ShowWholeTextAsTip set or clear the tool tip on each paint.
 */
#include "ui/shell/ElidedLabel.h"

#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>

#include "ui/shell/PlainText.h"

namespace deedwell::ui {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    // Fixed vertically: the height is one line, as sizeHint computes.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::SetReserve(const QString& reserve) {
    reserve_ = reserve;
    updateGeometry();
}

bool ElidedLabel::Elides() const {
    // Pictures, wrapped and rich texts draw as any label does.
    const QString shown = text();
    return !shown.isEmpty() && !wordWrap() && pixmap().isNull() &&
           !(textFormat() == Qt::RichText ||
             (textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) &&
           !shown.contains(QLatin1Char('\n'));
}

QString ElidedLabel::ShownText() const {
    if (!Elides()) return text();
    // The room is the contents width less both margins and the indent. A negative indent counts as
    // none, and a negative room is passed on as 0.
    const int room = contentsRect().width() - 2 * margin() - std::max(indent(), 0);
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(room, 0));
}

QSize ElidedLabel::sizeHint() const {
    ensurePolished();  // the style sheet's font decides the width
    const QMargins chrome = contentsMargins();
    const int frame = 2 * frameWidth() + 2 * margin();
    const QFontMetrics metrics = fontMetrics();
    const int width = std::max(minimumWidth(), metrics.horizontalAdvance(reserve_) + frame +
                                                   chrome.left() + chrome.right());
    // One line's height as a label lays out any text, whatever this one holds.
    const int line = std::max(
        metrics.height(),
        metrics.boundingRect(QRect(0, 0, 100000, 1000), Qt::TextSingleLine, QStringLiteral("$Xgjy"))
            .height());
    return {width, line + frame + chrome.top() + chrome.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const {
    return sizeHint();
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    const QString shown = ShownText();
    ShowWholeTextAsTip(shown != text());
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    // QFrame draws only the frame. The cut text goes into the contents box less the margin, with
    // the label's alignment and colour role.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, box, static_cast<int>(alignment()), palette(), isEnabled(),
                          shown, foregroundRole());
}

void ElidedLabel::ShowWholeTextAsTip(bool cut) {
    // Only a tip this label set itself is taken away again.
    if (cut) {
        setToolTip(PlainTip(text()));
        tipIsText_ = true;
    } else if (tipIsText_) {
        setToolTip(QString());
        tipIsText_ = false;
    }
}

}  // namespace deedwell::ui
