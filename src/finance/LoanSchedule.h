#pragma once
// A home's loan, month by month, as the month's servicing will run it.
//
// Every row is one "NEXT MONTH" of StepMortgage, the rule the month itself
// uses, so the schedule is what the game will do as long as the player does
// nothing else to the loan (no extra payment, equity loan or sale). The
// game's own ways show in it: the stored payment is figured at the standard
// rate whatever the loan's rate, so a 5 % loan ends years early and a 10 %
// loan over a long term may never end; and the month that would need only a
// part of a payment charges nothing and simply clears what is left.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/Game.h"

namespace deedwell {

// A loan that has not ended after a hundred years never will in a life.
inline constexpr int kScheduleHorizon = 1200;

struct ScheduleRow {
    int number = 0;    // 1 for the next month
    double month = 0;  // its calendar month 1 to 12 and year
    double year = 0;
    double payment = 0;    // taken from cash; 0 in the month the loan ends
    double interest = 0;   // the part of the payment that does not lower the balance
    double principal = 0;  // the part that does
    double forgiven = 0;   // owed but never charged (see StepMortgage)
    double balance = 0;    // owed after the month
};

struct LoanSchedule {
    std::vector<ScheduleRow> rows;
    // The number of the row that ends the loan; none when it does not end
    // within kScheduleHorizon months. 0 for a loan with no payment left.
    std::optional<int> payoffMonth;
    double totalPaid = 0;
    double totalInterest = 0;
};

// The schedule of a loan of `principal` at `ratePercent` with the monthly
// `payment`, its first row in the month after `month`/`year`.
LoanSchedule ScheduleLoan(double principal, double ratePercent, double payment, double month,
                          double year);

// The schedule of ledger row `row` from the game's current month; empty for
// a row not in the ledger.
LoanSchedule ScheduleFor(const Game& game, std::size_t row);

// What an extra payment typed into the payment window would do, shown before
// the player pays. Valid for an amount the payment window would take against
// the loan (a whole number of dollars, at least 1, not above what is owed);
// whether there is cash enough is the payment's own check.
struct ExtraPaymentPreview {
    bool valid = false;
    double interestSaved = 0;
    std::optional<int> monthsSooner;  // none when the loan does not end either way
    // "This payment saves $1,234 of interest and ends the loan 17 months sooner."
    std::string text;
};
ExtraPaymentPreview PreviewExtraPayment(const Game& game, std::size_t row, std::string_view text);

}  // namespace deedwell
