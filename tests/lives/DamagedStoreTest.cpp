// A store damaged on disk, edited by hand or crafted to hurt: a life loads
// exactly as it was saved or is refused with a message, never with other
// figures, never ending the program; and the other lives go on.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <zstd.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <new>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "lives/Lives.h"
#include "lives/Pieces.h"
#include "lives/PlayedLife.h"
#include "lives/SavedLife.h"

namespace deedwell {
namespace {

using testing::PlayedLife;
using testing::SavingJournal;

// A life as it was saved: its last save and each month as it began.
struct KeptLife {
    std::int64_t id = 0;
    std::int64_t branch = 0;
    std::string head;
    std::int64_t headMonth = 0;
    std::map<std::int64_t, std::string> began;
};

// Two lives played a few months, every action saved, in a closed store
// (one file): each case damages its own copy of these bytes.
struct Pristine {
    std::string bytes;
    std::vector<KeptLife> lives;
};

KeptLife PlayAndSave(LifeStore& store, std::uint64_t seed, int months) {
    KeptLife kept;
    PlayedLife life(seed);
    life.Start();
    kept.id = store.StartLife("Robin", life.game);
    kept.began[MonthIndex(life.game)] = WriteSnapshot(life.game);
    SavingJournal journal(store, kept.id);
    life.game.SetJournal(journal);
    for (int i = 0; i < months; ++i) {
        life.PlayMonth();
        kept.began[MonthIndex(life.game)] = WriteSnapshot(life.game);
    }
    kept.head = WriteSnapshot(life.game);
    kept.headMonth = MonthIndex(life.game);
    kept.branch = store.Branches(kept.id).at(0).id;
    return kept;
}

const Pristine& Made() {
    static const Pristine made = [] {
        Pristine p;
        testing::TempDir dir;
        const std::filesystem::path file = dir.Path() / kStoreFileName;
        {
            LifeStore store = LifeStore::Open(file);
            p.lives.push_back(PlayAndSave(store, 20300101, 6));
            p.lives.push_back(PlayAndSave(store, 77, 4));
        }  // closing folds the log into the file
        EXPECT_TRUE(ReadWholeFile(file, p.bytes));
        return p;
    }();
    return made;
}

// A copy of the pristine store in a folder of its own.
struct StoreCopy {
    StoreCopy() { EXPECT_TRUE(ReplaceWholeFile(file, Made().bytes)); }
    testing::TempDir dir;
    std::filesystem::path file = dir.Path() / kStoreFileName;
};

// What loading a life gave: the life exactly, a refusal, or other figures.
enum class Outcome { Exact, Refused, Wrong };

Outcome Load(const std::function<void()>& load, const std::function<std::string()>& loaded,
             const std::string& expected, std::string* message = nullptr) {
    try {
        load();
    } catch (const StoreError& e) {
        if (message) *message = e.what();
        return Outcome::Refused;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "a load ended with " << e.what() << ", not a refusal";
        return Outcome::Wrong;
    }
    return loaded() == expected ? Outcome::Exact : Outcome::Wrong;
}

std::string_view Bytes(const SQLite::Column& column) {
    return {static_cast<const char*>(column.getBlob()),
            static_cast<std::size_t>(column.getBytes())};
}

std::vector<std::int64_t> PiecesOf(SQLite::Database& db, const char* query, std::int64_t key) {
    SQLite::Statement select(db, query);
    select.bind(1, key);
    std::vector<std::int64_t> ids;
    while (select.executeStep()) {
        const auto manifest = ReadManifest(Bytes(select.getColumn(0)));
        if (manifest) ids.insert(ids.end(), manifest->pieces.begin(), manifest->pieces.end());
    }
    return ids;
}

// The pieces of the first life's head that no snapshot of the second uses.
std::vector<std::int64_t> OwnPiecesOfFirstHead(SQLite::Database& db) {
    const Pristine& p = Made();
    const auto head = PiecesOf(db, "SELECT head FROM branches WHERE id = ?", p.lives[0].branch);
    const auto other = PiecesOf(db,
                                "SELECT head FROM branches WHERE id = ?1 UNION ALL "
                                "SELECT snapshot FROM months WHERE branch = ?1",
                                p.lives[1].branch);
    const std::set<std::int64_t> shared(other.begin(), other.end());
    std::vector<std::int64_t> own;
    for (const std::int64_t id : head) {
        if (!shared.contains(id)) own.push_back(id);
    }
    return own;
}

std::string PieceText(SQLite::Database& db, std::int64_t id) {
    SQLite::Statement text(db, "SELECT text FROM piece_texts WHERE id = ?");
    text.bind(1, id);
    EXPECT_TRUE(text.executeStep());
    return UnpackPiece(Bytes(text.getColumn(0)));
}

void SetPieceText(SQLite::Database& db, std::int64_t id, const std::string& packed) {
    SQLite::Statement text(db, "UPDATE piece_texts SET text = ? WHERE id = ?");
    text.bind(1, packed.data(), static_cast<int>(packed.size()));
    text.bind(2, id);
    EXPECT_EQ(text.exec(), 1);
}

std::string Refusal(const KeptLife& life, std::int64_t month) {
    return "Saved life " + std::to_string(life.id) + ": its snapshot of " + MonthText(month) +
           " cannot be used: ";
}

// ------------------------------------------------------- altered pieces

// A piece of the first life's head, its cash figure altered and stored
// again three ways: each time that life is refused, naming the month, and
// the other life continues as it was.
TEST(DamagedStore, AnAlteredPieceIsRefusedNamingItsMonthWhileAnotherLifeContinues) {
    const Pristine& p = Made();
    const std::vector<std::function<std::string(const std::string&, const std::string&)>> stored = {
        // packed anew, as a person editing the store would
        [](const std::string&, const std::string& altered) { return PiecePacker().Pack(altered); },
        // packed as pieces were before frames had a checksum
        [](const std::string&, const std::string& altered) {
            std::string blob(ZSTD_compressBound(altered.size()), '\0');
            blob.resize(ZSTD_compress(blob.data(), blob.size(), altered.data(), altered.size(), 1));
            return blob;
        },
        // the original packed piece with one byte of its frame's end changed
        [](const std::string& packed, const std::string&) {
            std::string blob = packed;
            blob[blob.size() - 5] ^= 0x10;
            return blob;
        },
    };
    for (std::size_t way = 0; way < stored.size(); ++way) {
        SCOPED_TRACE("way " + std::to_string(way));
        StoreCopy copy;
        std::int64_t altered = 0;
        {
            SQLite::Database db(copy.file.string(), SQLite::OPEN_READWRITE);
            for (const std::int64_t id : OwnPiecesOfFirstHead(db)) {
                std::string text = PieceText(db, id);
                const std::size_t cash = text.find("\"Cash\":");
                if (cash == std::string::npos) continue;
                const std::size_t first = text.find_first_of("0123456789", cash);
                ASSERT_EQ(first, text.find_first_not_of("-", cash + 7)) << text.substr(cash, 20);
                char& digit = text[first];
                digit = digit == '9' ? '1' : static_cast<char>(digit + 1);  // $516,899 -> $616,899
                SQLite::Statement packed(db, "SELECT text FROM piece_texts WHERE id = ?");
                packed.bind(1, id);
                ASSERT_TRUE(packed.executeStep());
                const std::string blob = stored[way](std::string(Bytes(packed.getColumn(0))), text);
                packed.reset();
                SetPieceText(db, id, blob);
                altered = id;
                break;
            }
        }
        ASSERT_NE(altered, 0) << "no piece of the first life holds its cash";
        LifeStore store = LifeStore::Open(copy.file);
        PlayedLife game(11);
        std::string message;
        EXPECT_EQ(Load([&] { store.Continue(p.lives[0].id, game.game); },
                       [&] { return WriteSnapshot(game.game); }, p.lives[0].head, &message),
                  Outcome::Refused);
        EXPECT_NE(message.find(Refusal(p.lives[0], p.lives[0].headMonth) + "piece " +
                               std::to_string(altered) + " of its snapshot is damaged"),
                  std::string::npos)
            << message;
        EXPECT_EQ(Load([&] { store.Continue(p.lives[1].id, game.game); },
                       [&] { return WriteSnapshot(game.game); }, p.lives[1].head),
                  Outcome::Exact);
    }
}

// Damage at random places of the file, the way a failing disk or a stray
// write leaves it: every life then loads exactly as it was saved, or is
// refused (or the whole store is); never with other figures.
TEST(DamagedStore, RandomDamageLoadsTheExactLifeOrARefusalNeverOtherFigures) {
    const Pristine& p = Made();
    constexpr int kStores = 300;
    std::mt19937_64 random(20260101);
    std::map<Outcome, int> outcomes;
    int storesRefused = 0;
    PlayedLife games[2] = {PlayedLife(21), PlayedLife(22)};
    testing::TempDir dir;
    const std::filesystem::path file = dir.Path() / kStoreFileName;
    for (int n = 0; n < kStores; ++n) {
        std::string bytes = p.bytes;
        const std::size_t at = random() % bytes.size();
        switch (random() % 3) {
            case 0:  // one bit flipped
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
                break;
            case 1:  // a few bytes overwritten
                for (std::size_t i = at; i < std::min(bytes.size(), at + 1 + random() % 16); ++i) {
                    bytes[i] = static_cast<char>(random());
                }
                break;
            default:  // a run zeroed
                std::fill(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + 64), 0);
        }
        ASSERT_TRUE(ReplaceWholeFile(file, bytes));
        try {
            LifeStore store = LifeStore::Open(file);
            for (std::size_t l = 0; l < p.lives.size(); ++l) {
                const KeptLife& life = p.lives[l];
                Game& game = games[l].game;
                const Outcome continued = Load([&] { store.Continue(life.id, game); },
                                               [&] { return WriteSnapshot(game); }, life.head);
                ++outcomes[continued];
                EXPECT_NE(continued, Outcome::Wrong) << "store " << n << ", life " << life.id;
                // And a month of it, picked at random.
                auto month = life.began.begin();
                std::advance(month, static_cast<long>(random() % life.began.size()));
                const Outcome back =
                    Load([&] { store.GoBack(life.id, life.branch, month->first, game); },
                         [&] { return WriteSnapshot(game); }, month->second);
                ++outcomes[back];
                EXPECT_NE(back, Outcome::Wrong)
                    << "store " << n << ", life " << life.id << ", " << MonthText(month->first);
            }
        } catch (const StoreError& e) {
            ++storesRefused;  // refused whole on opening, or while going back
        }
    }
    std::cout << kStores << " damaged stores: " << storesRefused << " refused whole; loads "
              << outcomes[Outcome::Exact] << " exact, " << outcomes[Outcome::Refused]
              << " refused, " << outcomes[Outcome::Wrong] << " with other figures\n";
    EXPECT_EQ(outcomes[Outcome::Wrong], 0);
}

// ------------------------------------------------------ crafted stores

// A store crafted by hand: pieces and snapshot rows written as a person
// with SQLite could write them.
struct Craft {
    SQLite::Database& db;
    const KeptLife& life;

