// Moving a life to another line (going back to a month, taking up a line
// left behind) reads the snapshot, commits the store's change, then puts the
// snapshot into the game. A change the store refuses leaves the store, the
// game and its listing files as they were; one the game refuses after the
// commit is taken back; one that cannot be taken back stops the store
// saving. Either way no line ever holds months of two timelines. And every
// step lists the life where it now is, and when.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "lives/Lives.h"
#include "lives/PlayedLife.h"
#include "lives/SavedLife.h"
#include "simulation/Wealth.h"

namespace deedwell {
namespace {

namespace fs = std::filesystem;
using testing::PlayedLife;
using testing::SavedLife;
using testing::SavingJournal;

// What the store tells of a life: its entry in the list, its lines and the
// months of its current line.
std::string StoreView(const LifeStore& store, std::int64_t life) {
    std::ostringstream view;
    for (const LifeSummary& listed : store.RecentLives()) {
        if (listed.id == life) {
            view << "listed at " << listed.month << " worth " << listed.netWorth << " played "
                 << listed.lastPlayed << "\n";
        }
    }
    for (const BranchSummary& line : store.Branches(life)) {
        view << "line " << line.id << " from " << line.fromMonth << " to " << line.headMonth
             << (line.current ? " (current)" : "") << "\n";
    }
    for (const MonthEntry& month : store.Months(life))
        view << month.branch << ":" << month.month << " ";
    return view.str();
}

// Every entry of a folder: a file by its content, anything else as "<not a file>".
std::map<std::string, std::string> Entries(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string content = "<not a file>";
        if (entry.is_regular_file()) ReadWholeFile(entry.path(), content);
        entries[entry.path().filename().string()] = content;
    }
    return entries;
}

// Two snapshots alike, or where they part: a whole snapshot is too long to read.
::testing::AssertionResult SameText(const std::string& actual, const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    const std::size_t from = at > 80 ? at - 80 : 0;
    return ::testing::AssertionFailure()
           << "they part at character " << at << ":\n  " << actual.substr(from, 160)
           << "\nexpected\n  " << expected.substr(from, 160);
}

// The names of the entries that differ between two views of a folder.
std::vector<std::string> Changed(const std::map<std::string, std::string>& now,
                                 const std::map<std::string, std::string>& before) {
    std::vector<std::string> changed;
    for (const auto& [name, content] : now) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != content) changed.push_back(name);
    }
    for (const auto& [name, content] : before) {
        if (!now.contains(name)) changed.push_back(name);
    }
    return changed;
}

enum class Move { GoBack, TakeUp };

// A life with two lines: eight months played, back to the fourth month and
// two more played on the new line, which is current; the first line is left
// behind. The move under test goes back to the second month, or takes up
// the first line, from the game of the current line.
class LineChange : public ::testing::TestWithParam<Move> {
  protected:
    void SetUp() override {
        saved.Play(8);
        firstBranch = store.Branches(saved.id).at(0).id;
        leftHead = WriteSnapshot(saved.life.game);
        picked = store.Months(saved.id).at(1).month;
        again.CopyShippedRecords();
        store.GoBack(saved.id, firstBranch, store.Months(saved.id).at(3).month, again.game);
        again.game.SetJournal(journal);
        again.Play(2);
        current = store.Branches(saved.id).back().id;
    }

    void MakeTheMove() {
        if (GetParam() == Move::GoBack) {
            store.GoBack(saved.id, firstBranch, picked, again.game);
        } else {
            store.ContinueBranch(saved.id, firstBranch, again.game);
        }
    }

    // The game the move gives.
    const std::string& Target() const {
        return GetParam() == Move::GoBack ? saved.began.at(picked) : leftHead;
    }

