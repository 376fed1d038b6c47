#pragma once
// The whole market drawn afresh: listings 0 to MarketSize, one house each.
//
// The loading window draws it at every start, a listing at a time so the
// player can watch. Each life then draws it once more, quietly: the first
// time the generator is used outside the loading window (the life's first
// month, or a sale before it), at the end of that action and before its
// save. The save then holds both the new listings and the flag that says
// the generation ran, so quitting at once loses nothing, and a life
// continued later never draws it again.

#include "state/Game.h"

namespace deedwell {

// The highest listing number a generation draws: MarketSize, 80 while unset.
int LastListingNumber(const GameState& state);

// One listing of a generation: a house drawn (BuildVars) and written as
// listing n (WriteHouseFile: one call in eight, never over an owned home).
void GenerateListing(Game& game, int n);

// The quiet second generation: unless the life has had it
// (SecondGenerationRun), every listing from 0 to LastListingNumber, then
// SecondGenerationRun. Shows nothing and opens no window. Returns whether
// it ran.
bool RunSecondGeneration(Game& game);

}  // namespace deedwell
