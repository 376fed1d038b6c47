/*
 * Checks the month-by-month history the game records. After each month of the fixture's short
 * life, the newest row must match the game state and ledger, and its tally must account for every
 * move of cash since the previous row. It also checks that the CSV form reads back to the same
 * numbers and refuses malformed text. It checks that the history keeps only the newest
 * kHistoryMonths rows, and that first-year money is discounted by 0.971 for each year after the
 * first.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/Numbers.h"
#include "simulation/Goals.h"
#include "simulation/History.h"
#include "simulation/SmallLife.h"
#include "simulation/Wealth.h"

namespace deedwell::testing {
namespace {

// Expected amounts go through the same two-decimal, half-away rounding as the row's figures, so
// exact comparisons hold.
double Cents(double value) {
    return RoundHalfAway(value, 2);
}

using HistoryTest = SmallLife;

// Each row against the game as the month left it, and its tally against
// what the player did before the month.
TEST_F(HistoryTest, EachRowIsTheStateAfterItsMonth) {
    // Carries the previous row's cash from month to month, so the tally check below chains each
    // month onto the last.
    double cashBefore = CashOf(t.game.state);
    Play([&](const Done& done) {
        ASSERT_FALSE(t.game.history.empty());
        const HistoryRow& row = t.game.history.back();
        const GameState& s = t.game.state;
        double value = 0;
        double debt = 0;
        // Summing every owned home gives the expected appraised value and debt; equity is their
        // difference.
        for (const OwnedHome& home : t.game.ledger.Rows()) {
            value += home.value;
            debt += home.principal;
        }
        EXPECT_EQ(row.month, s.CurrentMonth);
        EXPECT_EQ(row.year, s.CurrentYear);
        EXPECT_EQ(row.cash, Cents(CashOf(s)));
        EXPECT_EQ(row.appraisedValue, Cents(value));
        EXPECT_EQ(row.debt, Cents(debt));
        EXPECT_EQ(row.equity, Cents(value - debt));
        EXPECT_EQ(row.netWorth, NetWorth(t.game));
        EXPECT_EQ(row.netWorthFirstYearMoney, row.netWorth);  // still the first year
        EXPECT_EQ(row.paycheck, 4800);
        EXPECT_EQ(row.livingCost, 700);
        EXPECT_EQ(row.rentCollected, s.RentCollected);
        // Cash flow is the month's change against the integer part of CashAtMonthStart.
        EXPECT_EQ(row.cashFlow, Cents(CashOf(s) - Int(s.CashAtMonthStart)));

        for (const HistoryColumn& column : HistoryColumns()) {
            // Columns with no tally member are skipped, as are mortgage payments and interest,
            // which are not compared against what the player did.
            if (!column.tally || column.tally == &MonthTally::mortgagePayments ||
                column.tally == &MonthTally::interestPaid)
                continue;
            // The pointer-to-member lets one loop compare every tally column; the column name in
            // the message tells which one failed.
            EXPECT_EQ(row.tally.*column.tally, Cents(done.*column.tally)) << column.name;
        }
        // Nothing the player did escapes the tally: it explains the cash the
        // month started from.
        const MonthTally& m = row.tally;
        // Net cash of the player's actions: loans and sales bring cash in, and fees, repaid sale
        // debt, closing cash, taxes, repairs, improvements, extra payments and moving costs take
        // it out.
        const double moved = m.loansTaken - m.loanFees + m.sales - m.saleDebtRepaid -
                             m.closingCash - m.taxesPaid - m.repairsPaid - m.improvements -
                             m.extraPayments - m.movingCosts;
        // Previous cash plus these moves, truncated, plus the month's cash flow must give exactly
        // the recorded cash.
        EXPECT_EQ(Cents(Int(cashBefore + moved) + row.cashFlow), row.cash);
        cashBefore = row.cash;

        // The tally starts again for the next month.
        EXPECT_EQ(t.game.monthSoFar.homesBought + t.game.monthSoFar.closingCash +
                      t.game.monthSoFar.mortgagePayments,
                  0);
    });
    // The fixture's life is four months long, and the books count each of them.
    EXPECT_EQ(t.game.history.size(), 4u);
    EXPECT_EQ(t.game.books.totals.months, 4);
}

TEST_F(HistoryTest, CsvReadsBackToTheSameNumbers) {
    Play([](const Done&) {});
    const std::string csv = HistoryCsv(t.game.history);
    const auto rows = ReadHistoryCsv(csv);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), t.game.history.size());
    for (std::size_t r = 0; r < rows->size(); ++r)
        for (const HistoryColumn& column : HistoryColumns())
            EXPECT_EQ(column.Of((*rows)[r]), column.Of(t.game.history[r])) << column.name;

    std::string crlf;
    // Turning every newline into CRLF checks that Windows line endings are accepted.
    for (char c : csv) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_TRUE(ReadHistoryCsv(crlf));

    // The header keeps its newline; line is the first data row with its newline.
    const std::string header = csv.substr(0, csv.find('\n') + 1);
    const std::string line =
        csv.substr(header.size(), csv.find('\n', header.size()) + 1 - header.size());
    // Rejected inputs are empty text, a wrong header, a row of three fields, and a row whose
    // second field is replaced by "x".
    for (const std::string& bad : {std::string(), "Month,Cash\n" + line, header + "1,2,3\n",
                                   header + line.substr(0, line.find(',')) + ",x" +
                                       line.substr(line.find(',', line.find(',') + 1))}) {
        EXPECT_FALSE(ReadHistoryCsv(bad)) << bad;
    }
}

TEST_F(HistoryTest, AVeryLongLifeKeepsItsLatestHundredYears) {
    // Records one row more than the cap, with cash equal to the loop index. Row 0 is dropped, so
    // the front holds 1, while the month count still includes all kHistoryMonths + 1.
    for (std::size_t m = 0; m <= kHistoryMonths; ++m) {
        t.game.state.Cash = static_cast<double>(m);
        RecordMonth(t.game);
    }
    ASSERT_EQ(t.game.history.size(), kHistoryMonths);
    EXPECT_EQ(t.game.history.front().cash, 1);
    EXPECT_EQ(t.game.history.back().cash, static_cast<double>(kHistoryMonths));
    EXPECT_EQ(t.game.books.totals.months, static_cast<double>(kHistoryMonths) + 1);
}

// The history's first-year money uses the winning window's rate, one year
// of it for every new year after the first.
TEST_F(HistoryTest, FirstYearMoneyTakesTheWinningWindowsRate) {
    EXPECT_EQ(FirstYearMoney(100000, 1), 100000);
    // Year 3 is two years past the first: 100000 × 0.971 × 0.971 = 94284.1.
    EXPECT_DOUBLE_EQ(FirstYearMoney(100000, 3), 100000 * 0.971 * 0.971);
    t.game.state.Cash = 99999;  // a net worth of 100,000
    EXPECT_DOUBLE_EQ(CalcInflationWorth(t.game, 1), FirstYearMoney(100000, 3));
}

}  // namespace
}  // namespace deedwell::testing
