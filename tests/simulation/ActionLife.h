#pragma once
// A life ready for every player action: a duplex worth 150,000 with 105,000
// owed (listing 12), one unit let, a roof to replace; a house for sale at
// 103,000 appraised at 106,090 (listing 5); a house to rent (rental 1). The
// player has 200,000 in cash and no home yet.

#include <string>
#include <utility>
#include <vector>

#include "finance/ListingFiles.h"
#include "support/Fakes.h"

namespace deedwell::testing {

inline void WriteKeys(TestGame& t, const std::string& number,
                      const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string content;
    for (const auto& [key, value] : keys) content += "|||" + key + "|||" + value + "\r\n";
    t.records.WriteListingFile(number, content);
}

// Sets up `game` (t.game unless a test plays with ports of its own) over the
// records of `t`.
inline void SetUpActionLife(TestGame& t, Game& game) {
    InitDefaults(game.state);
    game.state.Cash = 200000;
    game.state.MonthlyIncome = "4800";
    game.state.LivingCost = 700;
    game.state.HasHome = "NO";
    WriteKeys(t, "12",
              {{"ADDRESS", "12 Lake Drive"}, {"UNITS", "2"}, {"SF", "1800"}, {"ERENT", "700"}});
    OwnedHome home;
    home.listing = "12";
    home.payment = 700;
    home.principal = 105000;
    home.rate = 8;
    home.term = 30;
    home.value = 150000;
    home.purchaseValue = 140000;
    home.category = 2;
    home.stage = 1;
    home.condition = 1;
    home.kitchen = 1;
    home.bathroom = 1;
    home.rent = 700;
    home.Major(13) = true;
    home.units = {UnitState::Rented, UnitState::Unrented};
    game.ledger.Append(std::move(home));

    WriteListing(t, "5", SampleHouse());
    ReplaceWholeFile(t.records.RentalPath("1"),
                     "|||RENT|||650\r\n|||SF|||1000\r\n|||ADDRESS|||7 Birch Lane\r\n");
}

}  // namespace deedwell::testing
