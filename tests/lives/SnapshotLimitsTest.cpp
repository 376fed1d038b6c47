// A snapshot holds only what the game can give: the reader refuses a value
// out of its range with a message naming it, and the writer refuses the
// same game with the same message, so no life saves that could not be
// continued. A snapshot of any earlier format still reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "lives/PlayedLife.h"
#include "lives/Snapshot.h"
#include "records/RecordFiles.h"

namespace deedwell {
namespace {

using Json = nlohmann::json;
using testing::PlayedLife;

// Plays one life once for the whole suite and keeps its snapshot text, so every test starts from
// the same played document without replaying it. Tests get their own parsed copy from Document()
// or a fresh game from Load(), so an edit in one case never reaches the next.
class PlayedDocument : public ::testing::Test {
protected:
    // Runs once before the suite's first test: a life on the default seed starts, plays 14 months,
    // and its snapshot text is kept on the heap until TearDownTestSuite.
    static void SetUpTestSuite() {
        PlayedLife life;
        life.Start();
        life.Play(14);
        document_ = new std::string(WriteSnapshot(life.game));
    }
    // Frees the text after the suite's last test and nulls the pointer, so a later use fails
    // plainly instead of reading freed memory.
    static void TearDownTestSuite() {
        delete document_;
        document_ = nullptr;
    }
    // The played life, loaded into a fresh game.
    static void Load(PlayedLife& into) { LoadSnapshot(into.game, *document_); }
    // Parses the stored text anew on each call; the returned Json can be edited freely while
    // document_ stays as written.
    static Json Document() { return Json::parse(*document_); }
    static std::string* document_;
};
// Holds a value only between SetUpTestSuite and TearDownTestSuite.
std::string* PlayedDocument::document_ = nullptr;

// Runs the action and turns its outcome into text: the SnapshotError message if one is thrown, or
// "accepted" if it returns. Any other exception passes through. This lets the reader's and
// writer's outcomes be compared as plain strings.
std::string Refusal(const std::function<void()>& action) {
    try {
        action();
    } catch (const SnapshotError& e) {
        return e.what();
    }
    return "accepted";
}

// One out-of-range value, given twice: as an edit to the saved document and as the same change to
// a loaded game.
struct LimitCase {
    const char* name;
    // A JSON pointer into the document. A value of null means "copy the first home's listing
    // here".
    const char* pointer;  // the value in the document ...
    Json value;
    std::function<void(Game&)> set;  // ... and the same in the game
    // Matched with find, so it may be only part of the refusal, as in "is owned twice" or
    // "ledger[0].units: ".
    std::string message;             // the refusal of both
};

// Listing 81: its record is there, as the market could never write it.
void OwnListing81(Game& game) {
    // The first home's record file is copied to listing "81". The record exists, so the listing
    // number alone puts the game out of range.
    std::string record;
    ASSERT_TRUE(ReadWholeFile(game.records.ListingPath(game.ledger.Row(0).listing), record));
    ASSERT_TRUE(game.records.WriteListingFile("81", record));
    game.ledger.Row(0).listing = "81";
}

std::vector<LimitCase> LimitCases() {
    // One character past twice kMaxRecordFileBytes, so it exceeds the text limit the refusal
    // names.
    const std::string longText(2 * kMaxRecordFileBytes + 1, 'R');
    // For each case, the reader and the writer must both refuse, and their messages must be the
    // same.
    return {
        {"cash of an instant win", "/state/Cash", 1e308, [](Game& g) { g.state.Cash = 1e308; },
         "state.Cash: above 1000000000000000"},
        {"a thirteenth month", "/state/CurrentMonth", 13,
         [](Game& g) { g.state.CurrentMonth = 13; }, "state.CurrentMonth: above 12"},
        {"a year past any calendar", "/state/CurrentYear", 1e300,
         [](Game& g) { g.state.CurrentYear = 1e300; }, "state.CurrentYear: above 9999"},
        {"half a year", "/state/CurrentYear", 2027.5,
         [](Game& g) { g.state.CurrentYear = 2027.5; }, "state.CurrentYear: not a whole number"},
        {"a market of a billion listings", "/state/MarketSize", 1e9,
         [](Game& g) { g.state.MarketSize = 1e9; }, "state.MarketSize: above 80"},
        {"a market of none", "/state/MarketSize", 0, [](Game& g) { g.state.MarketSize = 0; },
         "state.MarketSize: below 1"},
        {"a home flag of another game", "/state/HasHome", "MAYBE",
         [](Game& g) { g.state.HasHome = "MAYBE"; },
         "state.HasHome: not one of \"\", \"NO\", \"YES\""},
        {"an address past 2 MiB", "/state/HomeAddress", longText,
         [longText](Game& g) { g.state.HomeAddress = longText; },
         "state.HomeAddress: a text longer than 2 MiB"},
        {"an age in words", "/state/PlayerAge", "thirty",
         [](Game& g) { g.state.PlayerAge = "thirty"; },
         "state.PlayerAge: \"thirty\" is not a number"},
        {"a goal of nothing", "/state/NetWorthGoal", "0",
         [](Game& g) { g.state.NetWorthGoal = "0"; }, "state.NetWorthGoal: below 1"},
        {"a principal owed to the player", "/ledger/0/principal", -1e308,
         [](Game& g) { g.ledger.Row(0).principal = -1e308; },
         "ledger[0].principal: below -1000000000000000"},
        {"a fourth kitchen", "/ledger/0/kitchen", 4, [](Game& g) { g.ledger.Row(0).kitchen = 4; },
         "ledger[0].kitchen: above 3"},
        {"an owned listing above 80", "/ledger/0/listing", "81", OwnListing81,
         "ledger[0].listing: \"81\" is not a listing number from 0 to 80"},
        {"a home owned twice", "/ledger/1/listing", nullptr,
         [](Game& g) { g.ledger.Row(1).listing = g.ledger.Row(0).listing; }, "is owned twice"},
        {"more units than the record", "/ledger/0/units/-", "UNRENTED",
         [](Game& g) { g.ledger.Row(0).units.push_back(UnitState::Unrented); },
         "ledger[0].units: "},
        {"a tax bill of ten thousand years", "/alerts/0/taxYears", 10000,
         [](Game& g) { g.alerts[0].taxYears = 10000; }, "alerts[0].taxYears: above 9999"},
        {"an alert for a listing above 80", "/alerts/0/home", "81",
         [](Game& g) { g.alerts[0].home = "81"; },
         "alerts[0].home: \"81\" is not a listing number from 0 to 80"},
        {"a year chart beyond any worth", "/screen/YearChart/0/1", 1e300,
         [](Game& g) { g.screen.YearChart[0].value = 1e300; },
         "screen.YearChart: bar 1: above 1000000000000000"},
        {"an alert selected past the list", "/screen/SelectedAlert", 50,
         [](Game& g) { g.screen.SelectedAlert = 50; }, "screen.SelectedAlert: no alert 50"},
        {"a thirteenth month in the history", "/books/history/0/month", 13,
         [](Game& g) { g.history[0].month = 13; }, "books.history[0].month: above 12"},
        {"homes bought by the half", "/books/monthSoFar/homesBought", 0.5,
         [](Game& g) { g.monthSoFar.homesBought = 0.5; },
         "books.monthSoFar.homesBought: not a whole number"},
        {"a purchase in the year 100000", "/books/owned/0/boughtYear", 100000,
         [](Game& g) { g.books.owned[0].boughtYear = 100000; },
         "books.owned[0].boughtYear: above 9999"},
        {"fewer than no months", "/books/totals/months", -1,
         [](Game& g) { g.books.totals.months = -1; }, "books.totals.months: below 0"},
    };
}

// For each case the document is edited at the pointer and read. A second game is loaded from the
// unedited text, changed by set, and written. The test fails if either side accepts or if their
// messages differ.
TEST_F(PlayedDocument, AValueOutOfItsRangeIsRefusedByTheReaderAndTheWriterAlike) {
    for (const LimitCase& c : LimitCases()) {
        SCOPED_TRACE(c.name);
        Json json = Document();
        // nlohmann's "-" pointer token appends to an array, so "/ledger/0/units/-" adds a unit
        // past those the record has.
        const Json::json_pointer at(c.pointer);
        // A value of null copies the first home's (for a case of two values).
        json[at] = c.value.is_null() ? json["ledger"][0]["listing"] : c.value;
        const std::string read = Refusal([&] { ReadSnapshot(json.dump()); });

        // The seed differs from the suite's. Load then replaces the new game's state with the
        // stored snapshot.
        PlayedLife life(2);
        Load(life);
        c.set(life.game);
        const std::string written = Refusal([&] { WriteSnapshot(life.game); });

        EXPECT_NE(read.find(c.message), std::string::npos) << read;
        // The writer's message must equal the reader's in full, not only contain the case's text.
        EXPECT_EQ(written, read);
    }
}

// ------------------------------------------------------------- versions --

// The values version 1 saved that version 2 leaves out: every rule that
// reads one sets it first.
const Json kWorkingValues = {
    {"CashAtMonthStart", 1500.0}, {"CurrentHouseNo", "2"},  {"CurrentUnitRow", 1.0},
    {"NewLoanAmount", 20000.0},   {"PaymentAllowance", "850"}, {"WorkHouseCat", 4.0},
    {"WorkHouseStage", 2.0},      {"GenHousePrice", 123000.0}, {"GenDuplex", false},
    {"GenAppraisal", 119000.0},   {"GenUnits", 1.0},
};

// The document as version 2 wrote it: without saying whether the quiet
// second market generation ran.
Json AsVersion2(Json json) {
    // Only the version number and the SecondGenerationRun flag separate the two formats here.
    json["version"] = 2;
    json["state"].erase("SecondGenerationRun");
    return json;
}

// The document as version 1 wrote it: with the working values, and from
// before its books and its alerts' homes when `early`.
Json AsVersion1(Json json, bool early) {
    // Built on AsVersion2, then the working values are merged into state; update overwrites any
    // key already there.
    json = AsVersion2(std::move(json));
    json["version"] = 1;
    json["state"].update(kWorkingValues);
    // Early version-1 files had no books section and no home on their alerts, so both are removed.
    if (early) {
        json.erase("books");
        for (Json& alert : json["alerts"]) alert.erase("home");
    }
    return json;
}

// A version-1 document must read with its working values kept and its missing parts left empty.
// Written again, it must be in today's version with every working value gone. Without `early`, the
// rewrite must equal today's document exactly.
TEST_F(PlayedDocument, ASnapshotOfVersion1ReadsAndIsWrittenAgainAsOfToday) {
    for (const bool early : {false, true}) {
        SCOPED_TRACE(early ? "written before the books" : "written with the books");
        const Snapshot old = ReadSnapshot(AsVersion1(Document(), early).dump());
        const Snapshot now = ReadSnapshot(*document_);
        EXPECT_EQ(old.state.NewLoanAmount, 20000);
        EXPECT_EQ(old.state.PaymentAllowance, "850");
        EXPECT_EQ(old.history.empty(), early);
        // An early file has no books, so no owned homes. Otherwise the books pass through and
        // match today's read.
        EXPECT_EQ(old.books.owned.size(), early ? 0u : now.books.owned.size());
        ASSERT_EQ(old.alerts.size(), now.alerts.size());
        for (std::size_t i = 0; i < old.alerts.size(); ++i) {
            EXPECT_EQ(old.alerts[i].home, early ? "" : now.alerts[i].home);
        }

        // A fresh life takes the version-1 snapshot through ApplySnapshot, not LoadSnapshot, so
        // the parsed Snapshot is written back directly.
        PlayedLife life(4);
        ApplySnapshot(life.game, old);
        const Json written = Json::parse(WriteSnapshot(life.game));
        EXPECT_EQ(written["version"], kSnapshotVersion);
        for (const auto& [key, value] : kWorkingValues.items()) {
            EXPECT_FALSE(written["state"].contains(key)) << key;
        }
        if (!early) {
            EXPECT_EQ(written, Document());
        }
    }
}

// Each case breaks one rule of a format and expects the reader's whole message verbatim, not a
// substring.
TEST_F(PlayedDocument, EachVersionHoldsWhatItSavedAndNothingElse) {
    const struct {
        const char* name;
        std::function<void(Json&)> change;
        const char* message;
    } cases[] = {
        {"a working value in today's format",
         [](Json& j) { j["state"]["NewLoanAmount"] = 20000; },
         "state.NewLoanAmount: not a value a snapshot of version 3 holds"},
        {"today's format without its books", [](Json& j) { j.erase("books"); }, "books: missing"},
        {"today's format without saying whether the second generation ran",
         [](Json& j) { j["state"].erase("SecondGenerationRun"); },
         "state.SecondGenerationRun: missing"},
        {"an alert of today's format without its home",
         [](Json& j) { j["alerts"][0].erase("home"); }, "alerts[0].home: missing"},
        {"version 1 without a working value",
         [](Json& j) {
             // The version-1 cases convert the document first, so the refusal comes from version-1
             // rules.
             j = AsVersion1(j, true);
             j["state"].erase("GenUnits");
         },
         "state.GenUnits: missing"},
        {"a working value of version 1 out of its range",
         [](Json& j) {
             j = AsVersion1(j, true);
             j["state"]["NewLoanAmount"] = 1e300;
         },
         "state.NewLoanAmount: above 1000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json json = Document();
        c.change(json);
        EXPECT_EQ(Refusal([&] { ReadSnapshot(json.dump()); }), c.message);
    }
}

// Before version 3 a snapshot did not say whether the life's quiet second
// market generation had run; it had exactly when last month's figures were
// written, as the first month ran it and the saves waited for it. A snapshot
// of today says so itself.
TEST_F(PlayedDocument, WhetherTheSecondGenerationRanReadsFromEveryVersion) {
    // For versions 1 and 2 the flag comes from PRECASH: "$1500" gives ran, "" gives not ran. For
    // version 3 the saved flag decides alone. {3, "", true} reads as ran, and {3, "$1500", false}
    // as not ran.
    const struct {
        int version;
        const char* lastMonthsCash;  // PRECASH
        bool savedFlag;              // in today's format only
        bool ran;
    } cases[] = {
        {1, "$1500", false, true}, {1, "", false, false},
        {2, "$1500", false, true}, {2, "", false, false},
        {3, "$1500", true, true},  {3, "", true, true},
        {3, "$1500", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + c.lastMonthsCash);
        Json json = Document();
        // The flag is always set first. AsVersion2, which AsVersion1 also calls, erases it for the
        // older versions, so the reader has only PRECASH to go on.
        json["screen"]["PRECASH"] = c.lastMonthsCash;
        json["state"]["SecondGenerationRun"] = c.savedFlag;
        if (c.version == 2) json = AsVersion2(json);
        if (c.version == 1) json = AsVersion1(json, false);
        EXPECT_EQ(ReadSnapshot(json.dump()).state.SecondGenerationRun, c.ran);
    }
}

// The fuzzer starts from snapshots the reader takes, of every format.
TEST(SnapshotSeeds, EveryFuzzSeedReadsAndEveryVersionHasOne) {
    // Every file in the seed folder must be accepted by the reader. Its "version" is collected, or
    // 0 if absent, so each version from 1 to kSnapshotVersion needs at least one seed.
    std::set<int> versions;
    for (const auto& entry : std::filesystem::directory_iterator(DEEDWELL_SNAPSHOT_SEEDS)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The file is read as raw bytes, so the reader sees exactly what the fuzzer starts from.
        EXPECT_EQ(Refusal([&] { ReadSnapshot(text.str()); }), "accepted");
        versions.insert(Json::parse(text.str()).value("version", 0));
    }
    for (int version = 1; version <= kSnapshotVersion; ++version) {
        EXPECT_TRUE(versions.contains(version)) << "no seed of version " << version;
    }
}

}  // namespace
}  // namespace deedwell
