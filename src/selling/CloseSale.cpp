#include "selling/CloseSale.h"

#include "market/Generation.h"
#include "market/Generator.h"
#include "market/Listings.h"
#include "simulation/History.h"

namespace deedwell {

std::string SoldMessage(const std::string& address) {
    return "Your house on " + address + " has sold!";
}

Outcome CloseSale(Game& game, std::size_t row, double price) {
    Outcome outcome;
    if (row >= game.ledger.Count()) return outcome;
    const std::string listing = game.ledger.Row(row).listing;
    const std::string address = game.records.ReadListingValue("ADDRESS", listing);

    game.state.Cash = CashOf(game.state) + (price - game.ledger.Row(row).principal);
    BookSale(game, game.ledger.Row(row), price);
    // The home's units and tenants go with its row; later rows move up.
    game.ledger.Remove(row);
    game.screens.GameChanged(Change::Figures);

    // The number is no longer owned, so the market may take it back.
    const ListingValues house = BuildVars(game);
    WriteHouseFile(game, house, listing);
    game.screens.GameChanged(Change::HomesRenumbered);
    // The sale used the generator: the life's second generation, if still
    // to come (a sale before the first month).
    RunSecondGeneration(game);
    outcome.done = true;
    outcome.told.Plain(SoldMessage(address));
    return outcome;
}

}  // namespace deedwell
