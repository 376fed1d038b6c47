// Cutting a snapshot into pieces: the pieces put back together are the
// document, and a change stays in the pieces around it, so the next save
// shares all the others.

#include "lives/Pieces.h"

#include <gtest/gtest.h>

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

TEST(Pieces, AManifestListsItsPiecesAndAnythingElseIsNone) {
    const std::vector<std::int64_t> ids = {1, 0, 9007199254740993LL, 42};
    EXPECT_EQ(ReadManifest(WriteManifest(ids)), ids);
    EXPECT_EQ(ReadManifest(WriteManifest({})), std::vector<std::int64_t>{});
    EXPECT_FALSE(ReadManifest(PackSnapshot("{}")).has_value());  // a whole snapshot
    EXPECT_FALSE(ReadManifest("").has_value());
    EXPECT_THROW(ReadManifest(WriteManifest(ids) + "xyz"), SnapshotError);
}

}  // namespace
}  // namespace deedwell