    // The id of a piece of this text, stored when new.
    std::int64_t Piece(const std::string& text) const {
        const std::string key = PieceKey(text);
        SQLite::Statement find(db, "SELECT id FROM pieces WHERE hash = ?");
        find.bind(1, key.data(), static_cast<int>(key.size()));
        if (find.executeStep()) return find.getColumn(0).getInt64();
        SQLite::Statement add(db, "INSERT INTO pieces(hash, uses) VALUES(?, 1000)");
        add.bind(1, key.data(), static_cast<int>(key.size()));
        add.exec();
        const std::int64_t id = db.getLastInsertRowid();
        const std::string packed = PiecePacker().Pack(text);
        SQLite::Statement put(db, "INSERT INTO piece_texts(id, text) VALUES(?, ?)");
        put.bind(1, id);
        put.bind(2, packed.data(), static_cast<int>(packed.size()));
        put.exec();
        return id;
    }
    // A manifest of these pieces, stored as they come.
    std::string Manifest(const std::vector<std::string>& pieces) const {
        deedwell::Manifest manifest;
        for (const std::string& piece : pieces) manifest.pieces.push_back(Piece(piece));
        return WriteManifest(manifest);
    }
    void Head(const std::string& blob) const {
        SQLite::Statement head(db, "UPDATE branches SET head = ? WHERE id = ?");
        head.bind(1, blob.data(), static_cast<int>(blob.size()));
        head.bind(2, life.branch);
        EXPECT_EQ(head.exec(), 1);
    }
    void Month(std::int64_t month, const std::string& blob) const {
        SQLite::Statement row(db, "UPDATE months SET snapshot = ? WHERE branch = ? AND month = ?");
        row.bind(1, blob.data(), static_cast<int>(blob.size()));
        row.bind(2, life.branch);
        row.bind(3, month);
        EXPECT_EQ(row.exec(), 1);
    }
};

// The life's last snapshot with one record of its list `key` made `count`
// records, as the pieces a crafted store would hold: the text before the
// list, one piece of records named again and again, the rest cut as the
// store cuts.
std::vector<std::string> Inflated(const std::string& document, const std::string& key,
                                  const std::string& record, std::size_t count) {
    nlohmann::json json = nlohmann::json::parse(document);
    json[key] = nlohmann::json::array();
    const std::string text = json.dump();
    const std::string open = "\"" + key + "\":[";
    const std::size_t at = text.find(open) + open.size();
    std::string block;
    while (block.size() + record.size() + 1 <= kLargestPiece) block += record + ",";
    const std::size_t perBlock = block.size() / (record.size() + 1);
    std::vector<std::string> pieces = {text.substr(0, at)};
    for (std::size_t n = 0; n + perBlock < count; n += perBlock) pieces.push_back(block);
    const std::string rest = record + text.substr(at);  // the pieces are views into it
    for (const std::string_view piece : CutIntoPieces(rest)) {
        pieces.emplace_back(piece);
    }
    return pieces;
}

std::string Joined(const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& piece : pieces) text += piece;
    return text;
}

