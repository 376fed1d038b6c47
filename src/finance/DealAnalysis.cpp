/*
 * Analyses a deal on a listing for the player. It takes the bank's terms from TermsOfDeal,
 * schedules the loan for its payoff month and total interest, estimates occupancy from the move-in
 * and move-out odds, and derives cash flow, cap rate, cash-on-cash and months of savings from
 * these. DealLines turns the figures into text in the order of kDealFigureTexts. DealNotes
 * explains where the bank's figures differ from what its terms suggest. An unusable analysis gives
 * no lines and no notes.
 */
#include "finance/DealAnalysis.h"

#include "common/Numbers.h"
#include "finance/CreditCheck.h"
#include "finance/LoanSchedule.h"
#include "finance/Loans.h"
#include "market/Listings.h"
#include "market/RandomInt.h"
#include "simulation/Tenants.h"
#include "simulation/YearlyEvents.h"

namespace deedwell {

namespace {

// A chance of one in DrawUpper(n): if DrawUpper(n) is 4, the chance is 0.25.
double ChanceOfOneIn(double n) {
    return 1.0 / static_cast<double>(DrawUpper(n));
}

std::string Money(double value) {
    return Format(value, "$#,##0");
}
std::string Cents(double value) {
    return Format(value, "$#,##0.00");
}
std::string Percent(double share) {
    return Format(100 * share, "#,##0.0") + " %";
}

void Occupancy(const Game& game, DealAnalysis& a) {
    const GameState& s = game.state;
    a.defectKeepsTenantsOut = HomeHasDamage(a.terms.home);
    a.moveInChance = a.defectKeepsTenantsOut ? 0 : ChanceOfOneIn(s.RentDemand.value_or(0));
    a.moveOutChance = ChanceOfOneIn(s.RenterOdds.value_or(0));
    // The share of time let, given the chance of a tenant moving in and of one moving out: in 0.5
    // and out 0.1 give 0.5 / 0.6, about 0.833, and a vacancy of about 0.167. A defect sets the
    // move-in chance to 0, so with any move-out chance the occupancy is 0.
    a.occupancy = a.moveInChance / (a.moveInChance + a.moveOutChance);
    a.vacancy = 1 - a.occupancy;
}

void Returns(const Game& game, DealAnalysis& a) {
    a.cashFlow = a.expectedRent - a.payment - a.taxPerMonth;
    a.cashFlowAllLet = a.rentAllLet - a.payment - a.taxPerMonth;
    // Yearly expected rent less yearly tax, with no loan payment taken off: expected rent 1000 and
    // tax 2400 give 9600, and a price of 120000 gives a cap rate of 0.08, shown as "8.0 %".
    a.netOperatingIncome = 12 * a.expectedRent - a.taxPerYear;
    a.capRate = a.netOperatingIncome / a.terms.price;
    // Left empty when no cash is needed, which ValueOf shows as kNoCashNeededText.
    if (a.cashNeeded > 0) a.cashOnCash = 12 * a.cashFlow / a.cashNeeded;
    a.savingsPerMonth = NumberOf(game.state.MonthlyIncome) - game.state.LivingCost;
    // Needing no cash takes 0 months. With savings of 0 or less the months stay empty and show as
    // kNoSavingsText; 12000 needed and 1500 saved a month give 8.0.
    if (a.cashNeeded == 0) {
        a.monthsOfSavings = 0;
    } else if (a.savingsPerMonth > 0) {
        a.monthsOfSavings = a.cashNeeded / a.savingsPerMonth;
    }
}

std::string ValueOf(const DealAnalysis& a, DealFigure figure) {
    switch (figure) {
        case DealFigure::CashNeeded:
            return Money(a.cashNeeded);
        case DealFigure::MonthlyPayment:
            return Cents(a.payment);
        case DealFigure::RentAllLet:
            return Money(a.rentAllLet);
        case DealFigure::TaxPerMonth:
            return Cents(a.taxPerMonth);
        case DealFigure::Vacancy:
            return Percent(a.vacancy);
        case DealFigure::CashFlow:
            return Cents(a.cashFlow);
        case DealFigure::CapRate:
            return Percent(a.capRate);
        case DealFigure::CashOnCash:
            return a.cashOnCash ? Percent(*a.cashOnCash) : kNoCashNeededText;
        case DealFigure::MonthsOfSavings:
            return a.monthsOfSavings ? Format(*a.monthsOfSavings, "#,##0.0") : kNoSavingsText;
    }
    // Reached only for a value outside the listed figures, giving an empty text.
    return {};
}

}  // namespace

DealAnalysis AnalyseDeal(const Game& game, const BankerSnapshot& snapshot, int rateOption,
                         int termOption) {
    DealAnalysis a;
    const Listing listing = ReadListing(game.records, snapshot.listing);
    // The default analysis, with usable false, is returned when the snapshot or the listing cannot
    // be used.
    if (!snapshot.usable || !listing.usable) return a;
    a.usable = true;
    a.terms = TermsOfDeal(game, snapshot, listing, rateOption, termOption);
    const OwnedHome& home = a.terms.home;

    a.cashNeeded = a.terms.required;
    // The payment the bank stores and charges, as against the payment at the chosen rate, which is
    // what the approval at the end is judged by.
    a.payment = home.payment;
    a.paymentAtChosenRate = NumberOf(a.terms.askedPayment);
    a.paymentOnAgreement = NumberOf(a.terms.shownPayment);
    const LoanSchedule schedule = ScheduleLoan(home.principal, home.rate, home.payment,
                                               game.state.CurrentMonth, game.state.CurrentYear);
    a.payoffMonths = schedule.payoffMonth;
    a.totalInterest = schedule.totalInterest;

    a.units = static_cast<double>(home.units.size());
    // The rent is cut to whole dollars per unit before it is multiplied by the number of units.
    a.rentPerUnit = Int(home.rent);
    a.rentAllLet = a.rentPerUnit * a.units;
    a.taxPerYear = YearlyTaxOf(home);
    a.taxPerMonth = a.taxPerYear / 12;

    Occupancy(game, a);
    a.expectedRent = a.rentAllLet * a.occupancy;
    Returns(game, a);

    a.affordableNow = a.cashNeeded <= CashOf(game.state);
    // The allowance is plain number text from PaymentAllowanceFor, "0" when debts are already
    // above the 36 % line, so then only a payment of 0 or less passes.
    a.bankWouldApprove = a.paymentAtChosenRate <= NumberOf(PaymentAllowanceFor(game));
    return a;
}

DealAnalysis AnalyseListing(const Game& game, const std::string& number, int rateOption,
                            int termOption) {
    // The same analysis, starting from the listing's number instead of a snapshot already taken.
    const BankerSnapshot snapshot = SnapshotOf(game, ReadListing(game.records, number));
    return AnalyseDeal(game, snapshot, rateOption, termOption);
}

std::vector<DealLine> DealLines(const DealAnalysis& analysis) {
    std::vector<DealLine> lines;
    if (!analysis.usable) return lines;
    for (const DealFigureText& text : kDealFigureTexts)
        lines.push_back({text.figure, text.name, ValueOf(analysis, text.figure), text.explanation});
    return lines;
}

std::vector<std::string> DealNotes(const DealAnalysis& a) {
    std::vector<std::string> notes;
    if (!a.usable) return notes;
    const double rate = a.terms.rate;
    const double termMonths = 12 * a.terms.years;
    // Only a rate other than the standard one gives a stored payment that differs from the payment
    // at the chosen rate.
    if (rate != kStandardLoanRate) {
        notes.push_back(
            "The bank stores a payment figured at 8 %, whatever the rate: you will be "
            "charged " +
            Cents(a.payment) + " a month, while a loan at " + NumberText(rate) + " % would need " +
            Cents(a.paymentAtChosenRate) + " (the bank approves the deal by that one).");
    }
    // An empty payoff month means the stored payment never clears the loan, so the notes compare
    // the payoff with the term only when there is one.
    if (!a.payoffMonths) {
        notes.push_back("At " + NumberText(rate) +
                        " % that payment does not cover the interest: the loan grows and never "
                        "ends unless you pay it down.");
    } else if (*a.payoffMonths < termMonths) {
        notes.push_back("At " + NumberText(rate) + " % the loan ends after " +
                        NumberText(*a.payoffMonths) + " months, not " + NumberText(termMonths) +
                        ".");
    } else if (*a.payoffMonths > termMonths) {
        // The payment is figured with interest compounded twice a year, while
        // each month is charged a twelfth of the yearly rate.
        notes.push_back("The loan runs " + NumberText(*a.payoffMonths) + " months, not " +
                        NumberText(termMonths) +
                        ": the payment is figured with interest added twice a year, but the bank "
                        "charges a twelfth of the yearly rate every month.");
    }
    // The agreement's line and the charged payment can differ, and only then is the player told
    // both.
    if (a.paymentOnAgreement != a.payment) {
        notes.push_back(
            "The agreement's Monthly Payments line shows " + Cents(a.paymentOnAgreement) +
            ", the payment of a loan with 20 % down; yours will be " + Cents(a.payment) + ".");
    }
    if (a.defectKeepsTenantsOut) {
        notes.push_back(
            "This house has a defect that must be replaced: no tenant moves in "
            "until it is repaired, so no rent is expected.");
    }
    return notes;
}

}  // namespace deedwell
