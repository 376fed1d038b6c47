/*
 * Runs one month's money. RunCashFlow walks the ledger in row order and services each loan through
 * ServiceMortgage, which applies StepMortgage's figures to the row, books them, and calls
 * CheckPaidOff when the loan ends. Rent and income are added afterwards, and Cash is rebuilt from
 * the month's starting cash. Paid-off notices collect in a Told that is handed back to the caller.
 */
#include "simulation/CashFlow.h"

#include "common/Numbers.h"
#include "simulation/History.h"
#include "simulation/Tenants.h"

namespace deedwell {

Told RunCashFlow(Game& game) {
    Told told;
    GameState& s = game.state;
    game.screen.PRECASH = "$" + s.MonthlyIncome;

    double total = 0;
    for (std::size_t i = 0; i < game.ledger.Count(); ++i) {
        ServiceMortgage(game, i, game.ledger.Row(i).payment, told);
        // Read again: a loan paid off just now no longer has a payment.
        total += game.ledger.Row(i).payment;
    }

    s.RentCollected = CollectRent(game);
    // For example, rent 650 + income "1500" − payments 600 − living cost 1000 gives a flow of 550.
    const double flow = s.RentCollected + NumberOf(s.MonthlyIncome) - total - s.LivingCost;

    game.screen.mPayments = Format(total, "$#,###");
    game.screen.rPayment = Format(s.LivingCost, "$#,###");
    game.screen.CF = "$" + Format(flow, "#,###");
    // The starting cash loses its cents; this month's cents stay until next month.
    s.Cash = Int(s.CashAtMonthStart) + flow;
    return told;
}

MortgageMonth StepMortgage(double principal, double ratePercent, double payment) {
    MortgageMonth month;
    month.principal = principal;
    if (payment == 0) return month;
    const double interest = principal * (ratePercent / 100) / 12;
    // For example, 100000.50 owed at 6% with a 600 payment: interest is 500, part is 100, and the
    // new principal is 99900, with 0.50 forgiven.
    double part = Int(RoundHalfAway(payment - interest, 2));
    // With 80 owed and a part of 100, the part becomes 80, the principal becomes 0, and nothing is
    // charged.
    if (Int(principal) < part) {
        // The last, partial payment is never charged: the loan is simply done.
        part = Int(principal);
        month.paidOff = true;
    }
    month.principal = Int(principal) - part;
    if (month.paidOff) {
        month.forgiven = principal;
        return month;
    }
    month.charged = payment;
    month.repaid = part;
    month.interest = payment - part;
    month.forgiven = principal - Int(principal);
    return month;
}

void ServiceMortgage(Game& game, std::size_t row, double payment, Told& told) {
    if (payment == 0 || row >= game.ledger.Count()) return;
    OwnedHome& home = game.ledger.Row(row);
    const MortgageMonth month = StepMortgage(home.principal, home.rate, payment);
    BookLoanMonth(game, row, month.charged, month.interest);
    home.principal = month.principal;
    if (month.paidOff) CheckPaidOff(game, row, told);
}

void CheckPaidOff(Game& game, std::size_t row, Told& told) {
    if (row >= game.ledger.Count()) return;
    OwnedHome& home = game.ledger.Row(row);
    home.payment = 0;
    told.Plain("One Of Your Homes is Paid Off!");
    // Each unit marked Living adds its own second notice.
    for (UnitState unit : home.units) {
        if (unit == UnitState::Living) {
            told.Plain("Now you are living here mortgage free and paying yourself rent!");
        }
    }
}

}  // namespace deedwell
