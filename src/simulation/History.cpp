/*
 * Keeps the game's money books as money moves. Each Book function adds the amount to the month's
 * running tally in monthSoFar and, when an account for the home is found, to that account.
 * RecordMonth later folds the tally into a HistoryRow, adds it to the life totals and clears it.
 * Accounts stay in books.owned from purchase until sale, when BookSale moves them into soldKept,
 * which is then cut down to the best and worst returns. HistoryColumns is the single table of
 * columns, each pointing into the row or into its tally; it drives the rounding, the totals, the
 * CSV writer and the CSV reader, so a column added there reaches all four.
 */
#include "simulation/History.h"

#include <algorithm>

#include "common/Numbers.h"
#include "simulation/LifeReport.h"
#include "simulation/Tenants.h"
#include "simulation/Wealth.h"

namespace deedwell {

namespace {

// Copies the current month and year into a pair of fields, the same way for a row, a purchase and
// a sale.
void Stamp(const GameState& s, double& month, double& year) {
    month = s.CurrentMonth;
    year = s.CurrentYear;
}

// Every figure of a row to the cent, as the double nearest that decimal, so
// the row reads back from its CSV as the very same numbers.
void ToCents(HistoryRow& row) {
    // Goes through the column table, so the tally's figures are rounded along with the row's own.
    for (const HistoryColumn& column : HistoryColumns()) {
        double& figure = column.Of(row);
        figure = RoundHalfAway(figure, 2);
    }
}

void AddTally(MonthTally& to, const MonthTally& from) {
    // Only tally columns carry a tally pointer, so row figures such as cash are skipped here;
    // RecordMonth sums the row's own figures by hand.
    for (const HistoryColumn& column : HistoryColumns()) {
        if (column.tally) to.*column.tally += from.*column.tally;
    }
}

// Of the homes sold, keeps the best and the worst by return; a home that
// took no cash of the player's has no return to rank by.
void KeepBestAndWorst(std::vector<HomeAccount>& sold) {
    // A home whose cash put in is not above zero has no ratio and is dropped first, so every
    // account left has a ratio to dereference below.
    std::erase_if(sold, [](const HomeAccount& a) { return !ReturnOf(a, SaleProceeds(a)).ratio; });
    // Two or fewer left are already the best and the worst.
    if (sold.size() <= 2) return;
    const auto ratio = [](const HomeAccount& a) { return *ReturnOf(a, SaleProceeds(a)).ratio; };
    // On ties minmax_element gives the earliest home as the worst and the latest as the best.
    const auto [worst, best] = std::minmax_element(
        sold.begin(), sold.end(),
        [&](const HomeAccount& a, const HomeAccount& b) { return ratio(a) < ratio(b); });
    // The best goes first, then the worst; after each sale soldKept therefore holds at most two
    // accounts.
    std::vector<HomeAccount> kept{*best};
    if (worst != best) kept.push_back(*worst);
    sold = std::move(kept);
}

}  // namespace

// Linear search by listing; the first match is returned.
HomeAccount* AccountOf(Game& game, std::string_view listing) {
    for (HomeAccount& account : game.books.owned)
        if (account.listing == listing) return &account;
    return nullptr;
}

const HomeAccount* AccountOf(const Game& game, std::string_view listing) {
    for (const HomeAccount& account : game.books.owned)
        if (account.listing == listing) return &account;
    return nullptr;
}

// Tries the same index in books.owned first and falls back to a search by the row's listing, so a
// mismatch between the two orders costs only the search; an out-of-range row gives nullptr.
HomeAccount* AccountAt(Game& game, std::size_t row) {
    if (row >= game.ledger.Count()) return nullptr;
    const std::string& listing = game.ledger.Row(row).listing;
    // Accounts open and close with the ledger's rows, so they are usually in step.
    auto& owned = game.books.owned;
    if (row < owned.size() && owned[row].listing == listing) return &owned[row];
    return AccountOf(game, listing);
}

void BookAlertPaid(Game& game, const Alert& alert, double amount) {
    // An alert whose taxYears holds the repair marker counts as a repair; every other alert counts
    // as tax.
    const bool repair = alert.taxYears == Alert::kRepair;
    (repair ? game.monthSoFar.repairsPaid : game.monthSoFar.taxesPaid) += amount;
    // The tally is booked even when no account matches, so the life totals still include the bill.
    if (HomeAccount* account = AccountOf(game, alert.home))
        (repair ? account->repairsPaid : account->taxesPaid) += amount;
}

void BookImprovement(Game& game, std::string_view listing, double amount) {
    game.monthSoFar.improvements += amount;
    if (HomeAccount* account = AccountOf(game, listing)) account->improvements += amount;
}

void BookEquityLoan(Game& game, std::string_view listing, double amount, double fee) {
    game.monthSoFar.loansTaken += amount;
    game.monthSoFar.loanFees += fee;
    // The account gets only the cash the player received, while the tally keeps loan and fee
    // apart: a 10,000 loan with a 300 fee adds 9,700 to loanCash.
    if (HomeAccount* account = AccountOf(game, listing)) account->loanCash += amount - fee;
}

void BookExtraPayment(Game& game, std::string_view listing, double amount) {
    game.monthSoFar.extraPayments += amount;
    if (HomeAccount* account = AccountOf(game, listing)) account->extraPayments += amount;
}

void BookPurchase(Game& game, const OwnedHome& home, double price, double cashAtClosing) {
    game.monthSoFar.closingCash += cashAtClosing;
    game.monthSoFar.homesBought += 1;
    HomeAccount account;
    account.listing = home.listing;
    // The address is read from the listing records at purchase, so the account keeps it after the
    // home is sold.
    account.address = game.records.ReadListingValue("ADDRESS", home.listing);
    Stamp(game.state, account.boughtMonth, account.boughtYear);
    account.price = price;
    account.cashAtClosing = cashAtClosing;
    game.books.owned.push_back(std::move(account));
}

void BookSale(Game& game, const OwnedHome& home, double price) {
    game.monthSoFar.sales += price;
    game.monthSoFar.saleDebtRepaid += home.principal;
    game.monthSoFar.homesSold += 1;
    auto& owned = game.books.owned;
    const auto at = std::find_if(owned.begin(), owned.end(),
                                 [&](const HomeAccount& a) { return a.listing == home.listing; });
    // The tally has already counted the sale, so a home with no account still shows in the month's
    // figures.
    if (at == owned.end()) return;
    // Moved out before the erase, which would otherwise destroy the element.
    HomeAccount account = std::move(*at);
    owned.erase(at);
    account.sold = true;
    Stamp(game.state, account.soldMonth, account.soldYear);
    account.salePrice = price;
    account.saleDebtRepaid = home.principal;
    // Valued with the sale proceeds as worth, so rent, payments and bills booked up to the sale
    // count in the gain; it is added to the realised total before KeepBestAndWorst may drop the
    // account.
    game.books.totals.realisedGains += ReturnOf(account, SaleProceeds(account)).gain;
    game.books.soldKept.push_back(std::move(account));
    KeepBestAndWorst(game.books.soldKept);
}

void BookMovingCost(Game& game, double amount) {
    game.monthSoFar.movingCosts += amount;
}

void BookLoanMonth(Game& game, std::size_t row, double charged, double interest) {
    game.monthSoFar.mortgagePayments += charged;
    game.monthSoFar.interestPaid += interest;
    // Goes by ledger row rather than listing, through AccountAt's quick index match.
    if (HomeAccount* account = AccountAt(game, row)) {
        account->payments += charged;
        account->interestPaid += interest;
    }
}

void RecordMonth(Game& game) {
    const GameState& s = game.state;
    HistoryRow row;
    Stamp(s, row.month, row.year);
    row.yearsPlayed = s.YearsPlayed.value_or(0);
    row.cash = CashOf(s);
    for (std::size_t r = 0; r < game.ledger.Count(); ++r) {
        const OwnedHome& home = game.ledger.Row(r);
        row.appraisedValue += home.value;
        row.debt += home.principal;
        // Each account gets its home's rent here once per recorded month, from the units as they
        // stand at recording.
        if (HomeAccount* account = AccountAt(game, r)) account->rentCollected += RentOf(home);
    }
    row.equity = row.appraisedValue - row.debt;
    // Taken from NetWorth rather than summed here, so the row matches the figure the main screen
    // shows.
    row.netWorth = NetWorth(game);
    row.netWorthFirstYearMoney = FirstYearMoney(row.netWorth, row.yearsPlayed);
    row.paycheck = NumberOf(s.MonthlyIncome);
    row.rentCollected = s.RentCollected;
    row.livingCost = s.LivingCost;
    row.tally = game.monthSoFar;
    // Only the monthly items count; bills, purchases, sales and loans in the tally are left out.
    // With paycheck 3,000, rent 1,200, payments 1,500 and living cost 1,000 this gives 1,700.
    row.cashFlow = row.paycheck + row.rentCollected - row.tally.mortgagePayments - row.livingCost;
    // Rounded before the totals are added, so the totals sum the same cent values the CSV holds.
    ToCents(row);
    // Cleared only after the row has copied it, which starts the next month's tally.
    game.monthSoFar = {};

    LifeTotals& totals = game.books.totals;
    totals.months += 1;
    totals.paycheck += row.paycheck;
    totals.rentCollected += row.rentCollected;
    totals.livingCost += row.livingCost;
    AddTally(totals.tally, row.tally);

    game.history.push_back(row);
    // Only the newest kHistoryMonths rows are kept; erasing at the front shifts the rest down by
    // one.
    if (game.history.size() > kHistoryMonths) game.history.erase(game.history.begin());
}

double FirstYearMoney(double amount, double yearsPlayed) {
    // Year by year, as the winning window deflates.
    for (double year = 1; year < yearsPlayed; year += 1) amount *= kInflationKeep;
    return amount;
}

const std::vector<HistoryColumn>& HistoryColumns() {
    using R = HistoryRow;
    using T = MonthTally;
    // Built once on first call. The order is both the CSV's column order and the header the reader
    // demands, so reordering or renaming a column makes earlier CSV text unreadable. Each entry
    // sets exactly one of its two pointers.
    static const std::vector<HistoryColumn> columns{
        {"Month", &R::month},
        {"Year", &R::year},
        {"Years played", &R::yearsPlayed},
        {"Cash", &R::cash},
        {"Appraised value", &R::appraisedValue},
        {"Debt", &R::debt},
        {"Equity", &R::equity},
        {"Net worth", &R::netWorth},
        {"Net worth in first-year money", &R::netWorthFirstYearMoney},
        {"Paycheck", &R::paycheck},
        {"Rent collected", &R::rentCollected},
        {"Mortgage payments", nullptr, &T::mortgagePayments},
        {"Interest paid", nullptr, &T::interestPaid},
        {"Living cost", &R::livingCost},
        {"Cash flow", &R::cashFlow},
        {"Taxes paid", nullptr, &T::taxesPaid},
        {"Repairs paid", nullptr, &T::repairsPaid},
        {"Improvements", nullptr, &T::improvements},
        {"Loans taken", nullptr, &T::loansTaken},
        {"Loan fees", nullptr, &T::loanFees},
        {"Homes bought", nullptr, &T::homesBought},
        {"Cash at closing", nullptr, &T::closingCash},
        {"Homes sold", nullptr, &T::homesSold},
        {"Sales", nullptr, &T::sales},
        {"Loans repaid by sales", nullptr, &T::saleDebtRepaid},
        {"Extra payments", nullptr, &T::extraPayments},
        {"Moving costs", nullptr, &T::movingCosts},
    };
    return columns;
}

std::string HistoryCsv(const std::vector<HistoryRow>& history) {
    const auto& columns = HistoryColumns();
    std::string csv;
    // Names are written without quoting; none of them holds a comma. An empty history gives the
    // header line alone.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        csv += (c ? "," : "");
        csv += columns[c].name;
    }
    csv += "\n";
    for (const HistoryRow& row : history) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            csv += (c ? "," : "");
            csv += NumberText(columns[c].Of(row));
        }
        csv += "\n";
    }
    return csv;
}

