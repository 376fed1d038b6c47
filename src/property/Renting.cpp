/*
 * Builds the rent window's figures for a rental chosen by its list position, and moves the player
 * into one. ReadRental reads a record's RENT, SF and ADDRESS once. ShowRental turns that read into
 * labels, and RentMe charges and sets the living figures from its own read. Positions index the
 * name-sorted list of renthouses records, and the picture path follows the same position. So the
 * view and the move-in agree only while that list is unchanged.
 */
#include "property/Renting.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "common/Numbers.h"
#include "hints/Hints.h"
#include "market/Listings.h"
#include "records/RecordFiles.h"
#include "simulation/History.h"

namespace deedwell {

namespace {

// Part of the move-in cost: rent 800 gives 2 × 800 + 1000 = 2600.
constexpr double kMovingExpense = 1000;

double RateOf(const GameState& s) {
    // An empty rate reads as the same 0.5 that OpenRentWindow stores, so the figures agree even
    // before the window has opened.
    return s.UtilityRate.value_or(0.5);
}

// The rental at a list position, read once.
struct Rental {
    bool exists = false;
    std::string name;
    std::string rentText, sfText, address;
    std::optional<double> rent, sf;

    // Only a record with a real rent and floor area can be moved into; the
    // figures of any other are shown as if they were 0.
    bool Rentable() const { return exists && rent && sf; }
    double Rent() const { return rent.value_or(0); }
    double Sf() const { return sf.value_or(0); }
};

// A rent or floor area the month's sums can carry (Listings.h), else none.
std::optional<double> InRange(std::optional<double> value, double low) {
    // A number that is missing or out of range becomes none, so Rentable() is false and the figure
    // shows as 0.
    if (!value || !InRecordRange(*value, low)) return std::nullopt;
    return value;
}

Rental ReadRental(const Game& game, int position) {
    Rental r;
    const std::vector<std::string> names = game.records.ListRecords("renthouses");
    // An out-of-range position leaves the name empty, which ShowRental takes as no rentals.
    if (position < 0 || static_cast<std::size_t>(position) >= names.size()) return r;
    r.name = names[static_cast<std::size_t>(position)];
    r.exists = FileExists(game.records.RentalPath(r.name));
    r.rentText = game.records.ReadRentalValue("RENT", r.name);
    r.sfText = game.records.ReadRentalValue("SF", r.name);
    r.address = game.records.ReadRentalValue("ADDRESS", r.name);
    // The raw texts are kept for display while only the range-checked numbers feed the sums.
    r.rent = InRange(ParseNumber(r.rentText), kMinRecordPrice);
    r.sf = InRange(ParseNumber(r.sfText), 0);
    return r;
}

// Pictures follow list positions, not record names.
std::string RentalPicture(const Game& game, int position) {
    // Position 0 maps to 1.jpg.
    return (game.records.Root() / "renthouses" / (std::to_string(position + 1) + ".jpg")).string();
}

}  // namespace

std::string HomeCashBarText(const Game& game) {
    return Format(CashOf(game.state), "$#,##0");
}

int OpenRentWindow(Game& game) {
    // Only an empty rate is set; one already held is kept.
    if (!game.state.UtilityRate) game.state.UtilityRate = 0.5;
    return RentalCount(game);
}

int RentalCount(const Game& game) {
    return static_cast<int>(game.records.ListRecords("renthouses").size());
}

RentalView ShowRental(const Game& game, int position) {
    RentalView view;
    const Rental r = ReadRental(game, position);
    if (r.name.empty()) {
        view.HouseAddress = kNoRentals;
        return view;
    }
    // For example, 1235 sf × 0.5 gives 617.5, shown as "$617.5".
    const double utilities = r.Sf() * RateOf(game.state);
    view.exists = r.exists;
    view.canRent = r.Rentable();
    view.picture = RentalPicture(game, position);
    view.HouseAddress = r.address;
    view.l1 = r.rentText;
    view.Label1 = r.sfText + "sf";
    view.Label2 = "$" + NumberText(utilities);
    // For example, a rent of 800 with utilities of 617.5 gives a total of 1417.5 before
    // formatting.
    view.Label8 = Format(r.Rent() + utilities, "$0");
    view.Label5 = r.rentText;
    view.Label6 = r.rentText;
    // Same formula as the cost in RentMe, so the shown price is the one charged.
    view.Label10 = Format(2 * r.Rent() + kMovingExpense, "$0");
    return view;
}

Outcome RentMe(Game& game, int position) {
    Outcome outcome;
    const Rental r = ReadRental(game, position);
    // Nothing is said, and done stays false.
    if (!r.Rentable()) return outcome;
    GameState& s = game.state;
    const double cost = 2 * r.Rent() + kMovingExpense;
    // Written as a negated comparison, so cash exactly equal to the cost is refused.
    if (!(CashOf(s) > cost)) {
        outcome.told.Message(
            "You do not have enough cash to rent and move into this home at this time.");
        return outcome;
    }
    const double utilities = r.Sf() * RateOf(s);
    s.Cash = CashOf(s) - cost;
    BookMovingCost(game, cost);
    s.HomeUtilities = utilities;
    s.HomePicture = RentalPicture(game, position);
    s.HomeRent = r.Rent();
    s.HomeSquareFeet = r.Sf();
    s.HomeAddress = r.address;
    // The monthly living cost is the rent plus utilities, as in Label8.
    s.LivingCost = r.Rent() + utilities;
    s.HasHome = "YES";
    // Every change is made before either window redraws.
    game.screens.GameChanged(Change::Residence);
    game.screens.GameChanged(Change::Figures);
    HintRented(game);
    // The game is saved only after every field is set and both screens are told.
    game.Changed();
    outcome.done = true;
    outcome.told.Message("Congratulations on your new home!");
    return outcome;
}

}  // namespace deedwell
