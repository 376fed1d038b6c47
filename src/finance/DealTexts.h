/*
 * Names and one-line explanations for the nine figures of the deal analysis, kept as constant data
 * so every window that explains a figure uses the same words. kDealFigureTexts holds one entry per
 * DealFigure in the enum's order, each tagged with its figure, and DealLines hands lines back in
 * that order. Adding a figure means growing the enum, kDealFigureCount and the table together.
 */
#pragma once
// The words of the deal analysis: each figure's name and its one-line
// explanation, for the windows' tool tips and their "What do these mean?"
// panel. The notes, which carry the deal's own numbers, are built by DealNotes.

#include <array>
#include <cstddef>

namespace deedwell {

enum class DealFigure {
    CashNeeded,
    MonthlyPayment,
    RentAllLet,
    TaxPerMonth,
    Vacancy,
    CashFlow,
    CapRate,
    CashOnCash,
    MonthsOfSavings,
};
// Must equal the number of DealFigure values: a longer initializer list fails to compile, while a
// shorter one leaves the trailing entries value-initialized, with null name and explanation
// pointers.
inline constexpr std::size_t kDealFigureCount = 9;

// Both pointers refer to string literals with static storage, so an entry can be copied freely and
// owns no memory.
struct DealFigureText {
    DealFigure figure;
    const char* name;
    const char* explanation;
};

// The explanations quote rules that Purchase.cpp applies: 6 % closing costs (kClosingShare), the
// payment figured at the standard rate, and appraisal above the price lowering the cash needed.
// Changing one of those rules means rewording its text here.
inline constexpr std::array<DealFigureText, kDealFigureCount> kDealFigureTexts{{
    {DealFigure::CashNeeded, "Cash needed at closing",
     "What the banker takes from your cash: the down payment plus 6 % closing costs, less any "
     "appraisal above the price, never below $0."},
    {DealFigure::MonthlyPayment, "Monthly payment",
     "What the bank will take each month: the loan's payment figured at its standard 8 % over "
     "your term, whatever rate you chose."},
    {DealFigure::RentAllLet, "Rent with every unit let",
     "The house's rent per unit times its units: what you collect in a month when no unit "
     "stands empty."},
    {DealFigure::TaxPerMonth, "Property tax per month",
     "The yearly tax bill (1 % of the appraisal when you buy, due each January) spread over "
     "twelve months."},
    {DealFigure::Vacancy, "Expected vacancy",
     "The share of units you can expect to stand empty in the long run, from how fast empty "
     "units find tenants and how often tenants leave."},
    {DealFigure::CashFlow, "Estimated monthly cash flow",
     "Rent at the expected occupancy, less the monthly payment and a twelfth of the yearly "
     "tax: what the house adds to your cash in an average month."},
    {DealFigure::CapRate, "Cap rate",
     "A year's net operating income (expected rent less property tax, before loan payments) "
     "divided by the price: what the house earns on its price, however it is paid for."},
    {DealFigure::CashOnCash, "Cash-on-cash return",
     "A year's cash flow divided by the cash needed at closing: what your own money earns. "
     "None when the deal needs no cash."},
    {DealFigure::MonthsOfSavings, "Months of savings",
     "How many months of your paycheck less your living cost the cash needed at closing "
     "takes to save."},
}};

// These match the two empty cases of the analysis: cashOnCash has no value when no cash is needed,
// and monthsOfSavings has none when nothing is saved each month.
inline constexpr const char* kNoCashNeededText = "no cash needed";
inline constexpr const char* kNoSavingsText = "you save nothing each month";

}  // namespace deedwell