// A zstd frame header that says it holds `size` bytes, and an empty block.
std::string FrameClaiming(std::uint64_t size) {
    std::string frame = {'\x28', '\xB5', '\x2F', '\xFD', '\xE0'};  // single segment, 8-byte size
    for (int i = 0; i < 8; ++i) frame += static_cast<char>((size >> (8 * i)) & 0xFF);
    return frame + std::string("\x01\x00\x00", 3);
}

// A whole snapshot as the first version kept them, its header claiming `size`.
std::string WholeClaiming(std::uint32_t size) {
    std::string blob = PackSnapshot("{}");
    for (int i = 0; i < 4; ++i) blob[4 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    return blob;
}

struct Crafted {
    const char* name;
    const char* limit;
    bool goBack;  // the month's snapshot is crafted, and gone back to; else the head
    std::function<std::string(const Craft&)> blob;  // "" when it stored its blob itself
    std::string refusal;  // in the message, after "its snapshot of <month> cannot be used: "
};

constexpr const char* kAlert =
    R"({"text":"Repair the roof at 12 Elm Street","amount":850,"taxYears":-1,"home":"12"})";

// Each is refused, naming the month, quickly and without ending the
// program; the other life still continues. The time each refusal took is
// printed.
TEST(DamagedStore, CraftedOversizeSnapshotsAreRefusedBeforeTheyAreRead) {
    const Pristine& p = Made();
    const KeptLife& life = p.lives[0];
    const std::int64_t month = std::next(life.began.begin(), 2)->first;
    const nlohmann::json head = nlohmann::json::parse(life.head);
    ASSERT_FALSE(head.at("ledger").empty()) << "the life owns no home to repeat";
    const std::string home = head.at("ledger").at(0).dump();
    const std::string millionAlerts = Joined(Inflated(life.head, "alerts", kAlert, 1000000));
    const std::vector<Crafted> cases = {
        {"a manifest naming one piece a million times", "32769 pieces", false,
         [](const Craft& c) {
             return WriteManifest({std::vector<std::int64_t>(1000000, c.Piece("{}")), {}});
         },
         "a list of 1000000 pieces, more than a snapshot can have (32769)"},
        {"the same, a month's snapshot gone back to", "32769 pieces", true,
         [](const Craft& c) {
             return WriteManifest({std::vector<std::int64_t>(1000000, c.Piece("{}")), {}});
         },
         "a list of 1000000 pieces, more than a snapshot can have (32769)"},
        {"the most pieces, each of the largest size", "32 MiB", false,
         [](const Craft& c) {
             const std::int64_t piece = c.Piece(std::string(kLargestPiece, ' '));
             return WriteManifest({std::vector<std::int64_t>(kMostPieces, piece), {}});
         },
         "its pieces come to more than a snapshot can hold (32 MiB)"},
        {"a snapshot of a million alerts, in pieces", "32 MiB", false,
         [&](const Craft& c) { return c.Manifest(Inflated(life.head, "alerts", kAlert, 1000000)); },
         "its pieces come to more than a snapshot can hold (32 MiB)"},
        {"a snapshot of a million homes, in pieces", "32 MiB", false,
         [&](const Craft& c) { return c.Manifest(Inflated(life.head, "ledger", home, 1000000)); },
         "its pieces come to more than a snapshot can hold (32 MiB)"},
        {"a snapshot of a million alerts, whole", "32 MiB", false,
         [&](const Craft&) { return PackSnapshot(millionAlerts); },
         "a packed snapshot of " + std::to_string(millionAlerts.size()) +
             " bytes, more than a snapshot can hold (32 MiB)"},
        {"a whole snapshot whose header claims 256 MiB", "32 MiB", false,
         [](const Craft&) { return WholeClaiming(256u << 20); },
         "a packed snapshot of 268435456 bytes, more than a snapshot can hold (32 MiB)"},
        {"a piece whose frame claims 1 GiB", "32 KiB a piece", false,
         [](const Craft& c) {
             const std::string manifest = c.Manifest({"{}"});
             SetPieceText(c.db, c.Piece("{}"), FrameClaiming(1u << 30));
             return manifest;
         },
         "is damaged (it says it holds 1073741824 bytes, more than a piece may (32768))"},
        {"a head of 40 MB", "33.7 MB a blob", false,
         [](const Craft& c) {
             c.db.exec("UPDATE branches SET head = zeroblob(40000000) WHERE id = " +
                       std::to_string(c.life.branch));
             return std::string();
         },
         "it is too large to load."},
    };
    for (const Crafted& c : cases) {
        SCOPED_TRACE(c.name);
        StoreCopy copy;
        {
            SQLite::Database db(copy.file.string(), SQLite::OPEN_READWRITE);
            const Craft craft{db, life};
            const std::string blob = c.blob(craft);
            if (c.goBack) {
                craft.Month(month, blob);
            } else if (!blob.empty()) {
                craft.Head(blob);
            }
        }
        LifeStore store = LifeStore::Open(copy.file);
        PlayedLife game(31);
        std::string message;
        const auto start = std::chrono::steady_clock::now();
        const Outcome outcome =
            c.goBack
                ? Load([&] { store.GoBack(life.id, life.branch, month, game.game); },
                       [&] { return WriteSnapshot(game.game); }, life.began.at(month), &message)
                : Load([&] { store.Continue(life.id, game.game); },
                       [&] { return WriteSnapshot(game.game); }, life.head, &message);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        std::cout << c.name << " (limit " << c.limit << "): refused in " << took.count() << " ms\n";
        EXPECT_EQ(outcome, Outcome::Refused);
        EXPECT_EQ(message.find(Refusal(life, c.goBack ? month : life.headMonth)), 0u) << message;
        EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
        EXPECT_EQ(Load([&] { store.Continue(p.lives[1].id, game.game); },
                       [&] { return WriteSnapshot(game.game); }, p.lives[1].head),
                  Outcome::Exact);
    }
}

// Whatever a load throws, out of memory above all, is a refusal of the
// life: Continue, taking up a line and going back.
TEST(DamagedStore, WhateverALoadThrowsIsARefusalOfTheLife) {
    const Pristine& p = Made();
    const KeptLife& life = p.lives[0];
    class Throwing : public Random {
      public:
        explicit Throwing(std::function<void()> thrower) : thrower_(std::move(thrower)) {}
        std::int64_t Draw(std::int64_t) override { return 1; }
        bool LoadState(const std::string&) override {
            thrower_();
            return true;
        }

      private:
        std::function<void()> thrower_;
    };
    const std::vector<std::pair<std::function<void()>, std::string>> throwers = {
        {[] { throw std::bad_alloc(); }, "it is too large to load."},
        {[] { throw std::runtime_error("no room left"); }, "it cannot be loaded: no room left"},
        {[] { throw 7; }, "it cannot be loaded."},
    };
    StoreCopy copy;
    LifeStore store = LifeStore::Open(copy.file);
    const std::int64_t month = life.began.begin()->first;
    for (const auto& [thrower, refusal] : throwers) {
        SCOPED_TRACE(refusal);
        PlayedLife played(41);
        Throwing random(thrower);
        Game game(played.records, random, played.clock, played.dialogs, played.screens);
        const std::vector<std::function<void()>> loads = {
            [&] { store.Continue(life.id, game); },
            [&] { store.ContinueBranch(life.id, life.branch, game); },
            [&] { store.GoBack(life.id, life.branch, month, game); },
        };
        for (const auto& load : loads) {
            std::string message;
            EXPECT_EQ(Load(
                          load, [] { return std::string(); }, "-", &message),
                      Outcome::Refused);
            EXPECT_NE(message.find("Saved life " + std::to_string(life.id) + ": "),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find(refusal), std::string::npos) << message;
        }
    }
    PlayedLife game(42);
    EXPECT_EQ(Load([&] { store.Continue(p.lives[1].id, game.game); },
                   [&] { return WriteSnapshot(game.game); }, p.lives[1].head),
              Outcome::Exact);
}

// ------------------------------------------- pieces changed elsewhere

// Another program on the same store lets go of the pieces this one saved
// last, and SQLite gives their ids to its own new pieces. This store must
// not take those ids for the pieces it remembers.
TEST(DamagedStore, AnIdFreedByAnotherProgramIsNeverTakenForThePieceItHeld) {
    testing::TempDir dir;
    const std::filesystem::path file = dir.Path() / kStoreFileName;
    LifeStore ours = LifeStore::Open(file);
    PlayedLife life;
    life.Start();
    const std::int64_t id = ours.StartLife("Robin", life.game);  // the head and the month
    *life.game.state.Cash += 1111;
    ours.Save(id, life.game);  // its new pieces have the highest ids, and are remembered
    const std::string kept = WriteSnapshot(life.game);
    {
        LifeStore other = LifeStore::Open(file);
        *life.game.state.Cash -= 1111;
        other.Save(id, life.game);  // the head as the month: those pieces go
        *life.game.state.Cash += 5555;
        other.Save(id, life.game);  // its new pieces take their ids
    }
    *life.game.state.Cash -= 5555 - 1111;
    ours.Save(id, life.game);
    PlayedLife next(43);
    LifeStore::Open(file).Continue(id, next.game);
    EXPECT_EQ(WriteSnapshot(next.game), kept);
}

}  // namespace
}  // namespace deedwell
