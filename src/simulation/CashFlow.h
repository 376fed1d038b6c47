#pragma once
// The month's money: paycheck in, rent and utilities out, every mortgage
// payment out (each one servicing its loan), tenants' rent in.
//
// The new cash is built from the cash the month started with, not by adding
// up what the month's steps changed, so the month's result does not depend on
// the order of the steps.

#include <cstddef>

#include "state/Game.h"
#include "state/Told.h"

namespace deedwell {

// RunCashFlow: services every loan in ledger order, collects the rent, sets
// RentCollected and Cash := Int(CashAtMonthStart) + flow, and writes the last
// month's figures into game.screen:
//   PRECASH   "$" + MonthlyIncome as stored          ("$1500")
//   rPayment  LivingCost with "$#,###"              ("$1,000")
//   mPayments the month's mortgage total, "$#,###"  ("$" when none)
//   CF        "$" + the flow with "#,###"            ("$500", "$-1,234")
// A loan paid off this month adds nothing to the month's total. Gives what
// the loans paid off are to tell, once all the month's money has moved.
Told RunCashFlow(Game& game);

// ServiceMortgage: one month of the loan of ledger row `row` with the monthly
// `payment` (its FINDATA(0)). The part of the payment above the month's
// interest, to the nearest cent and then floored, repays principal; when it
// would repay more than is owed the loan is paid off (CheckPaidOff) and the
// principal becomes 0. A payment of 0 or a row that is not in the ledger does
// nothing. The principal is stored as a whole number. What a paid-off loan
// tells is added to `told`.
void ServiceMortgage(Game& game, std::size_t row, double payment, Told& told);

// One month of a loan by the rule of ServiceMortgage, on figures alone.
struct MortgageMonth {
    double principal = 0;  // owed after the month, a whole number
    bool paidOff = false;  // the month ended the loan: its payment becomes 0
    double charged = 0;    // taken from cash: the payment, or 0 when the loan ends
    double repaid = 0;     // the part of the charge that lowered what is owed
    double interest = 0;   // the rest of the charge: charged - repaid
    // Owed but never charged: the cents the month drops from the principal,
    // and in the month that ends the loan everything still owed.
    double forgiven = 0;
};
// `payment` of 0 leaves the loan as it is and charges nothing.
MortgageMonth StepMortgage(double principal, double ratePercent, double payment);

// CheckPaidOff: the row's payment becomes 0, and `told` takes "One Of Your
// Homes is Paid Off!" in a plain box and, for the unit the player lives in, a
// second plain box "Now you are living here mortgage free and paying yourself
// rent!". A row that is not in the ledger does nothing.
void CheckPaidOff(Game& game, std::size_t row, Told& told);

}  // namespace deedwell
