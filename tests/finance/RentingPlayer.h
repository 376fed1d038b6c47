#pragma once
// The player the buying and trainer tests start from: March 2026, the first
// year of a plan for $1,000,000 in 25 years, renting at $700 a month on a good
// income of $4,800, with $40,000 in cash. No new year comes before the next
// month. Listing "5" is the sample house without its roof to replace, so
// tenants may come as soon as it is bought.

#include "finance/ListingFiles.h"
#include "state/GameState.h"

namespace deedwell::testing {

// Sets the player on top of whatever `state` holds (the game's defaults, as
// a rule) and writes listing "5" into `shell`'s program directory.
inline void MakeRentingPlayer(TestGame& shell, GameState& state) {
    state.YearsPlayed = 1;
    state.CurrentYear = 2026;
    state.CurrentMonth = 3;
    state.Cash = 40000;
    state.MonthlyIncome = "4800";
    state.LivingCost = 700;
    state.HasHome = "YES";
    state.NetWorthGoal = "1000000";
    state.GoalYears = 25;
    WriteListing(shell, "5", With(SampleHouse(), "MAJOR13", "0"));
}

}  // namespace deedwell::testing
