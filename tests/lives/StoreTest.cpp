// The store of lives: autosaves through the journal, the list of lives,
// continuing, going back to a month and the branch it leaves behind.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>

#include "lives/Lives.h"
#include "lives/Pieces.h"
#include "lives/PlayedLife.h"
#include "lives/SavedLife.h"
#include "simulation/Wealth.h"

namespace deedwell {
namespace {

using testing::PlayedLife;
using testing::SavedLife;
using testing::SavingJournal;

class Store : public ::testing::Test {
protected:
    testing::TempDir dir;
    std::filesystem::path file = dir.Path() / kStoreFileName;
    LifeStore store = LifeStore::Open(file);
};

TEST_F(Store, ContinueLoadsTheLastSaveOfTheLife) {
    SavedLife saved(store);
    saved.Play(14);
    PlayedLife next(7);
    next.CopyShippedRecords();
    store.Continue(saved.id, next.game);
    EXPECT_EQ(WriteSnapshot(next.game), WriteSnapshot(saved.life.game));
}

TEST_F(Store, TheLastTenLivesAreListedNewestFirst) {
    PlayedLife life;
    InitDefaults(life.game.state);
    std::vector<std::int64_t> ids;
    for (int i = 0; i < 12; ++i) {
        life.game.state.CurrentYear = 2030 + i;
        life.game.state.CurrentMonth = 2;
        life.game.state.Cash = 1000 * i;
        ids.push_back(store.StartLife("Player " + std::to_string(i), life.game));
    }
    const std::vector<LifeSummary> lives = store.RecentLives();
    ASSERT_EQ(lives.size(), 10u);
    EXPECT_EQ(lives[0].id, ids[11]);
    EXPECT_EQ(lives[0].name, "Player 11");
    EXPECT_EQ(lives[0].monthText, "February 2041");
    EXPECT_EQ(lives[0].netWorth, NetWorth(life.game));
    EXPECT_EQ(lives[9].name, "Player 2");
}

// A new life and its first save are one transaction: refused part way,
// nothing of the life is left. A life an older version left without its
// first save (a kill between its two transactions) is not offered.
TEST_F(Store, ANewLifeIsStoredWithItsFirstSaveOrNotAtAll) {
    PlayedLife life;
    life.Start();
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        db.exec(
            "CREATE TRIGGER refuse BEFORE INSERT ON months BEGIN SELECT RAISE(ABORT, 'no'); END");
    }
    EXPECT_THROW(store.StartLife("Robin", life.game), StoreError);
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        for (const char* table : {"lives", "branches", "pieces"}) {
            EXPECT_EQ(db.execAndGet(std::string("SELECT count(*) FROM ") + table).getInt(), 0)
                << table;
        }
        db.exec("DROP TRIGGER refuse");
        db.exec(
            "INSERT INTO lives(name, created, last_played, month, net_worth) "
            "VALUES('Half', 0, 9999999999, 0, 0);"
            "INSERT INTO branches(life, from_month, created) VALUES(last_insert_rowid(), 0, 0);"
            "UPDATE lives SET branch = last_insert_rowid() WHERE name = 'Half'");
    }
    const std::int64_t id = store.StartLife("Robin", life.game);
    const std::vector<LifeSummary> lives = store.RecentLives();
    ASSERT_EQ(lives.size(), 1u);
    EXPECT_EQ(lives[0].id, id);
    EXPECT_EQ(lives[0].month, MonthIndex(life.game));
    PlayedLife next(19);
    store.Continue(id, next.game);
    EXPECT_EQ(WriteSnapshot(next.game), WriteSnapshot(life.game));
}

TEST_F(Store, EveryMonthIsKeptAsItBegan) {
    SavedLife saved(store);
    saved.Play(15);
    const std::vector<MonthEntry> months = store.Months(saved.id);
    ASSERT_EQ(months.size(), 16u);  // the first month, then one for each NEXT MONTH
    for (std::size_t i = 1; i < months.size(); ++i) {
        EXPECT_EQ(months[i].month, months[i - 1].month + 1);
    }
    const std::int64_t picked = months[7].month;
    PlayedLife back(8);
    store.GoBack(saved.id, months[7].branch, picked, back.game);
    EXPECT_EQ(WriteSnapshot(back.game), saved.began.at(picked));
}

