/*
 * Builds the value axis in three steps. RoundStep rounds a raw step up to 1, 2 or 5 times a power
 * of ten. LeastStepOf reads a display pattern's decimal places. MakeChartAxis takes the larger of
 * the two steps and snaps the bottom and top to its multiples. Ticks then lists the grid values
 * from bottom to top.
 */
#include "ui/widgets/ChartAxis.h"

#include <algorithm>
#include <cmath>

namespace deedwell::ui {

double RoundStep(double value) {
    // The negated test also sends NaN to 0.
    if (!(value > 0)) return 0;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 5.0, 10.0}) {
        // The tolerance stops a tiny floating error from skipping a step. For 12.5 the power is
        // 10: 10 is too small, so 20 is returned. For 300, 100 and 200 are too small, so 500 is
        // returned.
        if (step * power >= value * (1 - 1e-12)) return step * power;
    }
    // Reached only if rounding defeats every candidate.
    return 10 * power;
}

double LeastStepOf(std::string_view pattern) {
    const std::size_t dot = pattern.find('.');
    // A pattern with no decimal point writes whole numbers, so the least step is 1.
    if (dot == std::string_view::npos) return 1;
    // Counts the digit places after the point: "0.00" has 2, giving 0.01.
    const auto places = std::count_if(pattern.begin() + static_cast<std::ptrdiff_t>(dot),
                                      pattern.end(), [](char c) { return c == '0' || c == '#'; });
    return std::pow(10.0, -static_cast<double>(places));
}

ChartAxis MakeChartAxis(double low, double high, int mostSteps, double leastStep) {
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    ChartAxis axis;
    // For values from -50 to 0 with 4 steps and a least step of 1: max(RoundStep(12.5), 1) gives a
    // step of 20.
    axis.step = std::max(RoundStep((high - low) / std::max(mostSteps, 1)), RoundStep(leastStep));
    // Non-finite input, such as an infinite high, makes the step infinite, and it falls back to 1.
    if (!(axis.step > 0) || !std::isfinite(axis.step)) axis.step = 1;
    axis.bottom = std::floor(low / axis.step + 1e-9) * axis.step;
    // The top is at least one step above the bottom. For low = high = 0 the step is 1, the bottom
    // 0 and the top 1.
    axis.top = std::max(std::ceil(high / axis.step - 1e-9), axis.bottom / axis.step + 1) * axis.step;
    return axis;
}

std::vector<double> ChartAxis::Ticks() const {
    std::vector<double> ticks;
    // Rounding the count keeps a quotient such as 3.9999999 from losing the top tick.
    const long count = std::lround((top - bottom) / step);
    for (long i = 0; i <= count; ++i) ticks.push_back(bottom + static_cast<double>(i) * step);
    return ticks;
}

}  // namespace deedwell::ui
