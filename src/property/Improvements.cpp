/*
 * Prices, shows and carries out spending on one owned ledger home: condition upgrades, kitchen and
 * bathroom levels, and seven major repairs. Each button checks the row, takes its exact price from
 * PricesFor and goes through PayForUpgrade or MakeMajorRepair. Those test cash, change the home,
 * then call RaiseValueAndRent, which moves appraisal, rent and cash and adds the message to Told.
 * A major repair is split around its question: the second step finds the home again by listing and
 * rechecks the element and price. ShowImprovements only reads the row.
 */
#include "property/Improvements.h"

#include "common/Numbers.h"
#include "market/RandomInt.h"
#include "property/MoveIn.h"
#include "property/Portfolio.h"
#include "simulation/History.h"

namespace deedwell {

namespace {

// A ledger number as its record would hold it: plain text of 15 digits.
double AsWritten(double value) {
    // Rent and value are stored as this round trip gives them, so a stored figure always equals
    // what reading its written text back would give.
    return NumberOf(NumberText(value));
}

bool IsLevel(double value) {
    // Exact comparison: 0 or 2.5 is not a level, and RoomPicture then gives "".
    return value == 1 || value == 2 || value == 3;
}

// homecreation/<folder>/<prefix><level>.jpg, built only from a level of 1 to 3.
std::string RoomPicture(const Game& game, const char* folder, const char* prefix, double level) {
    // A level outside 1 to 3 names no file, so the window shows no room picture instead of a path
    // that is not built.
    if (!IsLevel(level)) return "";
    return (game.records.Root() / "homecreation" / folder / (prefix + NumberText(level) + ".jpg"))
        .string();
}

std::string UnitLine(std::size_t j, UnitState unit, double rent) {
    // j counts from 0, so the first unit reads "Unit 1:  ".
    std::string line = "Unit " + std::to_string(j + 1) + ":  ";
    if (unit == UnitState::Rented) return line + "RENTED For " + Format(rent, "$###,###");
    return line + UnitStateText(unit);
}

// Command1 is for a home in Bad condition only; Command2 for any home not yet
// Excellent. With an odd condition the buttons keep their state.
std::optional<bool> RequiredRepairsEnabled(double condition) {
    // Bad (1) enables Required Repairs; Average (2) or Excellent (3) disables it.
    if (condition == 1) return true;
    if (condition == 2 || condition == 3) return false;
    return std::nullopt;
}

// Condition 1 falls through to nullopt, so on a Bad home the button keeps the state it had;
// Improvements itself refuses only condition 3.
std::optional<bool> ImprovementsEnabled(double condition) {
    if (condition == 2) return true;
    if (condition == 3) return false;
    return std::nullopt;
}

// The appraisal rises by 0.8 x amount x (1 + r / 10): a loss on draws 1 and 2.
double RaiseValueAndRent(Game& game, std::size_t row, double amount, double range,
                         const char* lossLeadIn, Told& told) {
    // A row not in the ledger changes nothing, adds no message and rises by 0.
    if (row >= game.ledger.Count()) return 0;
    const double base = 0.8 * amount;
    const double step = base / 10;
    // Worked case, amount 10000: base 8000, step 800; r = 2 gives rise 9600, a loss; r = 3 gives
    // 10400, a gain. Rise never equals a positive amount (0.96 or 1.04 of it), so only amount 0
    // adds neither message.
    const auto r = static_cast<double>(RandomInt(game, range));
    const double rise = base + r * step;
    // Cut to whole dollars: 10000 gives 0.125 × 10000 / 12 = 104.17, so rent rises by 104.
    const double rentRise = Int(0.125 * amount / 12);
    OwnedHome& home = game.ledger.Row(row);
    home.rent = AsWritten(home.rent + rentRise);
    home.value = AsWritten(home.value + rise);
    // Cash and the booking change only after the ledger row, so the Figures redraw below sees
    // every figure already updated.
    game.state.Cash = CashOf(game.state) - amount;
    BookImprovement(game, home.listing, amount);
    game.screens.GameChanged(Change::Figures);

    const std::string invested = Format(amount, "$0");
    // Both messages are added after all changes are made, so the player is told about a finished
    // spending.
    if (rise > amount) {
        told.Plain("Great News! You have invested " + invested +
                   " into this home and it has appreciated in value by " + Format(rise, "$0") +
                   "!  Your hard work has paid off and the bank is very happy!  Even your tenets "
                   "are willing to pay you more each month!  Your rent has increased by " +
                   Format(rentRise, "$0"));
    } else if (rise < amount) {
        told.Plain(std::string(lossLeadIn) + invested +
                   " into this home but it only appreciated in value by " + Format(rise, "$0") +
                   "!  All of this work and you have lost money.  Your renters agree to pay a "
                   "marginal increase of " +
                   Format(rentRise, "$0") + " each month.");
    }
    return rise;
}

// Pays for an upgrade at its exact price, or says there is not enough cash.
// The home takes `change` before the spending, whose redraw then shows it.
template <class Change>
Outcome PayForUpgrade(Game& game, std::size_t row, double price, Change change) {
    Outcome outcome;
    if (CashOf(game.state) < price) {
        outcome.told.Message(kNoFundsMessage);
        return outcome;
    }
    // The home changes before UpgradeHome so its Figures redraw already shows the new condition or
    // level.
    change(game.ledger.Row(row));
    UpgradeHome(game, row, Int(price), outcome.told);
    // The home figures are redrawn and the game is told of the change only after the spending
    // succeeded.
    game.screens.GameChanged(deedwell::Change::HomeFigures);
    game.Changed();
    outcome.done = true;
    return outcome;
}

Outcome RaiseCondition(Game& game, std::size_t row, double price, double condition) {
    // Stage follows condition because OwnedHomePicture builds the house picture from the stage, so
    // the picture changes with the repair.
    return PayForUpgrade(game, row, price, [condition](OwnedHome& home) {
        home.condition = condition;
        home.stage = condition;
    });
}

// level points at the kitchen or bathroom member, so both rooms share one check and one payment
// path.
Outcome UpgradeRoom(Game& game, std::size_t row, double OwnedHome::*level, double price) {
    // Level 3 is refused before the cash test, so a full room says no further upgrades even when
    // cash is short; a level below 1 still rises by one.
    if (game.ledger.Row(row).*level == 3) {
        Outcome outcome;
        outcome.told.Message(kNoFurtherUpgradesMessage);
        return outcome;
    }
    return PayForUpgrade(game, row, price,
                         [level](OwnedHome& home) { home.*level = home.*level + 1; });
}

// The ledger row of the home bought from `listing`, if it is still owned.
std::optional<std::size_t> RowOfListing(const Game& game, const std::string& listing) {
    // The first row holding the listing wins; a sold home is simply not found.
    for (std::size_t row = 0; row < game.ledger.Count(); ++row) {
        if (game.ledger.Row(row).listing == listing) return row;
    }
    return std::nullopt;
}

}  // namespace

ImprovementPrices PricesFor(const Game& game, std::size_t row) {
    ImprovementPrices prices;
    if (row >= game.ledger.Count()) return prices;
    const OwnedHome& home = game.ledger.Row(row);
    // Worked case: purchase value 200000 gives kitchen 20000 and bath 14000; a current value of
    // 150000 gives the roof (share 0.05) 7500.
    const double v = home.purchaseValue;
    const double w = home.value;
    // A missing rate gives a price of 0.
    prices.repairs = game.state.RepairCostRate.value_or(0) * v;
    prices.improvement = game.state.ImprovementCostRate.value_or(0) * v;
    prices.kitchen = 0.1 * v;
    prices.bath = 0.07 * v;
    // Major repairs follow the current appraisal, so each value rise makes later repairs dearer;
    // the four upgrades stay on the purchase value.
    for (std::size_t k = 0; k < kMajorRepairCount; ++k) prices.major[k] = kMajorRepairShares[k] * w;
    return prices;
}

ImproveView ShowImprovements(const Game& game, std::size_t row) {
    ImproveView view;
    if (row >= game.ledger.Count()) return view;
    view.hasHome = true;
    const OwnedHome& home = game.ledger.Row(row);
    const ImprovementPrices prices = PricesFor(game, row);

    view.CashBar = Format(CashOf(game.state), "$#,##0");
    view.KitchenCost = Format(prices.kitchen, "$#,###");
    view.BathCost = Format(prices.bath, "$#,###");
    view.housePicture = OwnedHomePicture(game, static_cast<int>(row));
    view.AddressSpot = game.records.ReadListingValue("ADDRESS", home.listing);
    view.NVAL = Format(home.neighbourhood, "$0,000");
    view.kitchenPicture = RoomPicture(game, "kitchen", "k_", home.kitchen);
    view.bathPicture = RoomPicture(game, "bathroom", "b_", home.bathroom);

    view.Command1Enabled = RequiredRepairsEnabled(home.condition);
    view.Command2Enabled = ImprovementsEnabled(home.condition);
    view.Command1 = "Required Repairs  $" + NumberText(Int(prices.repairs));
    view.Command2 = "Improvements $" + NumberText(Int(prices.improvement));
    view.ConditionBar = ConditionText(home.condition);

    view.HomeValue = Format(home.value, "$###,###");
    view.Label7 = Format(home.principal, "$###,###");
    view.mPAyment = Format(home.payment, "$###,###");
    view.Label8 = NumberText(home.rate) + "% / " + NumberText(home.term) + " Years";

    // Rent is cut to whole dollars once and used for every line and both totals: 700.6 with 3
    // units, 2 rented, gives "$1,400" and "$2,100".
    const double rent = Int(home.rent);
    double rented = 0;
    for (std::size_t j = 0; j < home.units.size(); ++j) {
        view.List1.push_back(UnitLine(j, home.units[j], rent));
        // Only Rented units count toward the first total; Living and Unrented units count only in
        // the second.
        if (home.units[j] == UnitState::Rented) rented += 1;
    }
    const double units = static_cast<double>(home.units.size());
    view.Label5 = Format(rent * rented, "$###,##0") + " of out " + Format(rent * units, "$###,###");

    for (std::size_t k = 0; k < kMajorRepairCount; ++k) {
        // Element k sits in major column 12 + k, the same column AskMajorRepair and
        // MakeMajorRepair read.
        const bool broken = home.Major(static_cast<int>(12 + k));
        view.MajorRepairs[k] = std::string(kMajorRepairNames[k]) +
                               (broken ? " must be replaced." : " is in good condition.");
        view.MajorRepairsEnabled[k] = broken;
    }
    return view;
}

double UpgradeHome(Game& game, std::size_t row, double amount, Told& told) {
    // Range 25 for the upgrades, against 18 for major repairs in UpgradeHome2.
    return RaiseValueAndRent(game, row, amount, 25, "Uh-oh!  You have invested ", told);
}

double UpgradeHome2(Game& game, std::size_t row, double amount, Told& told) {
    return RaiseValueAndRent(game, row, amount, 18,
                             "Uh-oh!  Your repairs didnt help much! You have invested ", told);
}

Outcome RequiredRepairs(Game& game, std::size_t row) {
    if (row >= game.ledger.Count()) return {};
    // value_or(true) lets any condition other than 2 or 3 through; the repair always sets
    // condition 2.
    if (!RequiredRepairsEnabled(game.ledger.Row(row).condition).value_or(true)) return {};
    return RaiseCondition(game, row, PricesFor(game, row).repairs, 2);
}

Outcome Improvements(Game& game, std::size_t row) {
    if (row >= game.ledger.Count()) return {};
    // Only Excellent is refused, so Bad jumps straight to 3 at the improvement price.
    if (game.ledger.Row(row).condition == 3) return {};
    return RaiseCondition(game, row, PricesFor(game, row).improvement, 3);
}

Outcome UpgradeKitchen(Game& game, std::size_t row) {
    if (row >= game.ledger.Count()) return {};
    return UpgradeRoom(game, row, &OwnedHome::kitchen, PricesFor(game, row).kitchen);
}

Outcome UpgradeBathroom(Game& game, std::size_t row) {
    if (row >= game.ledger.Count()) return {};
    return UpgradeRoom(game, row, &OwnedHome::bathroom, PricesFor(game, row).bath);
}

std::optional<RepairQuestion> AskMajorRepair(const Game& game, std::size_t row, std::size_t k) {
    if (row >= game.ledger.Count() || k >= kMajorRepairCount) return std::nullopt;
    const OwnedHome& home = game.ledger.Row(row);
    if (!home.Major(static_cast<int>(12 + k))) return std::nullopt;
    const double price = PricesFor(game, row).major[k];
    return RepairQuestion{home.listing, price,
                          "The cost of the repairs is " + Format(price, "$#,###") +
                              ", would you like to make the repairs?"};
}

Outcome MakeMajorRepair(Game& game, const RepairQuestion& asked, std::size_t k) {
    Outcome outcome;
    const auto row = RowOfListing(game, asked.listing);
    // The home may have been sold, repaired or revalued while the question
    // was open: only the repair the player said yes to is made.
    if (!row || k >= kMajorRepairCount) return outcome;
    const int column = static_cast<int>(12 + k);
    if (!game.ledger.Row(*row).Major(column)) return outcome;
    // Exact equality: any change to the appraisal since the question changes the price and cancels
    // the repair.
    if (PricesFor(game, *row).major[k] != asked.price) return outcome;
    // Short cash here adds no message, unlike PayForUpgrade.
    if (CashOf(game.state) < asked.price) return outcome;
    // The element is marked good before UpgradeHome2 so its redraw shows it repaired.
    game.ledger.Row(*row).Major(column) = false;
    UpgradeHome2(game, *row, Int(asked.price), outcome.told);
    game.screens.GameChanged(Change::HomeFigures);
    game.Changed();
    outcome.done = true;
    return outcome;
}

Outcome MajorRepair(Game& game, std::size_t row, std::size_t k) {
    // The question is built before any change; No or nothing to ask returns an empty outcome.
    const auto question = AskMajorRepair(game, row, k);
    if (!question) return {};
    // Asked before anything changes; the repair then finds its home by listing.
    if (!game.dialogs.AskYesNo(kRepairQuestionTitle, question->text)) return {};
    return MakeMajorRepair(game, *question, k);
}

}  // namespace deedwell
