/*
 * Paints a bar chart by hand from a list of labelled values. Each setter stores its input and
 * calls update(), so the chart repaints once the event loop runs. Axis() derives the value range
 * from the bars, the optional floor and the value pattern. paintEvent then lays out the card,
 * title, axis labels, grid, zero line and bars, with each value written over its bar and its label
 * under it, using the same axis and the same ValueText as the getters.
 */
#include "ui/widgets/BarChart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "common/Numbers.h"
#include "ui/text/Text.h"
#include "ui/widgets/ChartStyle.h"

namespace deedwell::ui {

using namespace chart;

namespace {
// Four steps at most from the bottom of the axis to its top.
constexpr int kMostSteps = 4;
}  // namespace

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BarChart::SetTitle(const QString& title) {
    title_ = title;
    update();
}

void BarChart::SetRows(std::vector<Bar> rows) {
    bars_ = std::move(rows);
    update();
}

void BarChart::SetColumn(int column, double value) {
    // Columns are 1-based, so 0 or less is ignored. SetColumn(3, v) on a one-bar chart grows it to
    // three bars, and the new bar 2 has an empty label and value 0.
    if (column < 1) return;
    if (bars_.size() < static_cast<std::size_t>(column))
        bars_.resize(static_cast<std::size_t>(column));
    bars_[static_cast<std::size_t>(column - 1)].value = value;
    update();
}

void BarChart::SetColumnLabels(const QStringList& labels) {
    // Extra labels add bars with value 0. If there are fewer labels than bars, the later bars keep
    // their old labels.
    if (bars_.size() < static_cast<std::size_t>(labels.size())) {
        bars_.resize(static_cast<std::size_t>(labels.size()));
    }
    for (qsizetype i = 0; i < labels.size(); ++i)
        bars_[static_cast<std::size_t>(i)].label = labels[i];
    update();
}

void BarChart::SetAxisFloor(double top) {
    axisFloor_ = top;
    update();
}

void BarChart::SetValueFormat(std::string pattern, QString suffix) {
    pattern_ = std::move(pattern);
    suffix_ = std::move(suffix);
    update();
}

ChartAxis BarChart::Axis() const {
    double low = 0;
    // high starts at the floor but never below 0, and low starts at 0, so zero always lies on the
    // axis.
    double high = std::max(axisFloor_, 0.0);
    for (const Bar& bar : bars_) {
        low = std::min(low, bar.value);
        high = std::max(high, bar.value);
    }
    // The step is never finer than the pattern writes, so two grid lines never show the same
    // number.
    ChartAxis axis = MakeChartAxis(low, high, kMostSteps, LeastStepOf(pattern_));
    // A chart of losses keeps one step above zero, as an empty one does.
    axis.top = std::max(axis.top, axis.step);
    return axis;
}

QString BarChart::ValueText(double value) const {
    return Q(Format(value, pattern_)) + suffix_;
}

QSize BarChart::sizeHint() const {
    return {320, 180};
}
QSize BarChart::minimumSizeHint() const {
    return {160, 120};
}

void BarChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel antialiased frame on pixel centres.
    const QRectF whole = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    PaintCard(painter, whole);

    QFont font = this->font();
    QFont titleFont = font;
    titleFont.setBold(true);
    const QFontMetrics metrics(font);
    const int line = metrics.height();

    // Title band, axis labels on the left, bar labels along the bottom.
    QRectF plot = whole.adjusted(8, 6, -10, -6);
    if (!title_.isEmpty()) {
        painter.setFont(titleFont);
        painter.setPen(kInk);
        painter.drawText(QRectF(plot.left(), plot.top(), plot.width(), line),
                         Qt::AlignHCenter | Qt::AlignVCenter, title_);
        // The plot starts below the title band, one line plus 4 pixels lower.
        plot.setTop(plot.top() + line + 4);
    }
    painter.setFont(font);

    const ChartAxis axis = Axis();
    const double top = axis.top;
    const double bottom = axis.bottom;
    const QString topText = ValueText(top);
    const QString bottomText = ValueText(bottom);
    // The axis label column is as wide as the wider of the top and bottom labels, plus a 6 pixel
    // gap.
    const int axisWidth =
        std::max(metrics.horizontalAdvance(topText), metrics.horizontalAdvance(bottomText)) + 6;
    plot.setLeft(plot.left() + axisWidth);
    plot.setBottom(plot.bottom() - line - 4);
    // Reserves a line and a half above the top tick, so the value over the tallest bar stays
    // inside the card.
    plot.setTop(plot.top() + line / 2.0 + line);  // room for the value over the tallest bar
    // On a widget too small for a plot, only the card and title are painted.
    if (plot.height() < 10 || plot.width() < 10) return;

    auto yOf = [&](double v) {
        // Maps the axis bottom to the plot's bottom edge and the top to its top edge. The span is
        // never zero, because bottom is at most 0 and top is at least one step above 0.
        return plot.bottom() - (v - bottom) / (top - bottom) * plot.height();
    };

    // A grid line at every step of the axis.
    for (double v : axis.Ticks()) {
        const double y = yOf(v);
        painter.setPen(kGrid);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(kMuted);
        painter.drawText(QRectF(whole.left() + 4, y - line / 2.0, axisWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter, ValueText(v));
    }
    painter.setPen(kMuted);
    // The zero line is drawn over the grid in the darker colour, as the base the bars grow from.
    painter.drawLine(QPointF(plot.left(), yOf(0)), QPointF(plot.right(), yOf(0)));

    if (bars_.empty()) return;
    // Each bar gets an equal slot, and the bar fills 60% of it, at most 72 pixels. A plot 300 wide
    // with 3 bars gives slots of 100 and bars of 60.
    const double slot = plot.width() / static_cast<double>(bars_.size());
    const double barWidth = std::min(slot * 0.6, 72.0);
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        const Bar& bar = bars_[i];
        const double centre = plot.left() + slot * (static_cast<double>(i) + 0.5);
        const double y0 = yOf(0);
        const double y1 = yOf(bar.value);
        // The rectangle runs from the zero line to the value, so a negative bar hangs below zero.
        QRectF rectBar(centre - barWidth / 2, std::min(y0, y1), barWidth, std::abs(y1 - y0));
        QPainterPath barPath;
        barPath.addRoundedRect(rectBar, 3, 3);
        painter.fillPath(barPath, bar.value < 0 ? kBarNegative : kBar);

        painter.setPen(kInk);
        const QString valueText = ValueText(bar.value);
        // The value sits just above the bar's upper edge. For a negative bar that edge is the zero
        // line.
        painter.drawText(QRectF(centre - slot / 2, std::min(y0, y1) - line - 2, slot, line),
                         Qt::AlignHCenter | Qt::AlignBottom, valueText);
        painter.setPen(kMuted);
        // Labels sit under the plot, centred on their slot.
        painter.drawText(QRectF(centre - slot / 2, plot.bottom() + 3, slot, line),
                         Qt::AlignHCenter | Qt::AlignTop, bar.label);
    }
}

}  // namespace deedwell::ui