// The trainer's "what if": back to a month, the same choices again give the
// same life; the months left behind stay on their own branch.
TEST_F(Store, GoingBackAndReplayingGivesTheSameLifeAndKeepsTheOldBranch) {
    SavedLife saved(store);
    saved.Play(24);
    const std::string end = WriteSnapshot(saved.life.game);
    const std::int64_t firstBranch = store.Branches(saved.id).at(0).id;
    const std::int64_t picked = store.Months(saved.id).at(12).month;

    PlayedLife again(9);
    again.CopyShippedRecords();
    const std::int64_t branch = store.GoBack(saved.id, firstBranch, picked, again.game);
    SavingJournal journal(store, saved.id);
    again.game.SetJournal(journal);
    again.Play(12);
    EXPECT_EQ(WriteSnapshot(again.game), end);

    const std::vector<BranchSummary> branches = store.Branches(saved.id);
    ASSERT_EQ(branches.size(), 2u);
    EXPECT_FALSE(branches[0].current);
    EXPECT_TRUE(branches[1].current);
    EXPECT_EQ(branches[1].id, branch);
    EXPECT_EQ(branches[1].parent, firstBranch);
    EXPECT_EQ(branches[1].fromMonth, picked);
    // The new line: the old months before the one picked, then its own.
    const std::vector<MonthEntry> line = store.Months(saved.id);
    ASSERT_EQ(line.size(), 25u);
    EXPECT_EQ(line[11].branch, firstBranch);
    EXPECT_EQ(line[12].branch, branch);
    EXPECT_EQ(line[12].month, picked);
    EXPECT_EQ(store.Months(saved.id, firstBranch).size(), 25u);

    // The old branch can still be continued, where it was left.
    PlayedLife old(10);
    store.ContinueBranch(saved.id, firstBranch, old.game);
    EXPECT_EQ(WriteSnapshot(old.game), end);
    EXPECT_TRUE(store.Branches(saved.id)[0].current);
}

// Taking up a line left behind, the list of lives shows the life where
// Continue will now pick it up, not where the line just left stopped.
TEST_F(Store, TakingUpALineLeftBehindListsTheLifeWhereThatLineStopped) {
    SavedLife saved(store);
    saved.Play(8);
    const std::int64_t firstBranch = store.Branches(saved.id).at(0).id;
    PlayedLife again(16);
    again.CopyShippedRecords();
    store.GoBack(saved.id, firstBranch, store.Months(saved.id).at(2).month, again.game);
    SavingJournal journal(store, saved.id);
    again.game.SetJournal(journal);
    again.Play(1);
    ASSERT_NE(store.RecentLives().at(0).month, MonthIndex(saved.life.game));

    PlayedLife old(17);
    store.ContinueBranch(saved.id, firstBranch, old.game);
    const LifeSummary listed = store.RecentLives().at(0);
    EXPECT_EQ(listed.month, MonthIndex(saved.life.game));
    EXPECT_EQ(listed.netWorth, NetWorth(saved.life.game));
}

TEST_F(Store, ADamagedRowSpoilsOnlyItsOwnLife) {
    SavedLife first(store);
    first.Play(3);
    SavedLife second(store);
    second.Play(3);
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        SQLite::Statement damage(db, "UPDATE branches SET head = x'00112233' WHERE life = ?");
        damage.bind(1, first.id);
        damage.exec();
    }
    PlayedLife game(11);
    try {
        store.Continue(first.id, game.game);
        FAIL() << "continued";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.kind, StoreError::Kind::BadLife);
        EXPECT_NE(std::string(e.what()).find("Saved life " + std::to_string(first.id)),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(store.RecentLives().size(), 2u);
    store.Continue(second.id, game.game);
    EXPECT_EQ(WriteSnapshot(game.game), WriteSnapshot(second.life.game));
}

// Every snapshot row names pieces that are there, each piece is counted
// once for every snapshot that names it, and no piece is kept that none
// names: after saves, months, going back and a branch played on.
TEST_F(Store, EveryPieceIsCountedByTheSnapshotsThatUseItAndNoOtherIsKept) {
    SavedLife saved(store);
    saved.Play(14);
    PlayedLife again(12);
    again.CopyShippedRecords();
    store.GoBack(saved.id, store.Branches(saved.id).at(0).id, store.Months(saved.id).at(5).month,
                 again.game);
    SavingJournal journal(store, saved.id);
    again.game.SetJournal(journal);
    again.Play(4);
    SavedLife other(store);
    other.Play(2);

    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    std::map<std::int64_t, std::int64_t> named;
    SQLite::Statement snapshots(db, "SELECT head FROM branches UNION ALL SELECT snapshot FROM months");
    int rows = 0;
    while (snapshots.executeStep()) {
        const SQLite::Column blob = snapshots.getColumn(0);
        const auto pieces = ReadManifest(std::string_view(
            static_cast<const char*>(blob.getBlob()), static_cast<std::size_t>(blob.getBytes())));
        ASSERT_TRUE(pieces.has_value());
        ++rows;
        for (const std::int64_t id : pieces->pieces) ++named[id];
    }
    EXPECT_EQ(rows, 3 + 15 + 5 + 3);  // three heads, then the months of each branch
    SQLite::Statement counts(
        db, "SELECT pieces.id, uses, length(text) FROM pieces JOIN piece_texts USING(id)");
    std::map<std::int64_t, std::int64_t> counted;
    while (counts.executeStep()) {
        EXPECT_GT(counts.getColumn(2).getInt(), 0);
        counted[counts.getColumn(0).getInt64()] = counts.getColumn(1).getInt64();
    }
    EXPECT_EQ(counted, named);
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM pieces").getInt(),
              static_cast<int>(counted.size()));
}

