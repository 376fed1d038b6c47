#pragma once
// The life's history: one row for every month played, and the books behind it.
//
// Money moves in two ways. The month moves the paycheck, the rent, the loan
// payments and the living cost; the player's own actions between two months
// move the rest (bills, improvements, loans, purchases, sales, moves). Each
// rule that moves money between months books it into Game::monthSoFar, and
// into the account of the home it concerns; the month's loan servicing books
// its payments and interest the same way. Once the month's money has moved,
// RecordMonth appends the row, which takes the tally and starts a new one.
// None of this changes how the game plays: the books only watch.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/Game.h"

namespace deedwell {

// ---------------------------------------------------------------- booking --

// A bill paid from the alert list: a tax bill or penalty, or a repair request.
void BookAlertPaid(Game& game, const Alert& alert, double amount);
// Money spent in the construction manager on the home of listing `listing`.
void BookImprovement(Game& game, std::string_view listing, double amount);
// An equity loan of `amount` signed on a home, `fee` kept by the bank.
void BookEquityLoan(Game& game, std::string_view listing, double amount, double fee);
// An extra payment on a home's loan.
void BookExtraPayment(Game& game, std::string_view listing, double amount);
// `home` just bought at `price` for `cashAtClosing`: opens its account.
void BookPurchase(Game& game, const OwnedHome& home, double price, double cashAtClosing);
// `home` sold at `price`, while its row still holds the loan the price pays off.
void BookSale(Game& game, const OwnedHome& home, double price);
// Renting a place or moving into an own unit.
void BookMovingCost(Game& game, double amount);
// One month of the loan of ledger row `row`: `charged` taken from cash,
// `interest` of it not lowering what is owed.
void BookLoanMonth(Game& game, std::size_t row, double charged, double interest);

// The account of the owned home of listing `listing`; nullptr for a home
// bought before the books were kept.
HomeAccount* AccountOf(Game& game, std::string_view listing);
const HomeAccount* AccountOf(const Game& game, std::string_view listing);
// The same for ledger row `row`.
HomeAccount* AccountAt(Game& game, std::size_t row);

// ------------------------------------------------------------------ month --

// The month's row, once its money has moved: the state as it stands, the
// month's figures and the tally, which starts again from zero. The row's
// rent is also booked to each home's account. Past kHistoryMonths rows the
// oldest row is dropped; the life's totals keep counting.
void RecordMonth(Game& game);

// The share of its value money keeps each year, as the winning window takes it.
inline constexpr double kInflationKeep = 0.971;

// `amount` in the money of the life's first year: taken down by 2.9 % for
// every new year after the first (YearsPlayed is 1 all through the first).
double FirstYearMoney(double amount, double yearsPlayed);

// -------------------------------------------------------------------- CSV --

// A column of the history, for the CSV and the windows' tables.
struct HistoryColumn {
    const char* name;
    double HistoryRow::*row = nullptr;    // a figure of the row itself, or
    double MonthTally::*tally = nullptr;  // one of its tally
    double Of(const HistoryRow& r) const { return row ? r.*row : r.tally.*tally; }
    double& Of(HistoryRow& r) const { return row ? r.*row : r.tally.*tally; }
};
const std::vector<HistoryColumn>& HistoryColumns();

// The history as CSV: a header line of the column names, then one line per
// row, numbers as plain decimal text, lines ending in "\n".
std::string HistoryCsv(const std::vector<HistoryRow>& history);

// Reads what HistoryCsv wrote, "\r\n" line ends too. Nothing for a header
// that is not ours, a line with a wrong count of fields, or a field that is
// not a number.
std::optional<std::vector<HistoryRow>> ReadHistoryCsv(std::string_view csv);

}  // namespace deedwell
