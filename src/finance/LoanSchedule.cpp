/*
 * Builds a loan's month-by-month schedule by repeating StepMortgage from the game's current
 * calendar month, and compares two such schedules to preview an extra payment. ScheduleLoan is the
 * core, and ScheduleFor feeds it a ledger row's stored principal, rate and payment.
 * PreviewExtraPayment reads the typed amount the way ApplyExtraPayment does, schedules the lowered
 * principal, and compares its interest and payoff row with the untouched loan. Nothing here
 * changes the game.
 */
#include "finance/LoanSchedule.h"

#include "common/Numbers.h"
#include "simulation/CashFlow.h"

namespace deedwell {

namespace {

// A ledger number as its record would hold it: plain text of 15 digits.
double AsWritten(double value) {
    return NumberOf(NumberText(value));
}

// Only exactly 1 takes the singular, so 0 reads "0 months".
std::string MonthsText(int months) {
    return std::to_string(months) + (months == 1 ? " month" : " months");
}

// Tested in this order: months sooner when both schedules end, then an end that only the payment
// makes possible, then the interest saved while the loan still does not end within
// kScheduleHorizon.
std::string PreviewText(double saved, const LoanSchedule& after, std::optional<int> sooner) {
    const std::string money = Format(saved, "$#,##0");
    if (sooner) {
        return "This payment saves " + money + " of interest and ends the loan " +
               MonthsText(*sooner) + " sooner.";
    }
    if (after.payoffMonth) {
        // Before it, the payment did not keep up with the interest.
        return "This payment lets the loan end, in " + MonthsText(*after.payoffMonth) + ".";
    }
    return "This payment saves " + money + " of interest over the next " +
           MonthsText(kScheduleHorizon) + ", but the loan still does not end.";
}

}  // namespace

LoanSchedule ScheduleLoan(double principal, double ratePercent, double payment, double month,
                          double year) {
    LoanSchedule schedule;
    // A zero payment leaves nothing to charge, so the loan counts as ended at row 0, with no rows
    // and zero totals.
    if (payment == 0) {
        schedule.payoffMonth = 0;
        return schedule;
    }
    // At most kScheduleHorizon rows are built; a loan still owing after the last one leaves
    // payoffMonth empty.
    for (int n = 1; n <= kScheduleHorizon; ++n) {
        // The calendar as the month advances it.
        month += 1;
        if (month == 13) {
            month = 1;
            year += 1;
        }
        const MortgageMonth step = StepMortgage(principal, ratePercent, payment);
        schedule.rows.push_back({n, month, year, step.charged, step.interest, step.repaid,
                                 step.forgiven, step.principal});
        schedule.totalPaid += step.charged;
        schedule.totalInterest += step.interest;
        principal = step.principal;
        if (step.paidOff) {
            schedule.payoffMonth = n;
            break;
        }
    }
    return schedule;
}

LoanSchedule ScheduleFor(const Game& game, std::size_t row) {
    if (row >= game.ledger.Count()) return {};
    const OwnedHome& home = game.ledger.Row(row);
    return ScheduleLoan(home.principal, home.rate, home.payment, game.state.CurrentMonth,
                        game.state.CurrentYear);
}

ExtraPaymentPreview PreviewExtraPayment(const Game& game, std::size_t row, std::string_view text) {
    ExtraPaymentPreview preview;
    if (row >= game.ledger.Count()) return preview;
    const OwnedHome& home = game.ledger.Row(row);
    // The amount as the payment reads it.
    const auto typed = ParseNumber(text);
    const double amount = typed ? Int(*typed) : 0;
    if (!typed || amount < 1 || home.principal < amount) return preview;

    // Rounded as the stored principal is rounded, so the new schedule starts from exactly the
    // balance ApplyExtraPayment would leave.
    const double left = AsWritten(home.principal - amount);
    // Under a dollar left, the payment itself ends the loan.
    const double payment = Int(left) == 0 ? 0 : home.payment;
    const GameState& s = game.state;
    const LoanSchedule before = ScheduleFor(game, row);
    // For example, with 94,000.40 owed and 94,000 typed, 0.40 is left; Int gives 0, so this
    // schedule has payment 0 and ends at row 0, and all of the untouched loan's interest counts as
    // saved.
    const LoanSchedule after =
        ScheduleLoan(left, home.rate, payment, s.CurrentMonth, s.CurrentYear);

    preview.valid = true;
    preview.interestSaved = before.totalInterest - after.totalInterest;
    // monthsSooner is filled only when both schedules end; when only the new one ends, PreviewText
    // words it as the payment letting the loan end.
    if (before.payoffMonth && after.payoffMonth)
        preview.monthsSooner = *before.payoffMonth - *after.payoffMonth;
    preview.text = PreviewText(preview.interestSaved, after, preview.monthsSooner);
    return preview;
}

}  // namespace deedwell
