#pragma once
// The value axis of the game's charts: grid lines at round numbers (1, 2 or 5
// times a power of ten) from a bottom at or below every value to a top at or
// above it. Charts whose values are written as whole numbers pass a least
// step of 1, so that no two grid lines ever carry the same label.

#include <string_view>
#include <vector>

namespace deedwell::ui {

struct ChartAxis {
    double bottom = 0;
    double top = 1;
    double step = 1;

    // The values of the grid lines, bottom to top.
    std::vector<double> Ticks() const;
};

// The axis for values from `low` to `high` with at most `mostSteps` steps
// between bottom and top and no step below `leastStep`. Zero is always on the
// axis; an empty range gets one step above zero.
ChartAxis MakeChartAxis(double low, double high, int mostSteps, double leastStep);

// The least step a display pattern can write without two ticks reading the
// same: 1 for whole numbers ("$#,##0"), 0.01 for two decimal places ("0.00").
double LeastStepOf(std::string_view pattern);

// The smallest of 1, 2 or 5 times a power of ten that is at least `value`
// (0 for 0 or less).
double RoundStep(double value);

}  // namespace deedwell::ui
