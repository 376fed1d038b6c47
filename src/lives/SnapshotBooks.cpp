// The books of a life in a snapshot, through the field lists of their
// records (SnapshotFields.h), as for the rest of the document. The history
// grows by a row a month and the accounts change with every month's rent:
// each row's text is kept for the next autosave, as the ledger's are.

#include "lives/SnapshotLists.h"
#include "lives/SnapshotValues.h"

namespace deedwell::snapshot {

std::string BooksText(const Game& game, SnapshotCache& cache) {
    SnapshotCache::KeptList once;  // two accounts at most: nothing worth keeping
    // The members in the order an object keeps its keys.
    std::string text = "{\"history\":";
    text += ListText(game.history, cache.history, kHistoryMonths, "books.history");
    text += ",\"monthSoFar\":";
    text += RecordText(game.monthSoFar, "books.monthSoFar");
    text += ",\"owned\":";
    text += ListText(game.books.owned, cache.accounts, kMostOwned, "books.owned");
    text += ",\"soldKept\":";
    text += ListText(game.books.soldKept, once, kMostSoldKept, "books.soldKept");
    text += ",\"totals\":";
    text += RecordText(game.books.totals, "books.totals");
    text += '}';
    return text;
}

void ReadBooks(const Json& json, Snapshot& out, int version) {
    const std::string where = "books";
    if (!json.is_object()) Fail(where, "not an object");
    TakeList(Member(json, "history", where), out.history, kHistoryMonths, "books.history", version);
    TakeRecord(Member(json, "monthSoFar", where), out.monthSoFar, "books.monthSoFar", version);
    TakeList(Member(json, "owned", where), out.books.owned, kMostOwned, "books.owned", version);
    TakeList(Member(json, "soldKept", where), out.books.soldKept, kMostSoldKept, "books.soldKept",
             version);
    TakeRecord(Member(json, "totals", where), out.books.totals, "books.totals", version);
    NoOtherMembers(json, 5, where, {"history", "monthSoFar", "owned", "soldKept", "totals"});
}

}  // namespace deedwell::snapshot
