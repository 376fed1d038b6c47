/*
 * Turns the books into the life report. ReturnOf values an account against a given worth;
 * MakeLifeReport adds the month's unrecorded tally to the life totals where it has moved, and
 * ranks owned homes at their equity and kept sold homes at their sale proceeds. LifeReportLines
 * then renders the report as text.
 */
#include "simulation/LifeReport.h"

#include "common/Numbers.h"
#include "simulation/History.h"
#include "simulation/Wealth.h"

namespace deedwell {

namespace {

std::string Money(double value) {
    return Format(value, "$#,##0");
}

std::string Percent(double ratio) {
    return Format(100 * ratio, "#,##0.0") + " %";
}

// Homes without a ratio are skipped. Strict comparisons keep the first home met on a tie, and
// owned homes are ranked before sold ones, so an owned home wins a tie. The first home ranked
// becomes both best and worst.
void Rank(LifeReport& report, const HomeAccount& account, double worth) {
    const HomeReturn result = ReturnOf(account, worth);
    if (!result.ratio) return;
    if (!report.best || *result.ratio > *report.best->result.ratio)
        report.best = HomeResult{account, result};
    if (!report.worst || *result.ratio < *report.worst->result.ratio)
        report.worst = HomeResult{account, result};
}

std::string HomeLine(const char* lead, const HomeResult& home) {
    const HomeAccount& a = home.account;
    return std::string(lead) + a.address + ", " + Percent(*home.result.ratio) + " on " +
           Money(home.result.cashPutIn) + " put in (" + (a.sold ? "sold" : "still owned") + ")";
}

}  // namespace

HomeReturn ReturnOf(const HomeAccount& a, double worth) {
    HomeReturn r;
    r.cashPutIn = a.cashAtClosing + a.improvements + a.extraPayments;
    r.gain = worth + a.rentCollected + a.loanCash - a.payments - a.taxesPaid - a.repairsPaid -
             r.cashPutIn;
    // With 20,000 put in and a gain of 5,000 the ratio is 0.25, which Percent shows as "25.0 %".
    if (r.cashPutIn > 0) r.ratio = r.gain / r.cashPutIn;
    return r;
}

double SaleProceeds(const HomeAccount& account) {
    return account.salePrice - account.saleDebtRepaid;
}

LifeReport MakeLifeReport(const Game& game) {
    const LifeTotals& totals = game.books.totals;
    LifeReport report;
    report.monthsPlayed = totals.months;
    // Homes bought or sold since the last month count too.
    report.homesBought = totals.tally.homesBought + game.monthSoFar.homesBought;
    report.homesSold = totals.tally.homesSold + game.monthSoFar.homesSold;
    report.rentCollected = totals.rentCollected;
    report.interestPaid = totals.tally.interestPaid;
    report.taxesPaid = totals.tally.taxesPaid + game.monthSoFar.taxesPaid;
    report.repairsPaid = totals.tally.repairsPaid + game.monthSoFar.repairsPaid;
    report.improvements = totals.tally.improvements + game.monthSoFar.improvements;
    report.realisedGains = totals.realisedGains;
    report.netWorth = NetWorth(game);

    for (const OwnedHome& home : game.ledger.Rows()) {
        if (const HomeAccount* account = AccountOf(game, home.listing))
            Rank(report, *account, home.value - home.principal);
    }
    for (const HomeAccount& account : game.books.soldKept)
        Rank(report, account, SaleProceeds(account));

    // The chart covers only the rows still kept, at most kHistoryMonths, while monthsPlayed counts
    // every recorded month.
    for (const HistoryRow& row : game.history) report.netWorthByMonth.push_back(row.netWorth);
    return report;
}

std::vector<std::string> LifeReportLines(const LifeReport& r) {
    std::vector<std::string> lines{
        "Months played: " + NumberText(r.monthsPlayed),
        "Homes bought: " + NumberText(r.homesBought) + ", sold: " + NumberText(r.homesSold),
        "Total rent collected: " + Money(r.rentCollected),
        "Total interest paid: " + Money(r.interestPaid),
        "Taxes paid: " + Money(r.taxesPaid),
        "Repairs paid: " + Money(r.repairsPaid),
        "Improvements: " + Money(r.improvements),
        "Gains realised on sales: " + Money(r.realisedGains),
        "Net worth now: " + Money(r.netWorth),
    };
    if (r.best) lines.push_back(HomeLine("Best home: ", *r.best));
    if (r.worst) lines.push_back(HomeLine("Worst home: ", *r.worst));
    // Rank always sets best and worst together, so a missing best means neither home line was
    // added.
    if (!r.best) lines.push_back("No home has taken cash of yours yet.");
    return lines;
}

}  // namespace deedwell
