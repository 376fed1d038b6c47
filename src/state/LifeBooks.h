#pragma once
// The books of one life: a row for every month played and what the player's
// own actions moved since the last month (both kept on the Game), one account
// per home and the life's running totals. Plain numbers and texts only, so a saved life can carry
// them as they are. The rules that keep them are in simulation/History.h.

#include <cstddef>
#include <string>
#include <vector>

namespace deedwell {

// Money moved between one month's row and the next, plus the month's own
// servicing of the loans. Every figure is a positive amount of dollars.
struct MonthTally {
    double taxesPaid = 0;         // tax bills and back-tax penalties paid
    double repairsPaid = 0;       // repair requests paid
    double improvements = 0;      // the construction manager: upgrades and major repairs
    double loansTaken = 0;        // equity loans signed, the full note
    double loanFees = 0;          // their 2 % fees
    double sales = 0;             // sale prices of homes sold
    double saleDebtRepaid = 0;    // the loans those prices paid off
    double closingCash = 0;       // cash paid at closing for homes bought
    double extraPayments = 0;     // extra payments on loans
    double movingCosts = 0;       // renting a place, moving into an own unit
    double mortgagePayments = 0;  // the month's loan payments
    double interestPaid = 0;      // the part of them that did not lower what is owed
    double homesBought = 0;
    double homesSold = 0;

    bool operator==(const MonthTally&) const = default;
};

// One month of the life, taken once the month's money has moved.
struct HistoryRow {
    double month = 0;  // 1 to 12, the month just begun
    double year = 0;
    double yearsPlayed = 0;  // 1 all through the first calendar year
    double cash = 0;
    double appraisedValue = 0;          // every owned home
    double debt = 0;                    // every loan's principal
    double equity = 0;                  // appraised value less debt
    double netWorth = 0;                // as the main screen shows it
    double netWorthFirstYearMoney = 0;  // the same in the money of the life's first year
    double paycheck = 0;
    double rentCollected = 0;
    double livingCost = 0;
    double cashFlow = 0;  // paycheck + rent - loan payments - living cost
    MonthTally tally;     // this month's servicing and what came before it

    bool operator==(const HistoryRow&) const = default;
};

// One home from its purchase to its sale: what the player put in and took out.
struct HomeAccount {
    std::string listing;
    std::string address;
    double boughtMonth = 0;  // the month and year of the purchase
    double boughtYear = 0;
    double price = 0;
    double cashAtClosing = 0;
    double improvements = 0;
    double extraPayments = 0;
    double taxesPaid = 0;
    double repairsPaid = 0;
    double loanCash = 0;  // equity loans received, fees taken off
    double rentCollected = 0;
    double payments = 0;
    double interestPaid = 0;
    bool sold = false;
    double soldMonth = 0;
    double soldYear = 0;
    double salePrice = 0;
    double saleDebtRepaid = 0;

    bool operator==(const HomeAccount&) const = default;
};

// Sums over the whole life, kept as it goes so they outlast the history's
// oldest rows once a very long life drops them.
struct LifeTotals {
    double months = 0;
    double paycheck = 0;
    double rentCollected = 0;
    double livingCost = 0;
    MonthTally tally;
    double realisedGains = 0;  // the gains of every home sold (see LifeReport.h)

    bool operator==(const LifeTotals&) const = default;
};

struct LifeBooks {
    std::vector<HomeAccount> owned;  // one per home owned now, in order of purchase
    // Of the homes sold, only those the report names: the best and the worst
    // by return on the cash put in. The rest live on in the totals.
    std::vector<HomeAccount> soldKept;
    LifeTotals totals;
};

// A hundred years of months: a whole plan of the longest goal. A longer life
// drops its oldest rows so the game's memory does not grow with time.
inline constexpr std::size_t kHistoryMonths = 1200;

}  // namespace deedwell
