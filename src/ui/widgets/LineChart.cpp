/*
 * Draws several series over a shared row of point labels, each series as a polyline or as bars in
 * equal-width slots. PlotArea works out the plot rectangle from the font, the title, the legend
 * band and the widest tick label. Painting and tool-tip hit testing both call it, so a hovered x
 * maps to the slot that was drawn. paintEvent paints in order: card, title, legend, axis, series,
 * then point labels. A tool tip lists the hovered point's label and every series' value there.
 */
#include "ui/widgets/LineChart.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QPolygonF>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "common/Numbers.h"
#include "ui/text/Text.h"
#include "ui/widgets/ChartStyle.h"

namespace deedwell::ui {

using namespace chart;

namespace {

// Five steps at most from the bottom of the axis to its top.
constexpr int kMostSteps = 5;
// The gap between the card's edge and its contents, on every side.
constexpr double kMargin = 8;

// More points than pixel columns draw the same picture as each column's
// lowest and highest point, in the order they come.
QPolygonF ThinToPixels(const QPolygonF& points) {
    // Works through runs of consecutive points in the same pixel column. Points at x 3.1, 3.4 and
    // 3.8 with y 10, 50 and 30 leave (3.1, 10) and (3.4, 50).
    QPolygonF thin;
    for (qsizetype i = 0; i < points.size();) {
        const double column = std::floor(points[i].x());
        qsizetype low = i, high = i, j = i;
        for (; j < points.size() && std::floor(points[j].x()) == column; ++j) {
            if (points[j].y() < points[low].y()) low = j;
            if (points[j].y() > points[high].y()) high = j;
        }
        // The earlier of the two indexes goes first, so the line still runs in data order.
        thin << points[std::min(low, high)];
        if (low != high) thin << points[std::max(low, high)];
        i = j;
    }
    return thin;
}

}  // namespace

LineChart::LineChart(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void LineChart::SetTitle(const QString& title) {
    title_ = title;
    update();
}

void LineChart::SetData(std::vector<QString> labels, std::vector<Series> series) {
    labels_ = std::move(labels);
    series_ = std::move(series);
    for (Series& s : series_) {
        // Values past the last label are dropped; a shorter series stays short.
        if (s.values.size() > labels_.size()) s.values.resize(labels_.size());
    }
    update();
}

void LineChart::SetValueFormat(std::string pattern) {
    pattern_ = std::move(pattern);
    update();
}

ChartAxis LineChart::Axis() const {
    double low = 0;
    double high = 0;
    for (const Series& s : series_) {
        for (double v : s.values) {
            // NaN and infinite values do not stretch the axis. As in the bar chart, zero is always
            // inside the range.
            if (!std::isfinite(v)) continue;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    return MakeChartAxis(low, high, kMostSteps, LeastStepOf(pattern_));
}

QString LineChart::ValueText(double value) const {
    return Q(Format(value, pattern_));
}

QSize LineChart::sizeHint() const {
    return {560, 260};
}

QSize LineChart::minimumSizeHint() const {
    return {240, 160};
}

QRectF LineChart::PlotArea() const {
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    // The right margin is 4 pixels wider than the others.
    QRectF plot = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin - 4, -kMargin);
    if (!title_.isEmpty()) plot.setTop(plot.top() + line + 4);
    // Below the title (if any) comes the legend band: one and a half lines plus 6 pixels. The same
    // spot is where paintEvent puts the legend.
    plot.setTop(plot.top() + line * 1.5 + 6);  // the legend, clear of the top tick's label
    plot.setBottom(plot.bottom() - line - 4);  // the point labels
    const ChartAxis axis = Axis();
    int axisWidth = 0;
    // Every tick label is measured, so the widest one sets the axis column.
    for (double tick : axis.Ticks()) {
        axisWidth = std::max(axisWidth, metrics.horizontalAdvance(ValueText(tick)));
    }
    plot.setLeft(plot.left() + axisWidth + 8);
    return plot;
}

int LineChart::PointAt(double x) const {
    const QRectF plot = PlotArea();
    // Only x is tested: a point left of or right of the plot gives -1, at any height.
    if (labels_.empty() || x < plot.left() || x >= plot.right()) return -1;
    const double slot = plot.width() / static_cast<double>(labels_.size());
    // In a plot 400 wide with 10 labels, each slot is 40, so x at 85 pixels past the left edge
    // gives index 2. The clamp absorbs floating error at the right edge.
    const int index = static_cast<int>((x - plot.left()) / slot);
    return std::clamp(index, 0, PointCount() - 1);
}

QString LineChart::ToolTipText(int index) const {
    if (index < 0 || index >= PointCount()) return {};
    QString text = labels_[static_cast<std::size_t>(index)];
    for (const Series& s : series_) {
        // A series shorter than the hovered index adds no line to the tip.
        if (static_cast<std::size_t>(index) >= s.values.size()) continue;
        text += QStringLiteral("\n%1: %2").arg(s.name, ValueText(s.values[index]));
    }
    return text;
}

bool LineChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = PointAt(help->pos().x());
        if (index < 0) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), ToolTipText(index), this);
        }
        // The tool-tip event is always consumed. Off the plot, it hides any tip already showing.
        return true;
    }
    return QWidget::event(event);
}

void LineChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    PaintCard(painter, whole);

    const QFontMetrics metrics(font());
    const int line = metrics.height();
    double top = whole.top() + kMargin;
    if (!title_.isEmpty()) {
        QFont titleFont = font();
        titleFont.setBold(true);
        painter.setFont(titleFont);
        painter.setPen(kInk);
        painter.drawText(QRectF(whole.left(), top, whole.width(), line), Qt::AlignCenter, title_);
        painter.setFont(font());
        top += line + 4;
    }
    // The legend band is one line high, inset by the margin.
    PaintLegend(painter, QRectF(whole.left() + kMargin, top, whole.width() - 2 * kMargin, line));

    const QRectF plot = PlotArea();
    // Too small a plot leaves only the card, title and legend.
    if (plot.width() < 10 || plot.height() < 10) return;
    const ChartAxis axis = Axis();
    PaintAxis(painter, plot, axis);
    PaintSeries(painter, plot, axis);
    PaintPointLabels(painter, plot);
}

void LineChart::PaintAxis(QPainter& painter, const QRectF& plot, const ChartAxis& axis) const {
    const int line = QFontMetrics(font()).height();
    const double span = axis.top - axis.bottom;
    for (double tick : axis.Ticks()) {
        // The same mapping as the bar chart: axis bottom to plot bottom, axis top to plot top.
        const double y = plot.bottom() - (tick - axis.bottom) / span * plot.height();
        // The zero line uses the darker colour, other grid lines the light one.
        painter.setPen(tick == 0 ? kMuted : kGrid);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(kMuted);
        // Tick labels are right-aligned in the column between the margin and 6 pixels left of the
        // plot.
        painter.drawText(QRectF(kMargin, y - line / 2.0, plot.left() - kMargin - 6, line),
                         Qt::AlignRight | Qt::AlignVCenter, ValueText(tick));
    }
}

void LineChart::PaintSeries(QPainter& painter, const QRectF& plot, const ChartAxis& axis) const {
    if (labels_.empty()) return;
    const double slot = plot.width() / static_cast<double>(labels_.size());
    const double span = axis.top - axis.bottom;
    auto yOf = [&](double v) { return plot.bottom() - (v - axis.bottom) / span * plot.height(); };
    const double zero = yOf(0);
    for (const Series& s : series_) {
        if (s.style == Style::Bars) {
            // Bars touch when the months are many; a gap shows while they are few.
            const double width = std::max(slot > 4 ? slot * 0.7 : slot, 1.0);
            painter.save();
            // Bars are filled without antialiasing, and save/restore puts the hint back for the
            // lines.
            painter.setRenderHint(QPainter::Antialiasing, false);
            for (std::size_t i = 0; i < s.values.size(); ++i) {
                // A non-finite value draws as a zero-height bar.
                const double v = std::isfinite(s.values[i]) ? s.values[i] : 0;
                const double x = plot.left() + slot * (static_cast<double>(i) + 0.5) - width / 2;
                const double y = yOf(v);
                painter.fillRect(QRectF(x, std::min(y, zero), width, std::abs(y - zero)),
                                 v < 0 ? kBarNegative : s.colour);
            }
            painter.restore();
            continue;
        }
        QPolygonF points;
        points.reserve(static_cast<qsizetype>(s.values.size()));
        for (std::size_t i = 0; i < s.values.size(); ++i) {
            // Non-finite points are left out, so the line joins the finite points on either side.
            if (!std::isfinite(s.values[i])) continue;
            points << QPointF(plot.left() + slot * (static_cast<double>(i) + 0.5), yOf(s.values[i]));
        }
        painter.setPen(QPen(s.colour, 2));
        // Under a pixel per slot, there are more points than pixel columns, so the polygon is
        // thinned first.
        painter.drawPolyline(slot < 1 ? ThinToPixels(points) : points);
    }
}

void LineChart::PaintLegend(QPainter& painter, const QRectF& band) const {
    const QFontMetrics metrics(font());
    double x = band.left();
    for (const Series& s : series_) {
        // The swatch is 60% of the band's height, centred on it.
        const double swatch = band.height() * 0.6;
        painter.fillRect(QRectF(x, band.center().y() - swatch / 2, swatch, swatch), s.colour);
        x += swatch + 4;
        painter.setPen(kInk);
        const double width = metrics.horizontalAdvance(s.name);
        painter.drawText(QRectF(x, band.top(), width + 1, band.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, s.name);
        // 16 pixels separate one legend entry from the next.
        x += width + 16;
    }
}

void LineChart::PaintPointLabels(QPainter& painter, const QRectF& plot) const {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& label : labels_) widest = std::max(widest, metrics.horizontalAdvance(label));
    // room is how many labels of the widest width plus 16 fit across the plot. For a plot 400 wide
    // and a widest label of 34, it is 8; with 20 points, every label at index 0, 3, 6 and so on is
    // drawn.
    const int room = std::max(1, static_cast<int>(plot.width() / (widest + 16)));
    const int every = std::max(1, (PointCount() + room - 1) / room);
    const double slot = plot.width() / static_cast<double>(std::max(PointCount(), 1));
    painter.setPen(kMuted);
    // Starts left of the leftmost position a box can take, so the first label is always drawn.
    double drawnTo = plot.left() - 8 - 1;
    for (int i = 0; i < PointCount(); i += every) {
        const double centre = plot.left() + slot * (i + 0.5);
        QRectF box(centre - widest / 2.0 - 8, plot.bottom() + 3, widest + 16, metrics.height());
        // Keeps each box no more than 8 pixels past either edge of the plot.
        box.moveLeft(std::clamp(box.left(), plot.left() - 8, plot.right() - box.width() + 8));
        // A label kept inside the plot can reach over its neighbour: skip it.
        if (box.left() < drawnTo) continue;
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, labels_[static_cast<std::size_t>(i)]);
        drawnTo = box.right();
    }
}

}  // namespace deedwell::ui
