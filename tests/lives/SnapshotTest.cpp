// A snapshot holds the whole life: written, read into a fresh game and
// written again it is the same text, and a life resumed from it goes on
// exactly as the life played straight through.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "lives/PlayedLife.h"
#include "lives/Snapshot.h"
#include "market/Listings.h"

namespace deedwell {
namespace {

namespace fs = std::filesystem;
using testing::PlayedLife;

// Fixture for tests that need one long played life: it is built once for the whole suite, so every
// test here sees the same 40-month game, and a test that edits it must put back what it changed
// before the next one reads it.
class PlayedSnapshot : public ::testing::Test {
protected:
    // Runs once before the suite's first test; the forty months are there to give the life ledger
    // rows, alerts, chart bars and a home, which TheLifeIsWorthSaving checks.
    static void SetUpTestSuite() {
        life_ = new PlayedLife();
        life_->Start();
        life_->Play(40);
    }
    // Runs once after the suite's last test; the pointer is cleared so that nothing can reach the
    // deleted life.
    static void TearDownTestSuite() {
        delete life_;
        life_ = nullptr;
    }
    // Owned by the suite, created in SetUpTestSuite and deleted in TearDownTestSuite.
    static PlayedLife* life_;
};
PlayedLife* PlayedSnapshot::life_ = nullptr;

TEST_F(PlayedSnapshot, TheLifeIsWorthSaving) {
    // The other tests mean something only if the life has all of this.
    const Game& game = life_->game;
    EXPECT_GE(game.ledger.Count(), 3u);
    EXPECT_FALSE(game.alerts.empty());
    EXPECT_GT(game.screen.YearChart.size(), 1u);
    EXPECT_TRUE(game.state.YearsPlayed.has_value());
    // HasHome is held as text, so the check compares it with "YES" and not with a bool.
    EXPECT_EQ(game.state.HasHome, "YES");
}

TEST_F(PlayedSnapshot, WriteReadWriteGivesTheSameText) {
    const std::string text = WriteSnapshot(life_->game);
    // The fresh life has its own seed (1), so the random state checked below can only match if
    // loading replaced it.
    PlayedLife fresh(1);
    LoadSnapshot(fresh.game, text);
    EXPECT_EQ(WriteSnapshot(fresh.game), text);
    EXPECT_EQ(fresh.game.state.Cash, life_->game.state.Cash);
    EXPECT_EQ(fresh.game.ledger.Count(), life_->game.ledger.Count());
    EXPECT_EQ(fresh.game.random.SaveState(), life_->game.random.SaveState());
    // The owned homes' records are back in the fresh program directory.
    for (const OwnedHome& home : life_->game.ledger.Rows()) {
        // The snapshot carries each owned home's listing record, and loading writes those records
        // into the fresh game's own records.
        EXPECT_TRUE(ReadListing(fresh.records, home.listing).usable) << home.listing;
    }
}

// The autosave writes from what it kept of the save before; whatever
// happened in between (an alert paid from the middle of the list, a home
// changed, a save refused), it writes what a writer with nothing kept
// writes, and that text is the library's own compact text of the document.
TEST_F(PlayedSnapshot, TheKeptTextsGiveTheSameDocumentAsAFreshWrite) {
    Game& game = life_->game;
    // A whole copy, used to restore the edited parts at the end so that later tests in the suite
    // see the life unchanged.
    const Game before = game;
    SnapshotCache cache;
    // This first write only fills the cache; its text is not needed.
    WriteSnapshot(game, cache);
    // The edits below erase from and index into these lists, so they must not be empty.
    ASSERT_GE(game.alerts.size(), 2u);
    ASSERT_FALSE(game.books.owned.empty());
    game.alerts.erase(game.alerts.begin());
    // Row(1) needs a second ledger row; TheLifeIsWorthSaving expects at least three.
    game.ledger.Row(1).principal -= 100.25;
    game.books.owned.front().rentCollected += 950;
    game.history.push_back(game.history.back());
    // Keeps the copied month in 1 to 12 while making it differ from the row it copies: 7 becomes 8
    // and 12 wraps to 1.
    game.history.back().month = std::fmod(game.history.back().month, 12) + 1;
    EXPECT_EQ(WriteSnapshot(game, cache), WriteSnapshot(game));
    game.ledger.Row(0).rent = std::nan("");
    // A NaN is refused even with a warm cache, and the writes after it must still match a
    // cacheless write.
    EXPECT_THROW(WriteSnapshot(game, cache), SnapshotError);
    game.ledger.Row(0).rent = 1234.5;
    // Brings back the alert erased earlier, now at the end, so records have both gone and moved
    // since the cache was filled.
    game.alerts.push_back(before.alerts.front());
    const std::string text = WriteSnapshot(game, cache);
    EXPECT_EQ(text, WriteSnapshot(game));
    // nlohmann::json keeps object keys sorted by default and dump() with no indent writes no
    // spaces, so this asks for compact text with keys in that order.
    EXPECT_EQ(nlohmann::json::parse(text).dump(), text);
    // State was not touched, so only these four parts are restored; ledger is restored after its
    // rent was set back by hand.
    game.alerts = before.alerts;
    game.ledger = before.ledger;
    game.books = before.books;
    game.history = before.history;
}

// The kept texts of a list follow every kind of edit, one after another
// with the same cache: the runs at the front and back, changes in place,
// records that came, went or moved, a sign of zero, the list emptied.
TEST(Snapshot, KeptListTextsFollowEveryEditOfTheList) {
    // A life that is never started: only its alert list is built up and edited here.
    PlayedLife life;
    std::vector<Alert>& alerts = life.game.alerts;
    for (int k = 0; k < 40; ++k) {  // every fifth a repeat of the one before
        // A repeat gives two equal neighbours (k = 4 copies k = 3), so a cache that matches
        // records by their content must cope with duplicates; the kind and the last field vary
        // with k as well.
        alerts.push_back(k % 5 == 4 ? alerts.back()
                                    : Alert{"Repair " + std::to_string(k), 100.0 + k,
                                            k % 3 ? Alert::kRepair : 1, std::to_string(k % 7)});
    }
    using Edit = std::function<void(std::vector<Alert>&)>;
    // The edits run in order on one list, each starting from what the one before left, so an index
    // such as 17 counts in the already shortened list.
    const struct {
        const char* what;
        Edit edit;
    } edits[] = {
        {"one paid at the front", [](auto& a) { a.erase(a.begin()); }},
        {"one paid in the middle", [](auto& a) { a.erase(a.begin() + 17); }},
        {"a run paid at the front", [](auto& a) { a.erase(a.begin(), a.begin() + 6); }},
        {"new ones at the end",
         [](auto& a) {
             a.push_back({"Late", 5, -1, ""});
             a.push_back(a[2]);
         }},
        {"one in the middle",
         [](auto& a) {
             a.insert(a.begin() + 9, {"Mid", 7, -1, "3"});
         }},
        {"every third grown in place",
         [](auto& a) {
             for (std::size_t i = 0; i < a.size(); i += 3) a[i].amount *= 1.03;
         }},
        {"some gone here and there",
         [](auto& a) {
             // Each erase shifts the rest left, so after index 2 goes, index 6 holds what was at
             // 7: the gaps between removed records are not even.
             for (std::size_t i = 2; i < a.size(); i += 4)
                 a.erase(a.begin() + static_cast<std::ptrdiff_t>(i));
         }},
        {"one came at the front as the last went",
         [](auto& a) {
             // The length stays the same while every record moves one place on.
             a.pop_back();
             // Only the first record is new; the rest still equal records that the cache has kept
             // texts for.
             a.insert(a.begin(), {"First", 9, -1, "1"});
         }},
        {"two swapped", [](auto& a) { std::swap(a[1], a[a.size() - 2]); }},
        {"reversed", [](auto& a) { std::reverse(a.begin(), a.end()); }},
        {"zero, then minus zero", [](auto& a) { a[4].amount = 0.0; }},
        {"minus zero", [](auto& a) { a[4].amount = -0.0; }},
        {"all paid", [](auto& a) { a.clear(); }},
        {"a new list",
         [](auto& a) {
             // The list grows again from empty, with none of its old records left.
             for (int k = 0; k < 5; ++k) a.push_back({"New", 1.0 * k, -1, ""});
         }},
    };
    SnapshotCache cache;
    // Fills the cache from the starting list, so the first edit is already written from kept
    // texts.
    WriteSnapshot(life.game, cache);
    for (const auto& e : edits) {
        // Names the edit in any failure message, since the checks run inside the loop.
        SCOPED_TRACE(e.what);
        e.edit(alerts);
        // Every cached write must match one made with no cache at all.
        EXPECT_EQ(WriteSnapshot(life.game, cache), WriteSnapshot(life.game));
    }
}

// After a load, 0 must come back as 0, an unset value as unset, and an empty name as an empty
// name.
TEST(Snapshot, EmptyStaysApartFromZeroAndFromEmptyText) {
    PlayedLife life;
    InitDefaults(life.game.state);
    GameState& s = life.game.state;
    s.Cash = 0;
    s.YearsPlayed.reset();
    s.AppreciationYears = 0;
    s.MusicState.reset();
    s.PlayerName = "";
    s.HomePicture = "/elsewhere/flat.jpg";

    PlayedLife fresh(2);
    // The fresh game has these set beforehand, so a load that skipped values absent from the text
    // would leave 4 and 2 here.
    fresh.game.state.YearsPlayed = 4;
    fresh.game.state.MusicState = 2;
    LoadSnapshot(fresh.game, WriteSnapshot(life.game));
    const GameState& t = fresh.game.state;
    EXPECT_EQ(t.Cash, std::optional<double>(0));
    EXPECT_FALSE(t.YearsPlayed.has_value());
    EXPECT_EQ(t.AppreciationYears, std::optional<double>(0));
    EXPECT_FALSE(t.MusicState.has_value());
    // RentDemand keeps its default from InitDefaults and must come through the load unchanged.
    EXPECT_EQ(t.RentDemand, s.RentDemand);
    EXPECT_EQ(t.HomePicture, "/elsewhere/flat.jpg");  // outside the data root: as it was
}

TEST(Snapshot, APictureInTheDataRootMovesWithIt) {
    PlayedLife life;
    // The picture lies under this life's data folder.
    life.game.state.HomePicture = (life.dir.Path() / "renthouses" / "3.jpg").string();
    PlayedLife elsewhere(3);
    LoadSnapshot(elsewhere.game, WriteSnapshot(life.game));
    // Loaded into a life with another folder, it points at the same renthouses/3.jpg under that
    // life's folder.
    EXPECT_EQ(elsewhere.game.state.HomePicture,
              (elsewhere.dir.Path() / "renthouses" / "3.jpg").string());
}

TEST(Snapshot, AGameWithANumberThatIsNotFiniteIsNotSaved) {
    PlayedLife life;
    life.game.state.RentCollected = std::nan("");
    try {
        WriteSnapshot(life.game);
        FAIL() << "written";
    } catch (const SnapshotError& e) {
        // The refusal names the field by its path in the document and says why.
        EXPECT_STREQ(e.what(), "state.RentCollected: not a finite number");
    }
}

// The heart of it: N months, saved, a new run (whose market is the shipped
// one again) loads it with another seed and plays M more; the straight life
// of N + M months must be the same to the last bit.
TEST(Snapshot, AResumedLifeEndsExactlyAsTheStraightOne) {
    constexpr int kBefore = 30;
    constexpr int kAfter = 30;
    PlayedLife straight;
    straight.Start();
    straight.Play(kBefore);
    // How many dialogs the straight life showed in its first 30 months; these are dropped from its
    // list below, so that only the later ones are compared with the resumed life's.
    const std::size_t shownBefore = straight.dialogs.shown.size();
    straight.Play(kAfter);

    std::string saved;
    // Seed 99 differs from the default seed the others use, so the resumed life only matches if
    // loading replaces its random state.
    PlayedLife resumed(99);
    {
        // The first life lives only in this block, so the saved text is all that passes from it to
        // the resumed one.
        PlayedLife first;
        first.Start();
        first.Play(kBefore);
        saved = WriteSnapshot(first.game);
    }
    // Copies the shipped records before loading, so the resumed life starts from the shipped
    // market.
    resumed.CopyShippedRecords();
    LoadSnapshot(resumed.game, saved);
    resumed.Play(kAfter);

    EXPECT_EQ(CashOf(resumed.game.state), CashOf(straight.game.state));
    EXPECT_EQ(resumed.game.ledger.Count(), straight.game.ledger.Count());
    EXPECT_EQ(resumed.game.alerts.size(), straight.game.alerts.size());
    // One draw from each after play shows that both random sources have reached the same state.
    EXPECT_EQ(resumed.game.random.Draw(1000000), straight.game.random.Draw(1000000));
    EXPECT_EQ(WriteSnapshot(resumed.game), WriteSnapshot(straight.game));
    std::vector<std::string> straightTexts = straight.dialogs.Texts();
    straightTexts.erase(straightTexts.begin(),
                        straightTexts.begin() + static_cast<std::ptrdiff_t>(shownBefore));
    EXPECT_EQ(resumed.dialogs.Texts(), straightTexts);
    // The dialog comparison above counts only if the last 30 months showed more than ten dialogs.
    EXPECT_GT(straightTexts.size(), 10u);
}

// --------------------------------------------------------------- bad input

using Json = nlohmann::json;

struct BadCase {
    const char* name;
    // Damages the document as JSON, or its text where JSON cannot say it.
    std::function<void(Json&, std::string& text)> damage;
    std::string message;  // the refusal's whole text, or a part of it
};

// Gives the listing of the first ledger row as text, the key for that home's record in "listings".
std::string FirstListing(const Json& j) { return j["ledger"][0]["listing"].get<std::string>(); }

// Each case damages a good document in one way; the loader must refuse it with a message
// containing the case's text.
std::vector<BadCase> BadCases() {
    return {
        {"truncated", [](Json&, std::string& t) { t.resize(t.size() / 2); },
         "not a JSON document (truncated or damaged)"},
        {"not JSON", [](Json&, std::string& t) { t = "SQLite format 3"; },
         "not a JSON document (truncated or damaged)"},
        {"another document", [](Json& j, std::string&) { j = Json::array({1, 2}); },
         "not a saved life"},
        {"unknown version", [](Json& j, std::string&) { j["version"] = kSnapshotVersion + 1; },
         "version: version " + std::to_string(kSnapshotVersion + 1) +
             " is unknown to this game (it reads 1 to " + std::to_string(kSnapshotVersion) + ")"},
        {"infinite cash",
         [](Json& j, std::string& t) {
             // JSON cannot hold an infinite number, so a marker number is written and its 8
             // characters ("123.4567") are replaced by 1e999 in the dumped text.
             j["state"]["Cash"] = 123.4567;
             t = j.dump();
             t.replace(t.find("123.4567"), 8, "1e999");
         },
         "number overflow parsing '1e999'"},
        {"NaN as text", [](Json& j, std::string&) { j["state"]["Cash"] = "NaN"; },
         "state.Cash: not a number"},
        {"NaN literal",
         [](Json& j, std::string& t) {
             // As with the infinite cash, the bare NaN can only be put into the text, which then
             // is no longer JSON.
             j["state"]["RentCollected"] = 123.4567;
             t = j.dump();
             t.replace(t.find("123.4567"), 8, "NaN");
         },
         "not a JSON document"},
        {"negative unit count",
         [](Json& j, std::string&) {
             // A reference to the stored record, so the rewritten record replaces it inside the
             // document.
             std::string& record = j["listings"][FirstListing(j)].get_ref<std::string&>();
             std::string out;
             RewriteRecord(record, "UNITS", "-2", out);
             record = out;
         },
         "UNITS is not a whole number from 1 to 1000"},
        {"listing number above 80", [](Json& j, std::string&) { j["ledger"][0]["listing"] = "81"; },
         "ledger[0].listing: \"81\" is not a listing number from 0 to 80"},
        {"listing number below 0", [](Json& j, std::string&) { j["ledger"][0]["listing"] = "-1"; },
         "is not a listing number from 0 to 80"},
        {"unit list longer than its units",
         [](Json& j, std::string&) { j["ledger"][0]["units"].push_back("UNRENTED"); },
         "ledger[0].units: "},
        {"missing listing record",
         [](Json& j, std::string&) { j["listings"].erase(FirstListing(j)); },
         "ledger[0]: the record of listing "},
        {"listing record numbered above 80",
         [](Json& j, std::string&) { j["listings"]["81"] = "x"; },
         "listings.81: not a listing number from 0 to 80"},
        {"home owned twice",
         [](Json& j, std::string&) { j["ledger"][1]["listing"] = FirstListing(j); },
         "ledger[1].listing: listing "},
        {"unknown unit state", [](Json& j, std::string&) { j["ledger"][0]["units"][0] = "EMPTY"; },
         "ledger[0].units[0]: not one of UNRENTED, RENTED, LIVING"},
        {"missing value", [](Json& j, std::string&) { j["state"].erase("HintBankerShown"); },
         "state.HintBankerShown: missing"},
        {"unknown value", [](Json& j, std::string&) { j["state"]["Cheat"] = 1; },
         "state.Cheat: not a value this game keeps"},
        {"flag as number", [](Json& j, std::string&) { j["ledger"][0]["forSale"] = 1; },
         "ledger[0].forSale: not true or false"},
        {"tax years below -1", [](Json& j, std::string&) { j["alerts"][0]["taxYears"] = -2; },
         "alerts[0].taxYears: below -1"},
        {"selected alert past the list",
         [](Json& j, std::string&) { j["screen"]["SelectedAlert"] = j["alerts"].size(); },
         "screen.SelectedAlert: no alert "},
        {"six bars in the year chart",
         [](Json& j, std::string&) {
             j["screen"]["YearChart"] = Json::array();
             // Six bars, one more than the five allowed.
             for (int i = 0; i < 6; ++i) j["screen"]["YearChart"].push_back({"2030", 1});
         },
         "screen.YearChart: not a list of 1 to 5 bars"},
        {"random state not an engine's", [](Json& j, std::string&) { j["random"] = "1 2 3"; },
         "random: a state the game's random source cannot take"},
        {"history row without its cash",
         [](Json& j, std::string&) { j["books"]["history"][0].erase("cash"); },
         "books.history[0].cash: missing"},
        {"history longer than a hundred years",
         [](Json& j, std::string&) {
             // A copy, because the array is replaced next and a reference into it would be left
             // dangling.
             const Json row = j["books"]["history"][0];
             j["books"]["history"] = Json::array();
             // 1201 rows, one more than the 1200 allowed.
             for (int i = 0; i < 1201; ++i) j["books"]["history"].push_back(row);
         },
         "books.history: more than 1200 entries"},
        {"tally as text", [](Json& j, std::string&) { j["books"]["monthSoFar"]["taxesPaid"] = "1"; },
         "books.monthSoFar.taxesPaid: not a number"},
        {"home account without its listing",
         [](Json& j, std::string&) { j["books"]["owned"][0].erase("listing"); },
         "books.owned[0].listing: missing"},
    };
}

TEST_F(PlayedSnapshot, EveryBadDocumentIsRefusedWithOneMessageAndChangesNothing) {
    // Cases damage ledger[1] and alerts[0], so the shared life must have them.
    ASSERT_GE(life_->game.ledger.Count(), 2u);
    ASSERT_FALSE(life_->game.alerts.empty());
    const std::string good = WriteSnapshot(life_->game);
    PlayedLife target(5);
    target.Start();
    // The target's text before any load, so that each refused load can be shown to have left the
    // game as it was.
    const std::string before = WriteSnapshot(target.game);
    for (const BadCase& c : BadCases()) {
        SCOPED_TRACE(c.name);
        // Each case starts from an undamaged document, so damage does not build up from case to
        // case.
        const Json original = Json::parse(good);
        Json json = original;
        std::string text = good;
        c.damage(json, text);
        // A case that only edited the JSON is turned into text here; a case that rewrote the text
        // itself keeps that text, even when it also changed the JSON.
        if (json != original && text == good) text = json.dump();
        try {
            LoadSnapshot(target.game, text);
            ADD_FAILURE() << "accepted";
        } catch (const SnapshotError& e) {
            // A substring match, since some cases give only part of the message.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // Every refusal must leave the target exactly as it was before, down to its written text.
        EXPECT_EQ(WriteSnapshot(target.game), before);
    }
}

}  // namespace
}  // namespace deedwell
