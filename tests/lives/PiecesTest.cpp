// Cutting a snapshot into pieces: the pieces put back together are the
// document, and a change stays in the pieces around it, so the next save
// shares all the others.

#include "lives/Pieces.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <random>
#include <set>
#include <string>

#include "lives/Lives.h"

namespace deedwell {
namespace {

// Text that repeats itself as a snapshot does: many records alike but for
// their numbers.
std::string Records(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        text += "{\"listing\":\"" + std::to_string(random() % 81) + "\",\"principal\":" +
                std::to_string(random() % 900000) + "." + std::to_string(random() % 100) +
                ",\"units\":[\"rented\",\"vacant\"]},";
    }
    return text + "]";
}

// The content checksum flag of a zstd frame's header descriptor (RFC 8878).
bool HasChecksum(std::string_view frame) {
    return frame.size() > 4 && (static_cast<unsigned char>(frame[4]) & 0x04) != 0;
}

std::string Joined(const std::vector<std::string_view>& pieces) {
    std::string text;
    for (std::string_view piece : pieces) text += piece;
    return text;
}

TEST(Pieces, PutBackTogetherTheyAreTheDocumentAndKeepTheirBounds) {
    for (const std::string& text : {std::string(), std::string("{}"), Records(3000, 1),
                                    std::string(100 * 1024, 'x')}) {
        const std::vector<std::string_view> pieces = CutIntoPieces(text);
        EXPECT_EQ(Joined(pieces), text);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_LE(pieces[i].size(), kLargestPiece);
            if (i + 1 < pieces.size()) {
                EXPECT_GE(pieces[i].size(), kSmallestPiece);
            }
        }
    }
    // Text with no cut point in it is cut at the largest size.
    EXPECT_EQ(CutIntoPieces(std::string(100 * 1024, 'x')).size(), 4u);
}

TEST(Pieces, AChangeStaysInThePiecesAroundIt) {
    const std::string before = Records(4000, 2);
    ASSERT_GT(before.size(), 200u * 1024);
    const auto Keys = [](const std::string& text) {
        std::set<std::string> keys;
        for (std::string_view piece : CutIntoPieces(text)) keys.insert(PieceKey(piece));
        return keys;
    };
    const std::set<std::string> old = Keys(before);
    const auto New = [&](const std::string& after) {
        int count = 0;
        for (const std::string& key : Keys(after)) count += old.contains(key) ? 0 : 1;
        return count;
    };
    std::string changed = before;
    changed.replace(before.size() / 2, 5, "12345");
    std::string inserted = before;
    inserted.insert(before.size() / 3, "{\"listing\":\"7\"},");
    std::string removed = before;
    removed.erase(before.size() / 4, 300);
    const std::string appended = before + Records(2, 3);
    for (const std::string& after : {changed, inserted, removed, appended}) {
        EXPECT_GE(New(after), 1);
        EXPECT_LE(New(after), 3) << "of " << old.size() << " pieces";
    }
}

// Documents one after another, each an edit of the one before: the pieces
// found again from what the documents share are the whole document's.
TEST(Pieces, ADocumentCutAfterAnotherHasTheCutsOfItsOwn) {
    const std::string records = Records(4000, 3);
    const auto Changed = [](std::string text, std::size_t at, std::size_t drop,
                            const std::string& put) { return text.replace(at, drop, put); };
    const struct {
        const char* what;
        std::string document;
    } documents[] = {
        {"first", records},
        {"the same", records},
        {"a record changed near the front", Changed(records, 700, 3, "123")},
        {"one gone from the middle", Changed(records, 150000, 90, "")},
        {"new ones at the end", records + Records(50, 4)},
        {"new ones at the front", Records(50, 5) + records},
        {"changed in two places", Changed(Changed(records, 9000, 1, "7"), 200000, 0, "{}")},
        {"the end cut off", records.substr(0, 100000)},
        {"twice itself", records.substr(0, 100000) + records.substr(0, 100000)},
        {"all new", Records(3000, 6)},
        {"small", "{}"},
        {"empty", ""},
        {"whole again", records},
    };
    DocumentPieces cuts;
    for (const auto& d : documents) {
        SCOPED_TRACE(d.what);
        std::vector<DocumentPieces::Piece> expected;
        std::size_t end = 0;
        for (std::string_view piece : CutIntoPieces(d.document)) {
            end += piece.size();
            expected.push_back({end, PieceKey(piece)});
        }
        const auto& got = cuts.Cut(d.document);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].end, expected[i].end) << i;
            EXPECT_EQ(got[i].key, expected[i].key) << i;
        }
    }
}

TEST(Pieces, AManifestListsItsPiecesAndAnythingElseIsNone) {
    const std::vector<std::int64_t> ids = {1, 0, 9007199254740993LL, 42};
    const Manifest named{ids, PieceKey("the document")};
    EXPECT_EQ(ReadManifest(WriteManifest(named)), named);
    const Manifest older{ids, std::nullopt};  // as saves wrote them before naming the document
    EXPECT_EQ(ReadManifest(WriteManifest(older)), older);
    EXPECT_EQ(ReadManifest(std::string("DWM1\x07\0\0\0\0\0\0\0", 12)),
              (Manifest{{7}, std::nullopt}));
    EXPECT_EQ(ReadManifest(WriteManifest({})), Manifest{});
    EXPECT_FALSE(ReadManifest(PackSnapshot("{}")).has_value());  // a whole snapshot
    EXPECT_FALSE(ReadManifest("").has_value());
    EXPECT_THROW(ReadManifest(WriteManifest(older) + "xyz"), SnapshotError);
    EXPECT_THROW(ReadManifest(WriteManifest(named).substr(0, 12)), SnapshotError);
    // As many pieces as the largest document can be cut into, and one more.
    const std::vector<std::int64_t> most(kMostPieces, 5);
    EXPECT_EQ(ReadManifest(WriteManifest({most, std::nullopt}))->pieces, most);
    std::vector<std::int64_t> more = most;
    more.push_back(5);
    EXPECT_THROW(ReadManifest(WriteManifest({more, std::nullopt})), SnapshotError);
}

TEST(Pieces, APackedPieceCarriesItsChecksumAndPiecesPackedWithoutOneStillRead) {
    const std::string piece = Records(400, 4).substr(0, kLargestPiece);
    const std::string packed = PiecePacker().Pack(piece);
    EXPECT_TRUE(HasChecksum(packed));
    EXPECT_EQ(UnpackPiece(packed), piece);
    std::string damaged = packed;
    damaged[damaged.size() - 2] ^= 0x01;  // in the checksum
    EXPECT_THROW(UnpackPiece(damaged), SnapshotError);

    std::string older(ZSTD_compressBound(piece.size()), '\0');
    older.resize(ZSTD_compress(older.data(), older.size(), piece.data(), piece.size(), 1));
    ASSERT_FALSE(HasChecksum(older));
    EXPECT_EQ(UnpackPiece(older), piece);
}

}  // namespace
}  // namespace deedwell
