// Every golden store (lives/golden/snapshotN: a life saved by the snapshot
// format N, with the figures it reached) still continues, on every line, to
// the figures it reached when it was saved: a life saved by any earlier
// version of the game goes on as it would have gone on there.

#include <gtest/gtest.h>
#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "lives/PieceTable.h"
#include "lives/Pieces.h"
#include "lives/golden/GoldenLife.h"

namespace deedwell {
namespace {

namespace fs = std::filesystem;
using namespace testing;

fs::path Golden(int version) {
    return fs::path(DEEDWELL_GOLDEN_STORES) / ("snapshot" + std::to_string(version));
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A golden store as a scratch copy: opening a store may upgrade it, and
// continuing a line left behind makes it current.
struct GoldenCopy {
    explicit GoldenCopy(int version) {
        fs::copy_file(Golden(version) / kStoreFileName, file);
    }
    TempDir dir;
    fs::path file = dir.Path() / kStoreFileName;
};

// The format versions of the snapshots the store's lines end with.
std::set<int> HeadVersions(const fs::path& file) {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement heads(db, "SELECT head FROM branches");
    std::set<int> versions;
    while (heads.executeStep()) {
        const SQLite::Column head = heads.getColumn(0);
        const std::string blob(static_cast<const char*>(head.getBlob()),
                               static_cast<std::size_t>(head.getBytes()));
        const auto pieces = ReadManifest(blob);
        if (!pieces) continue;
        const auto document = nlohmann::json::parse(PieceTable::Assemble(db, *pieces));
        versions.insert(document.at("version").get<int>());
    }
    return versions;
}

TEST(GoldenStore, EveryFormatVersionHasItsGoldenStore) {
    for (int version = 1; version <= kSnapshotVersion + 1; ++version) {
        SCOPED_TRACE(version);
        const bool kept = fs::exists(Golden(version) / kStoreFileName);
        EXPECT_EQ(kept, version <= kSnapshotVersion) << "see lives/golden/README.md";
        if (!kept) continue;
        EXPECT_TRUE(fs::exists(Golden(version) / "figures.txt"));
        GoldenCopy copy(version);
        EXPECT_EQ(HeadVersions(copy.file), std::set<int>{version});
    }
}

class EachGoldenStore : public ::testing::TestWithParam<int> {};

TEST_P(EachGoldenStore, ContinuesEveryLineToTheFiguresItReached) {
    GoldenCopy copy(GetParam());
    const GoldenFigures expected = ParseFigures(ReadText(Golden(GetParam()) / "figures.txt"));
    LifeStore store = LifeStore::Open(copy.file);
    const GoldenFigures reached = GoldenFiguresOf(store);
    ASSERT_EQ(reached.size(), 4u) << "two lines, each now and later";
    for (const auto& [line, figures] : expected) {
        for (const auto& [name, value] : figures) {
            ASSERT_TRUE(reached.contains(line)) << line;
            EXPECT_EQ(reached.at(line).at(name), value) << line << " " << name;
        }
    }
    // The life holds what a save must carry: homes with tenants, an alert, a
    // home for sale.
    const Figures& now = reached.at("current");
    EXPECT_GE(std::stod(now.at("homes")), 2);
    EXPECT_GE(std::stod(now.at("unitsRented")), 1);
    EXPECT_GE(std::stod(now.at("alerts")), 1);
    EXPECT_GE(std::stod(now.at("homesForSale")), 1);
}

// Continued and saved by the game of today, the life reads back whole.
TEST_P(EachGoldenStore, ALifeContinuedIsSavedAndContinuedAgainAsItWas) {
    GoldenCopy copy(GetParam());
    LifeStore store = LifeStore::Open(copy.file);
    const std::int64_t id = store.RecentLives().at(0).id;
    PlayedLife life(1);
    life.CopyShippedRecords();
    store.Continue(id, life.game);
    life.Play(2);
    store.Save(id, life.game);
    PlayedLife again(2);
    again.CopyShippedRecords();
    store.Continue(id, again.game);
    EXPECT_EQ(WriteSnapshot(again.game), WriteSnapshot(life.game));
    EXPECT_EQ(HeadVersions(copy.file).count(kSnapshotVersion), 1u);
}

INSTANTIATE_TEST_SUITE_P(Versions, EachGoldenStore, ::testing::Range(1, kSnapshotVersion + 1),
                         [](const auto& info) { return "snapshot" + std::to_string(info.param); });

}  // namespace
}  // namespace deedwell