// A store of the first version kept each snapshot whole: it opens, its
// lives continue and go back as they were, and their saves go on in pieces.
TEST_F(Store, AStoreOfTheFirstVersionKeepsItsLives) {
    SavedLife saved(store);
    saved.Play(3);
    const std::int64_t month = store.Months(saved.id).at(1).month;
    store = LifeStore::Open(dir.Path() / "other.sqlite");
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        db.exec("DELETE FROM months; UPDATE branches SET head = NULL; DROP TABLE piece_texts; "
                "DROP TABLE pieces; PRAGMA user_version = 1");
        const std::string whole = PackSnapshot(WriteSnapshot(saved.life.game));
        SQLite::Statement head(db, "UPDATE branches SET head = ?");
        head.bind(1, whole.data(), static_cast<int>(whole.size()));
        head.exec();
        const std::string began = PackSnapshot(saved.began.at(month));
        SQLite::Statement old(db, "INSERT INTO months SELECT id, ?, 0, ? FROM branches");
        old.bind(1, month);
        old.bind(2, began.data(), static_cast<int>(began.size()));
        old.exec();
    }
    store = LifeStore::Open(file);
    EXPECT_EQ(SQLite::Database(file.string()).execAndGet("PRAGMA user_version").getInt(),
              kStoreSchemaVersion);
    PlayedLife next(13);
    store.Continue(saved.id, next.game);
    EXPECT_EQ(WriteSnapshot(next.game), WriteSnapshot(saved.life.game));
    store.Save(saved.id, next.game);
    store.Continue(saved.id, next.game);
    EXPECT_EQ(WriteSnapshot(next.game), WriteSnapshot(saved.life.game));
    PlayedLife back(14);
    store.GoBack(saved.id, store.Branches(saved.id).at(0).id, month, back.game);
    EXPECT_EQ(WriteSnapshot(back.game), saved.began.at(month));
}

// A piece lost from the file spoils the snapshots that use it: the life
// that saved it last refuses to continue, the other life, saved before it,
// goes on.
TEST_F(Store, ALostPieceSpoilsOnlyTheLivesThatUseIt) {
    SavedLife first(store);
    first.Play(3);
    SavedLife second(store, 77);  // another life: pieces of its own
    second.Play(3);
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        // The newest piece: the second life's last save made it.
        db.exec("DELETE FROM piece_texts WHERE id = (SELECT max(id) FROM pieces)");
    }
    PlayedLife game(15);
    try {
        store.Continue(second.id, game.game);
        FAIL() << "continued";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.kind, StoreError::Kind::BadLife);
        EXPECT_NE(std::string(e.what()).find("of its snapshot is missing"), std::string::npos)
            << e.what();
    }
    store.Continue(first.id, game.game);
    EXPECT_EQ(WriteSnapshot(game.game), WriteSnapshot(first.life.game));
}

// A save that fails part way is rolled back, the pieces it added with it;
// the saves after it must not take those pieces for stored.
TEST_F(Store, ASaveThatFailsLeavesNoPieceBehindThatLaterSavesCountOn) {
    PlayedLife life;
    life.Start();
    const std::int64_t id = store.StartLife("Robin", life.game);
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        db.exec("CREATE TRIGGER refuse BEFORE UPDATE ON lives BEGIN SELECT RAISE(ABORT, 'no'); END");
    }
    *life.game.state.Cash += 1111;
    const std::string failed = WriteSnapshot(life.game);
    EXPECT_THROW(store.Save(id, life.game), StoreError);
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        db.exec("DROP TRIGGER refuse");
    }
    *life.game.state.Cash += 2222;  // other pieces, stored where the failed ones were
    store.Save(id, life.game);
    *life.game.state.Cash -= 2222;
    store.Save(id, life.game);
    PlayedLife next(18);
    store.Continue(id, next.game);
    EXPECT_EQ(WriteSnapshot(next.game), failed);
}

