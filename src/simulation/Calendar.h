#pragma once
// The game's calendar as the player reads it: month names and the date the
// main screen shows.

#include <string>

#include "state/Game.h"

namespace deedwell {

// The English name of month 1 to 12, "" for any other value.
std::string MonthName(double month);

// DisplayMonth: "February 2027"; a month outside 1 to 12 shows the year alone.
std::string DisplayMonth(const Game& game);

}  // namespace deedwell
