#pragma once
// The life report: what a life came to, from its books (History.h).
//
// A home's return on the cash put in compares everything the home gave the
// player with the player's own money it took:
//   cash put in = cash at closing + improvements + extra payments
//   gain        = what the home is worth to the player (the sale price less
//                 the loan it paid off, or today's equity while owned)
//                 + rent collected + equity-loan cash received
//                 - loan payments - taxes and repairs paid on it
//                 - cash put in
//   return      = gain / cash put in
// A home that took no cash of the player's has no return (nothing to divide
// by); it still counts in every total. The gains realised on sales are the
// gains of the homes sold, measured the same way at their sale.

#include <optional>
#include <string>
#include <vector>

#include "state/Game.h"

namespace deedwell {

struct HomeReturn {
    double cashPutIn = 0;
    double gain = 0;
    std::optional<double> ratio;  // gain / cash put in; none when nothing was put in
};

// The return of a home's account, valued at `worth` (SaleProceeds for a home
// sold, its equity for one still owned).
HomeReturn ReturnOf(const HomeAccount& account, double worth);

// The sale price less the loan it paid off.
double SaleProceeds(const HomeAccount& account);

struct HomeResult {
    HomeAccount account;
    HomeReturn result;
};

struct LifeReport {
    double monthsPlayed = 0;
    double homesBought = 0;
    double homesSold = 0;
    double rentCollected = 0;
    double interestPaid = 0;
    double taxesPaid = 0;
    double repairsPaid = 0;
    double improvements = 0;
    double realisedGains = 0;
    double netWorth = 0;  // now
    // The best and the worst home by return, of those owned now and those
    // sold; none when no home ever took cash of the player's. With a single
    // such home it is both.
    std::optional<HomeResult> best;
    std::optional<HomeResult> worst;
    // Net worth after each month, for the report's chart: the history's rows.
    std::vector<double> netWorthByMonth;
};

LifeReport MakeLifeReport(const Game& game);

// The report as lines of plain words, for the goal windows to show:
// "Months played: 48", "Total rent collected: $12,600", ...
std::vector<std::string> LifeReportLines(const LifeReport& report);

}  // namespace deedwell
