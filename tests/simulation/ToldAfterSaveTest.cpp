// The actions that are saved the moment they are accepted (a purchase, a
// sale, renting, moving in) tell the player only once they are saved: a game
// killed while the box is up has kept the action. The box finds the action
// whole, the windows already told (the banker closed after a purchase, the
// row windows after a sale), and nothing the action does comes after it. The
// box here sells the first home while it is open, as in ToldAfterChangeTest.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "finance/BankerTexts.h"
#include "finance/Purchase.h"
#include "property/MoveIn.h"
#include "property/Renting.h"
#include "selling/Offers.h"
#include "simulation/ActionLife.h"

namespace deedwell {
namespace {

using testing::TestGame;

class CountingJournal : public Journal {
  public:
    int saves = 0;
    void GameChanged(const Game& /*game*/) override { ++saves; }
};

// The game as the first box opened.
struct AtBox {
    int saves = 0;
    GameState state;
    std::vector<OwnedHome> rows;
    std::vector<std::string> requests;  // what the windows had been told
    std::size_t draws = 0;
};

struct SavedAction {
    const char* name;
    std::function<bool(Game&)> run;  // the rule, then what it tells shown
    std::string told;
};

const std::vector<SavedAction> kSavedActions = {
    {"purchase",
     [](Game& g) {
         g.state.MonthlyIncome = "9000";  // the bank's allowance covers both homes
         const BankerView view = LoadBanker(g, "5", 1, 0);
         return Deal(g, view.snapshot, 1, 0).ShowTo(g.dialogs);
     },
     testing::kApproved},
    {"sale",
     [](Game& g) {
         OfferView offer;
         offer.row = 0;
         offer.listing = "12";
         offer.PendingOFfer = "180000";
         return AcceptOffer(g, offer).ShowTo(g.dialogs);
     },
     "Your house on 12 Lake Drive has sold!"},
    {"renting", [](Game& g) { return RentMe(g, 0).ShowTo(g.dialogs); },
     "Congratulations on your new home!"},
    {"moving in", [](Game& g) { return LetsMoveIn(g, 0, 1).ShowTo(g.dialogs); },
     "Enjoy your move!"},
};

TEST(ToldAfterSave, TheBoxFindsTheActionSavedAndNothingChangesAfterIt) {
    for (const SavedAction& action : kSavedActions) {
        SCOPED_TRACE(action.name);
        TestGame t;
        testing::SetUpActionLife(t, t.game);
        t.game.state.SecondGenerationRun = false;  // a sale still brings it
        CountingJournal journal;
        t.game.SetJournal(journal);
        std::optional<AtBox> atBox;
        t.dialogs.onShow = [&](const testing::RecordingDialogs::Entry&) {
            if (atBox) return;
            atBox = AtBox{journal.saves, t.game.state, t.game.ledger.Rows(), t.screens.requests,
                          t.random.asked.size()};
            if (!t.game.ledger.Empty()) t.game.ledger.Remove(0);
        };

        ASSERT_TRUE(action.run(t.game)) << t.dialogs.Last();

        EXPECT_EQ(t.dialogs.Texts(), std::vector<std::string>{action.told});
        ASSERT_TRUE(atBox);
        EXPECT_EQ(atBox->saves, 1) << "the box opened before the action was saved";
        EXPECT_EQ(journal.saves, 1);
        EXPECT_EQ(t.game.state, atBox->state);
        EXPECT_EQ(t.screens.requests, atBox->requests);
        EXPECT_EQ(t.random.asked.size(), atBox->draws);
        // The box removed row 0; no other home took the action's figures.
        std::vector<OwnedHome> rest = atBox->rows;
        if (!rest.empty()) rest.erase(rest.begin());
        EXPECT_EQ(t.game.ledger.Rows(), rest);
    }
}

}  // namespace
}  // namespace deedwell
