#pragma once
// The game's line chart: a value per month for a whole life, as lines (net
// worth, debt) or as bars (a month's cash flow), over a value axis with round,
// distinct ticks, with a legend and a tool tip for the month under the mouse.
//
// Every series has one value per point; the points share their labels
// ("March 2027"), which the tool tip and the few labels under the plot show.
// Values are written with one of the game's display patterns ("$#,##0").

#include <QColor>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/widgets/ChartAxis.h"

namespace deedwell::ui {

class LineChart : public QWidget {
    Q_OBJECT

  public:
    explicit LineChart(QWidget* parent = nullptr);

    enum class Style { Line, Bars };

    struct Series {
        QString name;
        QColor colour;
        Style style = Style::Line;
        std::vector<double> values;  // one per point
    };

    void SetTitle(const QString& title);
    QString Title() const { return title_; }

    // Replaces every point label and every series. A series shorter than the
    // labels ends early; a longer one is cut.
    void SetData(std::vector<QString> labels, std::vector<Series> series);

    // How values are written on the axis and in the tool tip.
    void SetValueFormat(std::string pattern);

    int PointCount() const { return static_cast<int>(labels_.size()); }
    int SeriesCount() const { return static_cast<int>(series_.size()); }
    const Series& SeriesAt(int index) const { return series_.at(static_cast<std::size_t>(index)); }

    // The value axis as drawn.
    ChartAxis Axis() const;
    // The point whose column holds `x` in widget coordinates, -1 outside the plot.
    int PointAt(double x) const;
    // The tool tip of point `index`: its label, then one line per series.
    QString ToolTipText(int index) const;
    // A value as the axis writes it.
    QString ValueText(double value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // Where the values are drawn, for the current size and texts.
    QRectF PlotArea() const;
    void PaintAxis(QPainter& painter, const QRectF& plot, const ChartAxis& axis) const;
    void PaintSeries(QPainter& painter, const QRectF& plot, const ChartAxis& axis) const;
    void PaintLegend(QPainter& painter, const QRectF& band) const;
    void PaintPointLabels(QPainter& painter, const QRectF& plot) const;

    QString title_;
    std::vector<QString> labels_;
    std::vector<Series> series_;
    std::string pattern_ = "#,##0";
};

}  // namespace deedwell::ui
