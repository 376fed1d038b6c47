// Every accepted action tells the journal once, when its last change is
// made; a refused action does not tell it at all.

#include <gtest/gtest.h>

#include <functional>

#include "lives/PlayedLife.h"
#include "lives/Snapshot.h"
#include "market/Listings.h"

namespace deedwell {
namespace {

using testing::PlayedLife;

// Keeps the game as it was at each call.
class RecordingJournal : public Journal {
public:
    // Each call stores the whole game as a snapshot string, so a test can check both how many
    // times the journal was told and what the game held at that moment.
    void GameChanged(const Game& game) override { seen.push_back(WriteSnapshot(game)); }
    std::vector<std::string> seen;
};

// One action to try: `prepare` runs before the journal is attached, so its changes are never
// recorded; `act` must return exactly `accepted`, and a case with no fourth value expects
// acceptance.
struct ActionCase {
    const char* name;
    std::function<void(Game&)> prepare;
    std::function<bool(Game&)> act;  // returns whether the action was accepted
    bool accepted = true;
};

// Marks the first row for sale with an offer waiting, then opens that offer; the dereference needs
// an owned home at row 0 with an offer to open.
OfferView PendingOffer(Game& game) {
    game.ledger.Row(0).forSale = true;
    game.ledger.Row(0).offerWaiting = true;
    return *OpenNextOffer(game);
}

// Every case starts from the same saved game, so the order of the cases does not change what each
// one sees.
std::vector<ActionCase> Cases() {
    auto none = [](Game&) {};
    return {
        {"NEXT MONTH", none, [](Game& g) { return NextMonth(g); }},
        // Without debts, so the bank lends.
        {"purchase", [](Game& g) { g.ledger.Rows().clear(); },
         [](Game& g) {
             // Tries the listings named "0" to "79" in turn, skipping owned ones; the first deal
             // the bank funds ends the search, and if none is funded the case returns false and
             // fails its check.
             for (int n = 0; n < 80; ++n) {
                 const std::string listing = std::to_string(n);
                 if (g.ledger.IsOwned(listing)) continue;
                 const BankerView view = LoadBanker(g, listing, 0, 0);
                 // The bank may say no; a refusal tells the journal nothing.
                 if (view.snapshot.usable && Deal(g, view.snapshot, 0, 0).ShowTo(g.dialogs))
                     return true;
             }
             return false;
         }},
        {"purchase refused: owned", none,
         [](Game& g) {
             // A deal for a listing already held by the first row, which the deal must refuse.
             BankerSnapshot owned;
             owned.listing = g.ledger.Row(0).listing;
             return Deal(g, owned, 0, 0).ShowTo(g.dialogs);
         },
         false},
        {"equity loan", none,
         [](Game& g) { return SignThePapers(g, 0, "1000").ShowTo(g.dialogs); }},
        {"equity loan refused", none,
         [](Game& g) { return SignThePapers(g, 0, "0").ShowTo(g.dialogs); }, false},
        {"extra payment", none,
         [](Game& g) { return ApplyExtraPayment(g, 0, "500").ShowTo(g.dialogs); }},
        {"extra payment refused", none,
         [](Game& g) { return ApplyExtraPayment(g, 0, "abc").ShowTo(g.dialogs); }, false},
        {"required repairs", [](Game& g) { g.ledger.Row(0).condition = 1; },
         [](Game& g) { return RequiredRepairs(g, 0).ShowTo(g.dialogs); }},
        {"improvement", [](Game& g) { g.ledger.Row(0).condition = 2; },
         [](Game& g) { return Improvements(g, 0).ShowTo(g.dialogs); }},
        {"kitchen", [](Game& g) { g.ledger.Row(0).kitchen = 1; },
         [](Game& g) { return UpgradeKitchen(g, 0).ShowTo(g.dialogs); }},
        {"bathroom", [](Game& g) { g.ledger.Row(0).bathroom = 1; },
         [](Game& g) { return UpgradeBathroom(g, 0).ShowTo(g.dialogs); }},
        {"bathroom refused: no further upgrade", [](Game& g) { g.ledger.Row(0).bathroom = 3; },
         [](Game& g) { return UpgradeBathroom(g, 0).ShowTo(g.dialogs); }, false},
        {"major repair", [](Game& g) { g.ledger.Row(0).Major(13) = true; },
         [](Game& g) { return MajorRepair(g, 0, 1).ShowTo(g.dialogs); }},
        {"rent", none, [](Game& g) { return RentMe(g, 1).ShowTo(g.dialogs); }},
        {"move in", [](Game& g) { g.ledger.Row(0).units.assign(g.ledger.Row(0).units.size(), UnitState::Unrented); },
         [](Game& g) { return LetsMoveIn(g, 0, 0).ShowTo(g.dialogs); }},
        {"up for sale", none, [](Game& g) { return PutHouseUpForSale(g, 0); }},
        {"off the market", none, [](Game& g) { return TakeHouseOffMarket(g, 0); }},
        {"open an offer",
         [](Game& g) {
             // The same flags as PendingOffer, but here opening the offer is the action under
             // test.
             g.ledger.Row(0).forSale = true;
             g.ledger.Row(0).offerWaiting = true;
         },
         [](Game& g) { return OpenNextOffer(g).has_value(); }},
        {"pay an alert", [](Game& g) { g.alerts.insert(g.alerts.begin(), {"Repair", 10, Alert::kRepair}); },
         [](Game& g) { return PayAlert(g, 0); }},
        {"pay every alert", [](Game& g) { g.alerts.push_back({"Repair", 10, Alert::kRepair}); },
         [](Game& g) {
             // PayAllAlerts returns nothing, so this case always counts as accepted.
             PayAllAlerts(g);
             return true;
         }},
        {"ignore an alert", [](Game& g) { g.alerts.insert(g.alerts.begin(), {"Repair", 10, Alert::kRepair}); },
         [](Game& g) { return IgnoreAlert(g, 0); }},
    };
}

TEST(Journal, EachAcceptedActionTellsItOnceWithTheGameAsTheActionLeftIt) {
    PlayedLife played;
    played.Start();
    played.Play(8);
    ASSERT_FALSE(played.game.ledger.Empty());
    // Taken once after eight played months, so each case loads an identical game into a fresh
    // life.
    const std::string start = WriteSnapshot(played.game);

    for (const ActionCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        PlayedLife life(3);
        life.CopyShippedRecords();
        LoadSnapshot(life.game, start);
        // Plenty of cash, so that a shortage of money does not refuse the paid actions.
        life.game.state.Cash = 900000;
        c.prepare(life.game);
        RecordingJournal journal;
        // Attached after `prepare`, so only the action itself can reach the journal.
        life.game.SetJournal(journal);
        const bool accepted = c.act(life.game);
        ASSERT_EQ(accepted, c.accepted);
        // One call for an accepted action and none for a refused one; a second call would mean the
        // journal heard about the action more than once.
        ASSERT_EQ(journal.seen.size(), c.accepted ? 1u : 0u);
        if (c.accepted) {
            // The one snapshot equals the final game, so no change was made after the journal was
            // told.
            EXPECT_EQ(journal.seen[0], WriteSnapshot(life.game));
        }
    }
}

// The sale's offer is opened (itself an action) before the journal listens.
TEST(Journal, ASaleTellsItOnceAfterTheOffersIndicatorIsRedrawn) {
    // Eight months are played so the ledger holds a home that can be sold.
    PlayedLife life;
    life.Start();
    life.Play(8);
    ASSERT_FALSE(life.game.ledger.Empty());
    const OfferView offer = PendingOffer(life.game);
    RecordingJournal journal;
    life.game.SetJournal(journal);
    // The only action the journal sees is the acceptance; its single snapshot must already include
    // the redrawn offers indicator.
    ASSERT_TRUE(AcceptOffer(life.game, offer).ShowTo(life.game.dialogs));
    ASSERT_EQ(journal.seen.size(), 1u);
    EXPECT_EQ(journal.seen[0], WriteSnapshot(life.game));
}

}  // namespace
}  // namespace deedwell
