// The line chart: its axis, its points under the mouse, its tool tips, and
// what it makes of odd data.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>
#include <set>

#include "ui/widgets/LineChart.h"

namespace deedwell::testing {
namespace {

using ui::ChartAxis;
using ui::LineChart;

// Every axis covers its values with at most the steps asked for, starts and
// ends on a tick, and its ticks are round and read differently when written
// as whole numbers.
TEST(ChartAxis, TicksAreRoundDistinctAndCoverTheValues) {
    struct Case {
        double low, high, leastStep;
    };
    const Case cases[] = {{0, 1, 1},         {0, 0, 1},          {0, 5, 1},
                          {0, 100, 1},       {0, 0.3, 0.01},     {0, 0.001, 0.01},
                          {-3000, 52001, 1}, {-250000, -10, 1},  {0, 2.5e9, 1},
                          {17, 23, 1},       {0, 1e15, 1},       {-1, 1, 1}};
    for (const Case& c : cases) {
        const ChartAxis axis = ui::MakeChartAxis(c.low, c.high, 5, c.leastStep);
        const std::vector<double> ticks = axis.Ticks();
        SCOPED_TRACE(std::to_string(c.low) + " to " + std::to_string(c.high));
        ASSERT_GE(ticks.size(), 2u);
        EXPECT_LE(ticks.size(), 7u);
        EXPECT_LE(axis.bottom, std::min(c.low, 0.0));
        EXPECT_GE(axis.top, std::max(c.high, 0.0));
        EXPECT_GE(axis.step, c.leastStep * (1 - 1e-12));
        const double power = std::pow(10.0, std::floor(std::log10(axis.step)));
        const double mantissa = axis.step / power;
        EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                    std::abs(mantissa - 5) < 1e-9)
            << axis.step;
        std::set<long long> written;
        for (double tick : ticks) written.insert(std::llround(tick / c.leastStep));
        EXPECT_EQ(written.size(), ticks.size()) << "two ticks read the same";
        EXPECT_TRUE(written.count(0)) << "zero is on the axis";
    }
}

LineChart::Series Months(const QString& name, std::vector<double> values,
                         LineChart::Style style = LineChart::Style::Line) {
    return {name, QColor(0x2f, 0x7d, 0x6d), style, std::move(values)};
}

TEST(LineChart, TheToolTipNamesTheMonthAndEachSeriesInMoney) {
    LineChart chart;
    chart.SetValueFormat("$#,##0");
    chart.SetData({"January 2027", "February 2027"},
                  {Months("Net worth", {2001, 14503.6}), Months("Debt", {0, 88580})});
    EXPECT_EQ(chart.ToolTipText(1).toStdString(),
              "February 2027\nNet worth: $14,504\nDebt: $88,580");
    EXPECT_EQ(chart.ToolTipText(2).toStdString(), "");
    EXPECT_EQ(chart.Axis().top, 100000);
}

TEST(LineChart, EveryPointOfTheWidthBelongsToOneMonthInOrder) {
    LineChart chart;
    std::vector<QString> labels;
    std::vector<double> values;
    for (int i = 0; i < 1200; ++i) {
        labels.push_back(QString::number(i));
        values.push_back(i * 100.0);
    }
    chart.SetData(labels, {Months("Net worth", values)});
    chart.resize(900, 300);
    EXPECT_EQ(chart.PointAt(0), -1) << "left of the plot";
    int last = -1;
    int seen = 0;
    for (double x = 0; x < 900; x += 0.25) {
        const int index = chart.PointAt(x);
        if (index < 0) continue;
        EXPECT_GE(index, last);
        last = index;
        ++seen;
    }
    EXPECT_GT(seen, 2800);
    EXPECT_EQ(last, 1199);
}

// Odd data is drawn without a crash: nothing at all, series of other lengths,
// values that are not finite, a widget too small for a plot.
TEST(LineChart, PaintsOddDataWithoutFailing) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    LineChart chart;
    chart.SetTitle("Net worth");
    for (QSize size : {QSize(560, 260), QSize(30, 20)}) {
        chart.resize(size);
        QImage image(size, QImage::Format_ARGB32);
        chart.SetData({}, {});
        chart.render(&image);
        chart.SetData({"a", "b", "c"}, {Months("Short", {1}), Months("Long", {1, 2, 3, 4, 5}),
                                       Months("Odd", {nan, inf, -inf}, LineChart::Style::Bars)});
        chart.render(&image);
    }
    EXPECT_EQ(chart.SeriesAt(1).values.size(), 3u) << "a series longer than the labels is cut";
    EXPECT_TRUE(std::isfinite(chart.Axis().top));
}

}  // namespace
}  // namespace deedwell::testing
