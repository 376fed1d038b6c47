/*
 * Writes, reads and checks the market's listing files. WriteHouseFile hands ListingContent's text
 * to the record store once the owned-home check, the one-in-eight draw and the number check pass.
 * ReadListing reads a file back into Listing.text by key, then Fill types the values and marks the
 * listing usable only when all lie in range.
 */
#include "market/Listings.h"

#include <cmath>
#include <optional>

#include "common/Numbers.h"
#include "market/RandomInt.h"

namespace deedwell {

std::string ListingContent(const ListingValues& values) {
    std::string content;
    content.reserve(32 * 24);
    for (std::size_t i = 0; i < kListingKeyCount; ++i) {
        // A key HOUSESTAGE with value 2 becomes the line "|||HOUSESTAGE|||2" followed by CR LF.
        content += "|||";
        content += kListingKeys[i];
        content += "|||";
        content += values[i];
        content += "\r\n";
    }
    return content;
}

bool IsListingNumber(std::string_view n) {
    if (n.empty() || n.size() > 15) return false;
    // A leading zero is refused only after the first digit, so "0" passes while "017" fails.
    if (n.size() > 1 && n.front() == '0') return false;
    for (char c : n)
        if (c < '0' || c > '9') return false;
    return true;
}

bool WriteHouseFile(Game& game, const ListingValues& values, std::string_view n) {
    // An owned home's file is its description for as long as the player has it.
    if (game.ledger.IsOwned(n)) return false;
    // Ownership is checked before the draw, so an owned number consumes no draw; an odd name is
    // refused only after the draw and still consumes one.
    if (RandomInt(game, 8.0) != 3) return false;
    // A name that is not a plain number would never be listed, or could
    // point outside the market folder.
    if (!IsListingNumber(n)) return false;
    return game.records.WriteListingFile(n, ListingContent(values));
}

bool WriteHouseFile(Game& game, const ListingValues& values, std::int64_t n) {
    return WriteHouseFile(game, values, std::to_string(n));
}

void Build1Property(Game& game) {
    // RandomInt gives 1 to MarketSize, so n runs from 0 to MarketSize - 1: 0 to 79 for a
    // MarketSize of 80; with MarketSize unset the draw is from 1..1 and n is 0.
    const std::int64_t n = RandomInt(game, game.state.MarketSize.value_or(0)) - 1;
    // Returning here means no house is drawn for an owned number.
    if (game.ledger.IsOwned(static_cast<double>(n))) return;
    const ListingValues values = BuildVars(game);
    WriteHouseFile(game, values, n);
}

void GenNewProperties(Game& game) {
    for (int i = 0; i < 10; ++i) Build1Property(game);
}

std::string CurrentListingPrice(const Game& game, std::string_view value) {
    const auto& years = game.state.AppreciationYears;
    if (!years) return std::string(value);
    double amount = NumberOf(value);
    // A reading that is NaN or infinite counts as 0, which keeps the grown price finite.
    if (!std::isfinite(amount)) amount = 0;
    return NumberText(Int(GrowThreePercent(amount, *years)));
}

bool InRecordRange(double value, double low) {
    return value >= low && value <= kMaxRecordAmount;
}

const std::string& Listing::Value(std::string_view key) const {
    static const std::string kNone;
    const std::size_t at = ListingKeyIndex(key);
    // An unknown key yields a reference to one static empty string, which outlives the listing.
    return at < kListingKeyCount ? text[at] : kNone;
}

namespace {

std::optional<double> FiniteNumber(const std::string& text) {
    const auto value = ParseNumber(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// A money value or floor area within [low, kMaxRecordAmount].
std::optional<double> AmountIn(const std::string& text, double low) {
    const auto value = FiniteNumber(text);
    if (!value || !InRecordRange(*value, low)) return std::nullopt;
    return value;
}

// A whole number within [low, high], as stored for a stage or a category.
std::optional<int> WholeIn(const std::string& text, int low, int high) {
    const auto value = FiniteNumber(text);
    // A fraction such as 2.5 differs from Int of itself and is refused, as is anything outside
    // [low, high].
    if (!value || *value != Int(*value) || *value < low || *value > high) return std::nullopt;
    return static_cast<int>(*value);
}

bool Fill(Listing& l) {
    const auto category = WholeIn(l.Value("HOUSEcAT"), 1, 8);
    const auto stage = WholeIn(l.Value("HOUSESTAGE"), 1, 3);
    const auto condition = WholeIn(l.Value("CONDITION"), 1, 3);
    const auto kitchen = WholeIn(l.Value("KITCHEN"), 1, 3);
    const auto bathStage = WholeIn(l.Value("BATHSTAGE"), 1, 3);
    const auto price = AmountIn(l.Value("PRICE"), kMinRecordPrice);
    const auto appraisal = AmountIn(l.Value("APRAISE"), kMinRecordPrice);
    const auto units = FiniteNumber(l.Value("UNITS"));
    const auto squareFeet = AmountIn(l.Value("SF"), 0);
    const auto rent = AmountIn(l.Value("ERENT"), 0);
    const auto neighbourhood = AmountIn(l.Value("NVALUE"), 0);
    // Every value is parsed before any is judged; one missing or out-of-range value leaves the
    // listing unusable.
    if (!category || !stage || !condition || !kitchen || !bathStage) return false;
    if (!price || !appraisal || !squareFeet || !rent || !neighbourhood) return false;
    if (!units || *units != Int(*units) || *units < 1 || *units > kMaxListingUnits) return false;
    for (std::size_t i = 0; i < l.majors.size(); ++i) {
        // Index i reads MAJOR(11 + i): index 0 is MAJOR11 and index 7 is MAJOR18.
        const std::string& flag = l.Value("MAJOR" + std::to_string(11 + i));
        if (flag != "0" && flag != "1") return false;
        l.majors[i] = flag == "1";
    }
    l.category = *category;
    l.stage = *stage;
    l.condition = *condition;
    l.kitchen = *kitchen;
    l.bathStage = *bathStage;
    l.price = *price;
    l.appraisal = *appraisal;
    l.units = *units;
    l.rent = *rent;
    l.neighbourhood = *neighbourhood;
    return true;
}

}  // namespace

Listing ReadListing(const RecordStore& records, std::string_view n) {
    Listing listing;
    listing.number = std::string(n);
    std::string content;
    listing.exists = ReadWholeFile(records.ListingPath(n), content);
    if (!listing.exists) return listing;
    for (std::size_t i = 0; i < kListingKeyCount; ++i)
        listing.text[i] = FindRecordValue(content, kListingKeys[i]);
    // The number is checked first, so Fill never runs for an odd name and the typed fields stay 0.
    listing.usable = IsListingNumber(n) && Fill(listing);
    return listing;
}

bool ListingIsValid(const RecordStore& records, std::string_view n) {
    return ReadListing(records, n).usable;
}

std::string HousePicturePath(const RecordStore& records, double category, double stage) {
    const auto whole = [](double value, double low, double high) {
        return value >= low && value <= high && value == Int(value);
    };
    // NaN fails every comparison in whole, so it too yields "".
    if (!whole(category, 1, 8) || !whole(stage, 1, 3)) return "";
    return (records.Root() / "realestate" / NumberText(category) / (NumberText(stage) + ".jpg"))
        .string();
}

}  // namespace deedwell
