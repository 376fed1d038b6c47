/*
 * Runs the home window and moves the player into a unit of an owned home. RefreshInformation and
 * ListTheHomes read game state and listing records; LoadUnits remembers the chosen row and builds
 * the unit list. LetsMoveIn checks cash, row, unit and the listing record before changing
 * anything, then clears any LIVING unit, marks the new one and fills the Home fields of the game
 * state from the record. Clearing first keeps at most one LIVING unit in the ledger.
 */
#include "property/MoveIn.h"

#include <cstddef>
#include <optional>

#include "common/Numbers.h"
#include "market/Listings.h"
#include "property/Renting.h"
#include "simulation/History.h"

namespace deedwell {

namespace {

// Charged in full and booked as a moving cost; cash must be strictly above it.
constexpr double kMoveInCost = 1000;

// What a move-in needs from the home's listing record, read and checked
// before anything changes.
struct HomeRecord {
    double sf = 0;
    double units = 0;
    double rent = 0;
    std::string address;
};

std::optional<HomeRecord> ReadHomeRecord(const Game& game, const std::string& listing) {
    // A missing or non-number value gives nullopt and refuses the move.
    const auto sf = ParseNumber(game.records.ReadListingValue("SF", listing));
    const auto units = ParseNumber(game.records.ReadListingValue("UNITS", listing));
    const auto rent = ParseNumber(game.records.ReadListingValue("ERENT", listing));
    std::string address = game.records.ReadListingValue("ADDRESS", listing);
    // The same ranges as for buying: a record edited since cannot carry a
    // figure into the month's sums that they cannot hold.
    if (!sf || !InRecordRange(*sf, 0) || !units || *units < 1 || *units > kMaxListingUnits ||
        *units != Int(*units) || !rent || !InRecordRange(*rent, 0) || address.empty()) {
        // For example 2.5 units, 0 units, more than kMaxListingUnits or an empty address all land
        // here.
        return std::nullopt;
    }
    return HomeRecord{*sf, *units, *rent, std::move(address)};
}

}  // namespace

HomeWindowView RefreshInformation(Game& game) {
    HomeWindowView view;
    const GameState& s = game.state;
    view.CashBar = HomeCashBarText(game);
    // An empty HomeAddress means no home: the view keeps its "Homeless" defaults and the main
    // screen is not redrawn.
    if (s.HomeAddress.empty()) return view;
    view.homeless = false;
    view.RentInfo = {s.HomeAddress, Format(s.HomeRent, "$0"), Format(s.HomeUtilities, "$0"),
                     Format(s.LivingCost, "$0"), NumberText(s.HomeSquareFeet) + "sf"};
    view.picture = s.HomePicture;
    game.screens.GameChanged(Change::Figures);
    return view;
}

std::vector<std::string> ListTheHomes(const Game& game) {
    std::vector<std::string> entries;
    for (const auto& home : game.ledger.Rows()) {
        std::string address = game.records.ReadListingValue("ADDRESS", home.listing);
        // A row whose listing has no address still gets an entry, so positions stay equal to
        // ledger rows.
        if (address.empty()) address = "(listing " + home.listing + ")";
        const std::string units = game.records.ReadListingValue("UNITS", home.listing);
        entries.push_back(address + " (" + units + " Units)");
    }
    return entries;
}

std::string OwnedHomePicture(const Game& game, int row) {
    // HasRow takes the int, so -1 is refused before the cast to size_t.
    if (!game.ledger.HasRow(row)) return "";
    const OwnedHome& home = game.ledger.Row(static_cast<std::size_t>(row));
    return HousePicturePath(game.records, home.category, home.stage);
}

UnitList LoadUnits(Game& game, int row) {
    // Stored before the row check, so -1 or a missing row is remembered too.
    game.state.CurrentUnitRow = row;
    UnitList list;
    if (!game.ledger.HasRow(row)) return list;
    const auto& units = game.ledger.Row(static_cast<std::size_t>(row)).units;
    for (std::size_t j = 0; j < units.size(); ++j) {
        list.entries.emplace_back(UnitStateText(units[j]));
        // Only the first Unrented unit is preselected; Rented and Living units are skipped.
        if (list.selected < 0 && units[j] == UnitState::Unrented)
            list.selected = static_cast<int>(j);
    }
    return list;
}

Outcome LetsMoveIn(Game& game, int row, int unit) {
    Outcome outcome;
    GameState& s = game.state;
    // Checked before the selection, so a press with no unit and cash of 1000 or less still gets
    // this message.
    if (!(CashOf(s) > kMoveInCost)) {
        outcome.told.Message(
            "Sorry folks!  Can't move in without a few bucks to pay the trucks and get the lights "
            "turned out.  Better figure something else out.");
        return outcome;
    }
    if (!game.ledger.HasRow(row) || unit < 0) return outcome;
    const std::size_t r = static_cast<std::size_t>(row);
    const std::size_t u = static_cast<std::size_t>(unit);
    if (u >= game.ledger.Row(r).units.size()) return outcome;
    // A Living unit passes, so moving into the unit already lived in is allowed and re-marks it.
    if (game.ledger.Row(r).units[u] == UnitState::Rented) {
        outcome.told.Message(
            "Sorry folks!  You already rented this home to a fine good of ruff-necks and they "
            "arent "
            "going anywhere for a while.");
        return outcome;
    }
    // The record is read and checked before any change, so a bad record leaves the ledger and cash
    // as they were.
    const auto record = ReadHomeRecord(game, game.ledger.Row(r).listing);
    if (!record) {
        outcome.told.Message(kUnreadableHomeMessage);
        return outcome;
    }

    // Clearing must come before marking; the other order would clear the new unit too.
    VacateLivingUnits(game);
    game.ledger.Row(r).units[u] = UnitState::Living;
    s.HasHome = "YES";
    s.HomeSquareFeet = record->sf;
    s.HomeRent = record->rent;
    // The unit's share of utilities: 1800 sf over 3 units at rate 0.1 gives 60, and LivingCost is
    // 60 plus the rent.
    s.HomeUtilities = s.HomeSquareFeet / record->units * s.UtilityRate.value_or(0);
    s.LivingCost = s.HomeUtilities + s.HomeRent;
    s.HomeAddress = record->address;
    s.HomePicture = OwnedHomePicture(game, row);
    s.Cash = CashOf(s) - kMoveInCost;
    BookMovingCost(game, kMoveInCost);
    game.screens.GameChanged(Change::Figures);
    // Both the main screen and the home window are redrawn, then the game is told of the change.
    game.screens.GameChanged(Change::Residence);
    game.Changed();
    outcome.done = true;
    outcome.told.Message("Enjoy your move!");
    return outcome;
}

void VacateLivingUnits(Game& game) {
    for (auto& home : game.ledger.Rows()) {
        for (auto& unit : home.units) {
            if (unit == UnitState::Living) unit = UnitState::Unrented;
        }
    }
}

}  // namespace deedwell
