#pragma once
// The colours and the card of the game's charts, shared so that every chart
// looks like one family.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace deedwell::ui::chart {

inline const QColor kPanel(0xff, 0xff, 0xff);
inline const QColor kFrame(0xcf, 0xd8, 0xd3);
inline const QColor kGrid(0xe3, 0xe9, 0xe6);
inline const QColor kInk(0x24, 0x3b, 0x35);
inline const QColor kMuted(0x6b, 0x7f, 0x79);
inline const QColor kBar(0x2f, 0x7d, 0x6d);
inline const QColor kBarNegative(0xb5, 0x4a, 0x3c);

// The white rounded card every chart is drawn on.
inline void PaintCard(QPainter& painter, const QRectF& whole) {
    QPainterPath card;
    card.addRoundedRect(whole, 8, 8);
    painter.fillPath(card, kPanel);
    painter.setPen(kFrame);
    painter.drawPath(card);
}

}  // namespace deedwell::ui::chart
