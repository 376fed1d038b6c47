/*
 * Works out net worth and the main screen's figures from the game state and the ledger. NetWorth
 * feeds both the screen's text and the history rows; the other functions only count or format
 * values for display.
 */
#include "simulation/Wealth.h"

#include "common/Numbers.h"
#include "simulation/Calendar.h"

namespace deedwell {

double NetWorth(const Game& game) {
    // Starts from one plus cash and adds each home's value less its principal, then rounds with
    // RoundHalfAway; a sum of exactly zero becomes one. Cash 5,000 and one home worth 100,000
    // owing 80,000 give 25,001.
    double w = 1 + CashOf(game.state);
    for (const auto& home : game.ledger.Rows()) w += home.value - home.principal;
    if (w == 0) w = 1;
    return RoundHalfAway(w);
}

std::string CalcWealth(const Game& game) {
    return Format(NetWorth(game), "$###,###,###");
}

UnitCounts DisplayUnits(const Game& game) {
    UnitCounts counts;
    // Every unit counts toward the total whatever its state, but only Rented units count as
    // rented, so the player's own unit is in the total and not in the rented count.
    for (const auto& home : game.ledger.Rows()) {
        counts.units += static_cast<double>(home.units.size());
        for (UnitState unit : home.units) {
            if (unit == UnitState::Rented) counts.rented += 1;
        }
    }
    return counts;
}

std::string CashBarText(const Game& game) {
    return Format(CashOf(game.state), "$###,###");
}

MainScreenView ShowMainScreen(const Game& game) {
    MainScreenView view;
    view.CashBar = CashBarText(game);
    view.CurrentDateDisplay = DisplayMonth(game);
    const UnitCounts counts = DisplayUnits(game);
    view.UnitCount = NumberText(counts.units);
    view.RentedUnits = NumberText(counts.rented);
    view.PlayerName = game.state.PlayerName;
    view.PlayerAge = game.state.PlayerAge;
    view.NetWorth = CalcWealth(game);
    view.RentCollected = Format(game.state.RentCollected, "$###,###");
    // An empty HomePicture marks the player as homeless, and the picture is passed on only
    // otherwise.
    view.homeless = game.state.HomePicture.empty();
    if (!view.homeless) view.HomePicture = game.state.HomePicture;
    return view;
}

}  // namespace deedwell
