#pragma once
// The arithmetic of a deal, as the game's own rules will play it out.
//
// Every figure comes from the rules the deal and the months use: the banker's
// required cash and the row "DEAL" would book (TermsOfDeal), the month's rent
// rule, the yearly tax rule, the tenants' chances, and the loan schedule the
// month's servicing follows. So what the analysis predicts for a month is
// what that month then does, to the cent, when the tenants come as expected.
//
// Expected occupancy: each month a let unit loses its tenant with chance q
// (1 in RenterOdds) and an empty unit finds one with chance p (1 in
// RentDemand). A unit changes at most once a month (a unit just left stays
// empty that month, a new tenant does not leave at once) and the rent is
// collected after the moves, so a unit is let in the long run for the share
// p / (p + q) of the months. A house with a defect that must be replaced
// finds no tenants at all (p = 0) until it is repaired.

#include <optional>
#include <string>
#include <vector>

#include "finance/DealTexts.h"
#include "finance/Purchase.h"

namespace deedwell {

struct DealAnalysis {
    bool usable = false;  // false: the listing cannot be bought; nothing else is filled
    DealTerms terms;      // the banker's figures and the row the deal would book

    double cashNeeded = 0;
    double payment = 0;               // stored and charged each month (at the standard rate)
    double paymentAtChosenRate = 0;   // what the bank judges the deal by
    double paymentOnAgreement = 0;    // the agreement's Monthly Payments line (20 % down)
    std::optional<int> payoffMonths;  // the loan as the month will service it
    double totalInterest = 0;

    double units = 0;
    double rentPerUnit = 0;  // whole dollars, as collected
    double rentAllLet = 0;
    double taxPerYear = 0;
    double taxPerMonth = 0;

    double moveInChance = 0;   // p, 0 with a defect
    double moveOutChance = 0;  // q
    bool defectKeepsTenantsOut = false;
    double occupancy = 0;  // p / (p + q)
    double vacancy = 0;    // 1 - occupancy
    double expectedRent = 0;

    double cashFlow = 0;        // expected rent - payment - tax per month
    double cashFlowAllLet = 0;  // the same with every unit let
    // Net operating income for a year: 12 x expected rent - the yearly tax.
    // Repair requests are left out: the game lets the player ignore them at
    // no cost. Loan payments are financing, not operating.
    double netOperatingIncome = 0;
    double capRate = 0;                     // netOperatingIncome / price
    std::optional<double> cashOnCash;       // 12 x cash flow / cash needed; none at $0 needed
    double savingsPerMonth = 0;             // paycheck - living cost
    std::optional<double> monthsOfSavings;  // none when nothing is saved (and cash is needed)

    bool affordableNow = false;     // cash >= cash needed
    bool bankWouldApprove = false;  // the 36 % rule, as "DEAL" applies it now
};

// The deal on the listing as the banker read it (its snapshot).
DealAnalysis AnalyseDeal(const Game& game, const BankerSnapshot& snapshot, int rateOption,
                         int termOption);

// The same for listing `number`, read as the banker would read it now.
DealAnalysis AnalyseListing(const Game& game, const std::string& number, int rateOption,
                            int termOption);

// One line of the analysis for a window: the figure's name, its value as
// text and its explanation, in the order of kDealFigureTexts.
struct DealLine {
    DealFigure figure;
    std::string name;
    std::string value;
    std::string explanation;
};
std::vector<DealLine> DealLines(const DealAnalysis& analysis);

// Where the game's own ways make the figures surprising, in plain words:
// the payment stored at the standard rate, the agreement's 20 %-down line,
// a defect that keeps tenants out. Empty when nothing is surprising.
std::vector<std::string> DealNotes(const DealAnalysis& analysis);

}  // namespace deedwell
