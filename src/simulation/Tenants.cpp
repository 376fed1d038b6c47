#include "simulation/Tenants.h"

#include <cstdint>

#include "common/Numbers.h"
#include "market/RandomInt.h"
#include "simulation/History.h"

namespace deedwell {

namespace {

constexpr const char* kRepairRequestText = "Renter Demands Repairs!";

bool ValidAlert(const Game& game, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < game.alerts.size();
}

void RemoveAlert(Game& game, int index) {
    game.alerts.erase(game.alerts.begin() + index);
    game.screen.SelectedAlert = -1;
}

// Fractions of a dollar are never charged: the bill is paid in whole dollars.
double WholeAmount(const Alert& alert) {
    return Int(alert.amount);
}

// The player needs strictly more whole dollars than the bill.
bool CanPay(double cash, const Alert& alert) {
    return WholeAmount(alert) < Int(cash);
}

// Takes the money, drops the alert and says so.
void Pay(Game& game, int index) {
    const Alert& alert = game.alerts[static_cast<std::size_t>(index)];
    game.state.Cash = CashOf(game.state) - WholeAmount(alert);
    BookAlertPaid(game, alert, WholeAmount(alert));
    RemoveAlert(game, index);
    game.screen.AlertMessage = "Payment has been made!";
}

}  // namespace

void TurnOverTenants(Game& game) {
    const double renterOdds = game.state.RenterOdds.value_or(0);
    const double rentDemand = game.state.RentDemand.value_or(0);
    for (std::size_t i = 0; i < game.ledger.Count(); ++i) {
        for (UnitState& unit : game.ledger.Row(i).units) {
            if (unit == UnitState::Rented) {
                if (RandomInt(game, renterOdds) == 1) unit = UnitState::Unrented;
            } else if (unit == UnitState::Unrented && !HomeHasDamage(game, i)) {
                if (RandomInt(game, rentDemand) == 1) unit = UnitState::Rented;
            }
        }
    }
}

bool HomeHasDamage(const Game& game, std::size_t row) {
    if (row >= game.ledger.Count()) return false;
    return HomeHasDamage(game.ledger.Row(row));
}

bool HomeHasDamage(const OwnedHome& home) {
    // The neighbourhood value sits among the flags in the books and is tested
    // with them; in practice it is never exactly 1.
    if (home.neighbourhood == 1) return true;
    for (bool needed : home.needsRepair)
        if (needed) return true;
    return false;
}

double CollectRent(const Game& game) {
    double total = 0;
    for (const OwnedHome& home : game.ledger.Rows()) total += RentOf(home);
    return total;
}

double RentOf(const OwnedHome& home) {
    double total = 0;
    for (UnitState unit : home.units)
        if (unit == UnitState::Rented || unit == UnitState::Living) total += Int(home.rent);
    return total;
}

void RandomRentIssue(Game& game) {
    for (std::size_t i = 0; i < game.ledger.Count(); ++i) {
        const std::size_t unitCount = game.ledger.Row(i).units.size();
        for (std::size_t j = 0; j < unitCount; ++j) {
            if (game.ledger.Row(i).units[j] != UnitState::Rented) continue;
            if (RandomInt(game, 12.0) != 3) continue;
            const std::int64_t cost = RandomInt(game, 600.0) + 100;
            game.alerts.push_back({kRepairRequestText, static_cast<double>(cost), Alert::kRepair,
                                   game.ledger.Row(i).listing});
        }
    }
}

std::string AlertDescription(const Game& game, int index) {
    if (!ValidAlert(game, index)) return {};
    const Alert& alert = game.alerts[static_cast<std::size_t>(index)];
    return alert.text + ". It will cost you " + Format(alert.amount, "$#,###") +
           ".  Failing to pay may cause you trouble down the road.";
}

void SelectAlert(Game& game, int index) {
    if (!ValidAlert(game, index)) return;
    game.screen.SelectedAlert = index;
    game.screen.AlertMessage = AlertDescription(game, index);
}

bool PayAlert(Game& game, int index) {
    if (!ValidAlert(game, index)) return false;
    if (!CanPay(CashOf(game.state), game.alerts[static_cast<std::size_t>(index)])) return false;
    Pay(game, index);
    if (!game.alerts.empty()) SelectAlert(game, 0);
    game.screens.GameChanged(Change::Figures);
    game.Changed();
    return true;
}

std::size_t PayAllAlerts(Game& game) {
    // Pays down a copy of the cash and drops the paid alerts in one erase, so
    // a long list costs one pass and one redraw, not one of each per alert.
    double cash = CashOf(game.state);
    std::size_t paid = 0;
    while (paid < game.alerts.size() && CanPay(cash, game.alerts[paid])) {
        cash -= WholeAmount(game.alerts[paid]);
        BookAlertPaid(game, game.alerts[paid], WholeAmount(game.alerts[paid]));
        ++paid;
    }
    if (paid > 0) {
        game.state.Cash = cash;
        game.alerts.erase(game.alerts.begin(),
                          game.alerts.begin() + static_cast<std::ptrdiff_t>(paid));
        game.screen.SelectedAlert = -1;
        game.screen.AlertMessage = "Payment has been made!";
    }
    // The alert it stopped at is left selected and described.
    if (!game.alerts.empty()) SelectAlert(game, 0);
    if (paid > 0) {
        game.screens.GameChanged(Change::Figures);
        game.Changed();
    }
    return paid;
}

bool IgnoreAlert(Game& game, int index) {
    if (!ValidAlert(game, index)) return false;
    if (game.alerts[static_cast<std::size_t>(index)].taxYears != Alert::kRepair) return false;
    RemoveAlert(game, index);
    game.screen.AlertMessage = "Request has been ignored!";
    if (!game.alerts.empty()) {
        SelectAlert(game, 0);
        game.screens.GameChanged(Change::Figures);
    }
    game.Changed();
    return true;
}

}  // namespace deedwell
