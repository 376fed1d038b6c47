/*
 * Turns the stored month and year into the date text the main screen shows, looking month names up
 * by their number.
 */
#include "simulation/Calendar.h"

#include <array>
#include <cstddef>

#include "common/Numbers.h"

namespace deedwell {

std::string MonthName(double month) {
    static constexpr std::array<const char*, 12> kNames{
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December",
    };
    // NaN, out-of-range and fractional months are rejected before indexing, so 0, 13 or 2.5 all
    // give "".
    if (!(month >= 1 && month <= 12) || month != Int(month)) return "";
    return kNames[static_cast<std::size_t>(month) - 1];
}

std::string DisplayMonth(const Game& game) {
    const std::string name = MonthName(game.state.CurrentMonth);
    const std::string year = NumberText(game.state.CurrentYear);
    return name.empty() ? year : name + " " + year;
}

}  // namespace deedwell
