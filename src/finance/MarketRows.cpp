/*
 * Collects one MarketRow per readable listing record, in the order ListRecords gives, the same
 * order the browser's scroll positions use. Each row reads its listing once, takes the condition
 * words from the browser's own view, and takes price and appraisal from the deal analysis at the
 * market terms.
 */
#include "finance/MarketRows.h"

#include "common/Numbers.h"
#include "market/Listings.h"

namespace deedwell {

std::vector<MarketRow> MarketRows(const Game& game) {
    std::vector<MarketRow> rows;
    const std::vector<std::string> names = game.records.ListRecords("realestate");
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Listing listing = ReadListing(game.records, names[i]);
        if (!listing.usable) continue;
        MarketRow row;
        // This is the index among all records, not among kept rows, so a skipped record leaves a
        // gap and the position still finds this listing in the browser.
        row.position = static_cast<int>(i);
        row.listing = listing.number;
        row.address = listing.Value("ADDRESS");
        row.type = listing.Value("TYPE");
        row.units = listing.units;
        row.condition = listing.condition;
        // The browser's words for the condition.
        row.conditionText = ShowListing(game, row.position).condition;
        // CurrentListingPrice gives text; NumberOf turns it back into a number so rows can be
        // sorted.
        row.neighbourhood = NumberOf(CurrentListingPrice(game, listing.Value("NVALUE")));
        row.owned = game.ledger.IsOwned(listing.number);
        row.deal =
            AnalyseDeal(game, SnapshotOf(game, listing), kMarketRateOption, kMarketTermOption);
        // Taken from the analysis, so these are grown to the current year exactly as the deal
        // would use them.
        row.price = row.deal.terms.price;
        row.appraisal = row.deal.terms.appraisal;
        row.instantEquity = row.appraisal - row.price;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace deedwell