    void Refuse(const std::string& when) {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        db.exec("CREATE TRIGGER refuse BEFORE UPDATE ON lives " + when +
                " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    void Allow() {
        SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("DROP TRIGGER refuse");
    }

    fs::path Market() const { return again.dir.Path() / "realestate"; }

    // A folder where the move's last listing file goes, which the game
    // cannot write; every file the move writes before it must be put back.
    void BlockTheMarket() {
        const Snapshot target = ReadSnapshot(Target());
        for (auto listing = target.listings.rbegin(); listing != target.listings.rend();
             ++listing) {
            if (again.game.ledger.IsOwned(listing->first)) continue;
            blocked = again.game.records.ListingPath(listing->first);
            ASSERT_TRUE(ReadWholeFile(*blocked, blockedContent));
            fs::remove(*blocked);
            fs::create_directory(*blocked);
            return;
        }
        FAIL() << "no listing to block";
    }
    void Unblock() {
        fs::remove(*blocked);
        ASSERT_TRUE(ReplaceWholeFile(*blocked, blockedContent));
    }

    // The line played on and the line left behind each hold their own
    // timeline: the next months land on the current line only.
    void ExpectTheLinesApart(LifeStore& lives) {
        SavingJournal onward(lives, saved.id);
        again.game.SetJournal(onward);
        again.Play(1);
        PlayedLife check(31);
        lives.Continue(saved.id, check.game);
        EXPECT_TRUE(SameText(WriteSnapshot(check.game), WriteSnapshot(again.game)));
        lives.ContinueBranch(saved.id, firstBranch, check.game);
        EXPECT_TRUE(SameText(WriteSnapshot(check.game), leftHead));
    }

    testing::TempDir dir;
    fs::path file = dir.Path() / kStoreFileName;
    LifeStore store = LifeStore::Open(file);
    SavedLife saved{store};
    PlayedLife again{21};
    SavingJournal journal{store, saved.id};
    std::int64_t firstBranch = 0;
    std::int64_t current = 0;
    std::int64_t picked = 0;
    std::string leftHead;
    std::optional<fs::path> blocked;
    std::string blockedContent;
};

TEST_P(LineChange, OneTheStoreRefusesLeavesTheStoreTheGameAndTheMarketAsTheyWere) {
    const std::string view = StoreView(store, saved.id);
    const std::string game = WriteSnapshot(again.game);
    const auto market = Entries(Market());
    Refuse("");
    EXPECT_THROW(MakeTheMove(), StoreError);
    Allow();
    EXPECT_EQ(StoreView(store, saved.id), view);
    EXPECT_TRUE(SameText(WriteSnapshot(again.game), game));
    EXPECT_EQ(Changed(Entries(Market()), market), std::vector<std::string>{});
    EXPECT_FALSE(store.Stopped());
    ExpectTheLinesApart(store);
}

TEST_P(LineChange, OneTheGameRefusesAfterTheCommitIsTakenBack) {
    const std::string game = WriteSnapshot(again.game);
    BlockTheMarket();
    const std::string view = StoreView(store, saved.id);
    const auto market = Entries(Market());
    try {
        MakeTheMove();
        FAIL() << "moved";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("the game could not take its snapshot"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(StoreView(store, saved.id), view);
    EXPECT_EQ(Changed(Entries(Market()), market), std::vector<std::string>{});
    EXPECT_FALSE(store.Stopped());
    Unblock();
    EXPECT_TRUE(SameText(WriteSnapshot(again.game), game));
    ExpectTheLinesApart(store);
}

TEST_P(LineChange, OneThatCannotBeTakenBackStopsTheStoreSaving) {
    const std::string game = WriteSnapshot(again.game);
    BlockTheMarket();
    const auto market = Entries(Market());
    Refuse("WHEN NEW.branch = " + std::to_string(current));  // taking back only
    try {
        MakeTheMove();
        FAIL() << "moved";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("nothing more is saved"), std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(store.Stopped());
    EXPECT_EQ(Changed(Entries(Market()), market), std::vector<std::string>{});
    Unblock();
    EXPECT_TRUE(SameText(WriteSnapshot(again.game), game));
    EXPECT_THROW(store.Save(saved.id, again.game), StoreError);
    Allow();
    // The store names the line moved to, and holds it whole: the next run
    // picks the life up there.
    LifeStore reopened = LifeStore::Open(file);
    PlayedLife next(32);
    reopened.Continue(saved.id, next.game);
    EXPECT_TRUE(SameText(WriteSnapshot(next.game), Target()));
}

INSTANTIATE_TEST_SUITE_P(Moves, LineChange, ::testing::Values(Move::GoBack, Move::TakeUp),
                         [](const auto& info) {
                             return info.param == Move::GoBack ? "GoingBack" : "TakingUpALine";
                         });

// The list of lives reads each life's row: after every step it names the
// month and net worth where Continue picks the life up, and the time of the
// step by the store's clock.
TEST(LifeRow, EveryStepListsTheLifeWhereItNowIsAndWhen) {
    testing::TempDir dir;
    LifeStore store = LifeStore::Open(dir.Path() / kStoreFileName);
    std::int64_t now = 0;
    store.SetClock([&now] { return now; });
    std::optional<SavedLife> saved;
    PlayedLife again(33);
    again.CopyShippedRecords();
    std::optional<SavingJournal> journal;
    std::int64_t firstBranch = 0;
    struct Step {
        const char* name;
        std::function<const Game&()> run;  // the game the life is now
    };
    const std::vector<Step> steps = {
        {"a new life",
         [&]() -> const Game& {
             saved.emplace(store);
             return saved->life.game;
         }},
        {"saves",
         [&]() -> const Game& {
             saved->Play(5);
             firstBranch = store.Branches(saved->id).at(0).id;
             return saved->life.game;
         }},
        {"going back",
         [&]() -> const Game& {
             store.GoBack(saved->id, firstBranch, store.Months(saved->id).at(2).month, again.game);
             journal.emplace(store, saved->id);
             again.game.SetJournal(*journal);
             return again.game;
         }},
        {"a save on the new line",
         [&]() -> const Game& {
             again.Play(1);
             return again.game;
         }},
        {"taking up the line left",
         [&]() -> const Game& {
             store.ContinueBranch(saved->id, firstBranch, again.game);
             return again.game;
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        now += 1000;
        const Game& game = step.run();
        const LifeSummary listed = store.RecentLives().at(0);
        EXPECT_EQ(listed.month, MonthIndex(game));
        EXPECT_EQ(listed.netWorth, NetWorth(game));
        EXPECT_EQ(listed.lastPlayed, now);
    }
    EXPECT_TRUE(SameText(WriteSnapshot(again.game), WriteSnapshot(saved->life.game)));
}

}  // namespace
}  // namespace deedwell