namespace {

// Empty fields are kept: "a,,b" gives three fields and an empty line one empty field. On the last
// field comma is npos, and substr with npos - start takes the rest.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

// A final newline ends the loop without adding an empty line, since the text left is empty; blank
// lines before it are kept as empty lines.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

std::optional<std::vector<HistoryRow>> ReadHistoryCsv(std::string_view csv) {
    const auto& columns = HistoryColumns();
    const std::vector<std::string_view> lines = Lines(csv);
    // Empty text has no header and reads as nothing.
    if (lines.empty()) return std::nullopt;
    const auto header = Split(lines[0]);
    // The header must name every column exactly and in the table's order.
    if (header.size() != columns.size()) return std::nullopt;
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (header[c] != columns[c].name) return std::nullopt;

    std::vector<HistoryRow> rows;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        // An empty final line, as from text ending in a blank line, is passed over; an empty line
        // elsewhere has one field and fails the count.
        if (lines[l].empty() && l + 1 == lines.size()) break;
        const auto fields = Split(lines[l]);
        if (fields.size() != columns.size()) return std::nullopt;
        HistoryRow row;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const auto number = ParseNumber(fields[c]);
            // One field that is not a number rejects the whole file rather than leaving a partial
            // row.
            if (!number) return std::nullopt;
            columns[c].Of(row) = *number;
        }
        rows.push_back(row);
    }
    // A header with no rows gives an empty history, not nothing.
    return rows;
}

}  // namespace deedwell