TEST_F(Store, ALockedStoreSaysSoAndTheGameGoesOn) {
    PlayedLife life;
    InitDefaults(life.game.state);
    const std::int64_t id = store.StartLife("Robin", life.game);
    LifeStore impatient = LifeStore::Open(file, 50);
    SQLite::Database other(file.string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    try {
        impatient.Save(id, life.game);
        FAIL() << "saved";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.kind, StoreError::Kind::Unavailable);
        EXPECT_NE(std::string(e.what()).find("in use by another program (locked)"),
                  std::string::npos)
            << e.what();
    }
    other.exec("ROLLBACK");
    impatient.Save(id, life.game);  // free again: saving works once more
    EXPECT_EQ(impatient.Months(id).size(), 1u);
}

TEST_F(Store, AReadOnlyStoreListsItsLivesButDoesNotSave) {
    PlayedLife life;
    InitDefaults(life.game.state);
    const std::int64_t id = store.StartLife("Robin", life.game);
    LifeStore readOnly = LifeStore::OpenReadOnly(file);
    EXPECT_EQ(readOnly.RecentLives().size(), 1u);
    try {
        readOnly.Save(id, life.game);
        FAIL() << "saved";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.kind, StoreError::Kind::Unavailable);
        EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
    }
}


// A hundred years of monthly snapshots, every action autosaved.
TEST_F(Store, AHundredYearLifeStaysUnderFiftyMegabytes) {
    SavedLife saved(store);
    saved.Play(1200);
    ASSERT_EQ(store.Months(saved.id).size(), 1201u);
    store = LifeStore::Open(dir.Path() / "other.sqlite");  // closes the file, folding its log in
    const auto bytes = std::filesystem::file_size(file);
    std::cout << "a 100-year life: " << bytes / 1024 << " KiB for "
              << saved.life.game.ledger.Count() << " homes at the end\n";
    EXPECT_LT(bytes, 50u * 1024 * 1024);
}

// ------------------------------------------------------------ bad stores

struct BadStore {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* message;
};

TEST(BadStores, EachIsRefusedAsDamagedWithOneMessageAndMovedAsideWhole) {
    const std::vector<BadStore> cases = {
        {"not SQLite",
         [](const std::filesystem::path& f) { ASSERT_TRUE(ReplaceWholeFile(f, "Robin's life\n")); },
         "lives.sqlite is not a store of saved lives."},
        {"truncated",
         [](const std::filesystem::path& f) {
             {
                 LifeStore store = LifeStore::Open(f);
                 PlayedLife life;
                 life.Start();
                 store.StartLife("Robin", life.game);
             }
             std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
         },
         "lives.sqlite is damaged"},
        {"unknown version",
         [](const std::filesystem::path& f) {
             { LifeStore::Open(f); }
             SQLite::Database db(f.string(), SQLite::OPEN_READWRITE);
             db.exec("PRAGMA user_version = 7");
         },
         "lives.sqlite is of version 7, unknown to this game (it reads versions 1 to 2)."},
        {"another program's SQLite",
         [](const std::filesystem::path& f) {
             SQLite::Database db(f.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
             db.exec("CREATE TABLE notes(text TEXT)");
         },
         "lives.sqlite is an SQLite file, but not a store of saved lives."},
    };
    for (const BadStore& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        const std::filesystem::path file = dir.Path() / kStoreFileName;
        c.make(file);
        std::string before;
        ASSERT_TRUE(ReadWholeFile(file, before));
        try {
            LifeStore::Open(file);
            ADD_FAILURE() << "opened";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.kind, StoreError::Kind::Damaged);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        const std::filesystem::path aside = MoveAside(file);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_NE(aside.filename().string().find("lives.sqlite.bad-"), std::string::npos);
        std::string after;
        ASSERT_TRUE(ReadWholeFile(aside, after));
        EXPECT_TRUE(after == before) << "the file aside is not the file refused";
        // Moved aside a second time (another bad file in the same second), it
        // takes a new name and the first stays as it was.
        ASSERT_TRUE(ReplaceWholeFile(file, "second"));
        const std::filesystem::path again = MoveAside(file);
        EXPECT_NE(again, aside);
        ASSERT_TRUE(ReadWholeFile(aside, after));
        EXPECT_TRUE(after == before) << "the file aside is not the file refused";
        // The game then starts afresh.
        EXPECT_TRUE(LifeStore::Open(file).RecentLives().empty());
    }
}

}  // namespace
}  // namespace deedwell
