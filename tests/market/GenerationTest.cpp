#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "MarketFixture.h"
#include "market/Generation.h"

namespace deedwell::testing {
namespace {

class SecondGeneration : public MarketTest {};

TEST_F(SecondGeneration, DrawsEveryListingUpToTheMarketSizeOnceInALife) {
    game.state.MarketSize = 4;
    // Listing n: a house of category n + 1, and the one in eight that writes it.
    for (std::int64_t n = 0; n <= 4; ++n) {
        t.random.Push(HouseScript(n + 1, 1, 1));
        t.random.Push(3);
    }

    EXPECT_TRUE(RunSecondGeneration(game));
    EXPECT_EQ(t.random.Remaining(), 0u);
    for (int n = 0; n <= 4; ++n) {
        EXPECT_EQ(t.records.ReadListingValue("HOUSEcAT", std::to_string(n)), std::to_string(n + 1))
            << n;
    }
    EXPECT_FALSE(std::filesystem::exists(t.records.ListingPath("5")));
    EXPECT_TRUE(game.state.SecondGenerationRun);
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_TRUE(t.screens.requests.empty());

    // Never again in this life: nothing drawn, nothing written.
    t.random.asked.clear();
    t.random.Push(HouseScript(8, 1, 1));
    t.random.Push(3);
    EXPECT_FALSE(RunSecondGeneration(game));
    EXPECT_TRUE(t.random.asked.empty());
    EXPECT_EQ(t.records.ReadListingValue("HOUSEcAT", "0"), "1");
}

}  // namespace
}  // namespace deedwell::testing
