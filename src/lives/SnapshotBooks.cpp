// The books of a life in a snapshot: one field list per record, used both
// ways, as for the rest of the document. The history grows by a row a month
// and the accounts change with every month's rent: each row's text is kept
// for the next autosave, as the ledger's are.

#include "lives/SnapshotLists.h"
#include "lives/SnapshotValues.h"

namespace deedwell::snapshot {

namespace {

template <class Tally, class Visit>
void EachTallyValue(Tally& t, Visit&& v) {
    v("taxesPaid", t.taxesPaid);
    v("repairsPaid", t.repairsPaid);
    v("improvements", t.improvements);
    v("loansTaken", t.loansTaken);
    v("loanFees", t.loanFees);
    v("sales", t.sales);
    v("saleDebtRepaid", t.saleDebtRepaid);
    v("closingCash", t.closingCash);
    v("extraPayments", t.extraPayments);
    v("movingCosts", t.movingCosts);
    v("mortgagePayments", t.mortgagePayments);
    v("interestPaid", t.interestPaid);
    v("homesBought", t.homesBought);
    v("homesSold", t.homesSold);
}

template <class Row, class Visit>
void EachHistoryValue(Row& r, Visit&& v) {
    v("month", r.month);
    v("year", r.year);
    v("yearsPlayed", r.yearsPlayed);
    v("cash", r.cash);
    v("appraisedValue", r.appraisedValue);
    v("debt", r.debt);
    v("equity", r.equity);
    v("netWorth", r.netWorth);
    v("netWorthFirstYearMoney", r.netWorthFirstYearMoney);
    v("paycheck", r.paycheck);
    v("rentCollected", r.rentCollected);
    v("livingCost", r.livingCost);
    v("cashFlow", r.cashFlow);
    v("tally", r.tally);
}

template <class Account, class Visit>
void EachAccountValue(Account& a, Visit&& v) {
    v("listing", a.listing);
    v("address", a.address);
    v("boughtMonth", a.boughtMonth);
    v("boughtYear", a.boughtYear);
    v("price", a.price);
    v("cashAtClosing", a.cashAtClosing);
    v("improvements", a.improvements);
    v("extraPayments", a.extraPayments);
    v("taxesPaid", a.taxesPaid);
    v("repairsPaid", a.repairsPaid);
    v("loanCash", a.loanCash);
    v("rentCollected", a.rentCollected);
    v("payments", a.payments);
    v("interestPaid", a.interestPaid);
    v("sold", a.sold);
    v("soldMonth", a.soldMonth);
    v("soldYear", a.soldYear);
    v("salePrice", a.salePrice);
    v("saleDebtRepaid", a.saleDebtRepaid);
}

template <class Totals, class Visit>
void EachTotalsValue(Totals& t, Visit&& v) {
    v("months", t.months);
    v("paycheck", t.paycheck);
    v("rentCollected", t.rentCollected);
    v("livingCost", t.livingCost);
    v("tally", t.tally);
    v("realisedGains", t.realisedGains);
}

template <class Record, class Fields>
void TakeList(const Json& json, std::vector<Record>& records, std::size_t most, Fields each,
              const std::string& where) {
    if (!json.is_array()) Fail(where, "not a list");
    if (json.size() > most) Fail(where, "more than " + std::to_string(most) + " entries");
    records.assign(json.size(), Record{});
    for (std::size_t i = 0; i < json.size(); ++i) TakeRecord(json[i], records[i], each, At(where, i));
}

// No life owns more homes than the market has listings; of the homes sold,
// the books keep the best and the worst.
constexpr std::size_t kMostOwned = 81;
constexpr std::size_t kMostSoldKept = 2;

}  // namespace

Json Put(const MonthTally& value) {
    return PutRecord(value, [](auto& r, auto&& v) { EachTallyValue(r, v); }, "tally");
}

void Take(const Json& json, MonthTally& value, const std::string& where) {
    TakeRecord(json, value, [](auto& r, auto&& v) { EachTallyValue(r, v); }, where);
}

std::string BooksText(const Game& game, SnapshotCache& cache) {
    const auto history = [](auto& r, auto&& v) { EachHistoryValue(r, v); };
    const auto account = [](auto& r, auto&& v) { EachAccountValue(r, v); };
    SnapshotCache::KeptList once;  // two accounts at most: nothing worth keeping
    // The members in the order an object keeps its keys.
    std::string text = "{\"history\":";
    text += ListText(game.history, cache.history, history, "books.history");
    text += ",\"monthSoFar\":";
    text += Text(Put(game.monthSoFar));
    text += ",\"owned\":";
    text += ListText(game.books.owned, cache.accounts, account, "books.owned");
    text += ",\"soldKept\":";
    text += ListText(game.books.soldKept, once, account, "books.soldKept");
    text += ",\"totals\":";
    text += RecordText(
        game.books.totals, [](auto& r, auto&& v) { EachTotalsValue(r, v); }, "books.totals");
    text += '}';
    return text;
}

void ReadBooks(const Json& json, Snapshot& out) {
    const std::string where = "books";
    if (!json.is_object()) Fail(where, "not an object");
    const auto history = [](auto& r, auto&& v) { EachHistoryValue(r, v); };
    const auto account = [](auto& r, auto&& v) { EachAccountValue(r, v); };
    TakeList(Member(json, "history", where), out.history, kHistoryMonths, history,
             "books.history");
    Take(Member(json, "monthSoFar", where), out.monthSoFar, "books.monthSoFar");
    TakeList(Member(json, "owned", where), out.books.owned, kMostOwned, account, "books.owned");
    TakeList(Member(json, "soldKept", where), out.books.soldKept, kMostSoldKept, account,
             "books.soldKept");
    TakeRecord(
        Member(json, "totals", where), out.books.totals,
        [](auto& r, auto&& v) { EachTotalsValue(r, v); }, "books.totals");
    NoOtherMembers(json, 5, where, {"history", "monthSoFar", "owned", "soldKept", "totals"});
}

}  // namespace deedwell::snapshot
