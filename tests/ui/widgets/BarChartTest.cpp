// The bar chart's axis and the two ways it is fed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ui/widgets/BarChart.h"

namespace deedwell::testing {
namespace {

using ui::BarChart;

// RoundStep lifts a value to the nearest 1, 2 or 5 times a power of ten at or above it, as the
// cases show: 7 becomes 10, 101 becomes 200, 0.3 becomes 0.5, and zero or a negative value gives
// 0.
TEST(BarChart, StepsAreOneTwoOrFiveTimesAPowerOfTen) {
    const std::pair<double, double> cases[] = {
        {0, 0},   {-5, 0},    {1.25, 2},         {5, 5},     {7, 10},
        {25, 50}, {101, 200}, {13000.25, 20000}, {0.3, 0.5}, {60000, 100000}};
    for (auto [value, expected] : cases) EXPECT_DOUBLE_EQ(ui::RoundStep(value), expected) << value;
}

// The floor of 100 keeps a goal chart's top at 100 however small the net worth is, so 37.5 against
// 100 reads on an axis of 0, 50, 100.
TEST(BarChart, GoalChartsReachAtLeastAHundred) {
    BarChart chart;
    chart.SetColumnLabels({"Net Worth", "Goal"});
    chart.SetAxisFloor(100);
    // Columns are numbered from 1, so column 1 fills BarAt(0), the bar labelled "Net Worth".
    chart.SetColumn(1, 37.5);
    chart.SetColumn(2, 100);
    EXPECT_EQ(chart.BarCount(), 2);
    EXPECT_EQ(chart.BarAt(0).label.toStdString(), "Net Worth");
    EXPECT_DOUBLE_EQ(chart.Axis().top, 100);
    EXPECT_DOUBLE_EQ(chart.Axis().step, 50);

    // Once a value passes the floor the axis grows past it: 240 lifts the top to 300, while the
    // bottom stays at zero.
    chart.SetColumn(1, 240);  // beyond the goal
    EXPECT_DOUBLE_EQ(chart.Axis().top, 300);
    EXPECT_DOUBLE_EQ(chart.Axis().bottom, 0);
}

// The rows are 5, 52001 and -3000, so the step is 20000: the top is the first multiple at or above
// 52001, which is 60000, and the bottom is the first one at or below -3000, which is -20000.
TEST(BarChart, RowsReplaceEveryBarAndNegativeValuesGrowTheAxisDownwards) {
    BarChart chart;
    chart.SetRows({{"NONE", 5}, {"2028", 52001}, {"2029", -3000}});
    ASSERT_EQ(chart.BarCount(), 3);
    EXPECT_EQ(chart.BarAt(1).label.toStdString(), "2028");
    EXPECT_DOUBLE_EQ(chart.Axis().step, 20000);
    EXPECT_DOUBLE_EQ(chart.Axis().top, 60000);
    EXPECT_DOUBLE_EQ(chart.Axis().bottom, -20000);

    // With the loss gone the bottom returns to zero, and a lone 5 gets a step of 2 and a top of 6.
    chart.SetRows({{"NONE", 5}});
    EXPECT_EQ(chart.BarCount(), 1);
    EXPECT_DOUBLE_EQ(chart.Axis().bottom, 0);
    EXPECT_DOUBLE_EQ(chart.Axis().top, 6);  // 0, 2, 4, 6

    // With no bars there is nothing to scale, yet the axis still spans 0 to 1.
    chart.SetRows({});  // nothing to show still draws an axis
    EXPECT_DOUBLE_EQ(chart.Axis().top, 1);
}

// Where every bar is a loss the axis still reaches one step above zero, as
// an empty chart's does (a line chart's would stop at zero).
TEST(BarChart, AChartOfLossesKeepsAStepAboveZero) {
    // The lowest value, -250000, takes the axis down to -300000 with a step of 100000, and the
    // axis then ends at 100000 rather than at 0.
    BarChart chart;
    chart.SetRows({{"2028", -250000}, {"2029", -10}});
    EXPECT_EQ(chart.Axis().Ticks(), (std::vector<double>{-300000, -200000, -100000, 0, 100000}));
}

// For every range the axis numbers are distinct as written, each a whole
// multiple of a step of 1, 2 or 5 times a power of ten, from at or below the
// lowest value (and 0) to at or above the highest (and the floor).
TEST(BarChart, AxisNumbersAreDistinctAndRoundForEveryRange) {
    // Each case gives the bar values, the axis floor and the number pattern that ValueText uses to
    // write a tick.
    struct Case {
        std::vector<double> values;
        double floor;
        std::string pattern;
    };
    const std::vector<Case> cases = {
        {{0, 1}, 0, "#,##0"},  // a one-year plan, once "0, 1, 1"
        {{0.5, 1}, 0, "#,##0"},
        {{0, 2}, 0, "#,##0"},
        {{0, 3}, 0, "#,##0"},
        {{1, 5}, 0, "#,##0"},
        {{0, 7}, 0, "#,##0"},
        {{0, 100}, 0, "#,##0"},
        {{37.5, 100}, 100, "#,##0"},
        {{0.2, 0}, 100, "#,##0"},
        {{0.001}, 0, "#,##0"},
        {{0.004, 0.003}, 0, "0.00"},
        {{0.3}, 0, "0.00"},
        {{2.5, 1.25}, 0, "0.0"},
        {{5}, 0, "$#,##0"},
        {{2001, 2150}, 0, "$#,##0"},
        {{52001, -3000}, 0, "$#,##0"},
        {{-1, 19}, 0, "$#,##0"},
        {{-0.4}, 0, "$#,##0"},
        {{-250000, -10}, 0, "$#,##0"},
        {{999999}, 0, "$#,##0"},
        {{2.5e6, 1e6}, 0, "$#,##0"},
        {{123456789}, 0, "$#,##0"},
        {{4.2e12, -7e11}, 0, "$#,##0"},
        {{}, 0, "#,##0"},
    };
    // Each case gets a fresh chart that is fed rows, then a floor, then a pattern, so nothing
    // carries over from an earlier case.
    for (const Case& c : cases) {
        BarChart chart;
        std::vector<BarChart::Bar> bars;
        for (double v : c.values) bars.push_back({QStringLiteral("x"), v});
        chart.SetRows(bars);
        chart.SetAxisFloor(c.floor);
        chart.SetValueFormat(c.pattern);
        const std::vector<double> ticks = chart.Axis().Ticks();
        std::string written;
        // The written ticks go into the trace, so a failing case shows the axis as a reader would
        // see it.
        for (double t : ticks) written += chart.ValueText(t).toStdString() + " ";
        SCOPED_TRACE(written);

        ASSERT_GE(ticks.size(), 2u);
        EXPECT_LE(ticks.size(), 7u);
        const double step = chart.Axis().step;
        // The 1e-9 added before floor keeps a log10 that lands just under a whole number from
        // dropping a power: without it a step of 1000 could read as 10 times 100 and fail the
        // mantissa check.
        const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        const double mantissa = step / power;
        EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                    std::abs(mantissa - 5) < 1e-9)
            << step;
        std::set<QString> texts;
        for (double t : ticks) {
            EXPECT_NEAR(t / step, std::round(t / step), 1e-9) << t;
            texts.insert(chart.ValueText(t));
        }
        // The set holds each distinct tick text, so two ticks that print alike, such as "0, 1, 1"
        // under "#,##0", make it smaller than the list of ticks.
        EXPECT_EQ(texts.size(), ticks.size());
        // Every value, and zero, must lie between the first tick and the last.
        for (double v : c.values) {
            EXPECT_LE(ticks.front(), std::min(v, 0.0));
            EXPECT_GE(ticks.back(), v);
        }
        EXPECT_LE(ticks.front(), 0);
        EXPECT_GE(ticks.back(), c.floor);
    }
}

// Values of 0 and 1 give exactly the ticks 0 and 1, with no repeated tick; raising column 2 to 100
// spreads them to 0, 50 and 100.
TEST(BarChart, AOneYearPlanReadsZeroAndOne) {
    BarChart chart;
    chart.SetColumn(1, 0);
    chart.SetColumn(2, 1);
    EXPECT_EQ(chart.Axis().Ticks(), (std::vector<double>{0, 1}));
    chart.SetColumn(2, 100);
    EXPECT_EQ(chart.Axis().Ticks(), (std::vector<double>{0, 50, 100}));
}

// Setting column 2 creates bars 1 and 2, and the first holds 0 because it was never given a value.
TEST(BarChart, ColumnsBelowOneAreIgnored) {
    BarChart chart;
    chart.SetColumn(0, 50);
    chart.SetColumn(-1, 50);
    EXPECT_EQ(chart.BarCount(), 0);
    chart.SetColumn(2, 25);
    EXPECT_EQ(chart.BarCount(), 2);
    EXPECT_DOUBLE_EQ(chart.BarAt(0).value, 0);
}

}  // namespace
}  // namespace deedwell::testing
