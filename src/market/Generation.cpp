/*
 * Draws the whole market afresh: each listing number from 0 through MarketSize gets a new house
 * offered to WriteHouseFile, and the second pass runs once per life.
 */
#include "market/Generation.h"

#include <cstdint>

#include "market/Generator.h"
#include "market/Listings.h"

namespace deedwell {

int LastListingNumber(const GameState& state) {
    return static_cast<int>(state.MarketSize.value_or(80));
}

void GenerateListing(Game& game, int n) {
    const ListingValues values = BuildVars(game);
    WriteHouseFile(game, values, static_cast<std::int64_t>(n));
}

bool RunSecondGeneration(Game& game) {
    if (game.state.SecondGenerationRun) return false;
    const int last = LastListingNumber(game.state);
    // The bound is inclusive: with MarketSize unset, numbers 0 to 80 are drawn, 81 in all.
    for (int n = 0; n <= last; ++n) GenerateListing(game, n);
    game.state.SecondGenerationRun = true;
    return true;
}

}  // namespace deedwell
