#pragma once
// The market at a glance: one row per listing the browser can show, with the
// figures the browser shows grown to the current year and the deal analysis
// at the standard terms (8 % with 20 % down, 30 years), so listings can be
// compared side by side. Figures are numbers, for sorting; the windows write
// them with the game's display patterns.

#include <string>
#include <vector>

#include "finance/DealAnalysis.h"

namespace deedwell {

// The terms every row is analysed at.
inline constexpr int kMarketRateOption = kDefaultRateOption;
inline constexpr int kMarketTermOption = 0;  // 30 years

struct MarketRow {
    int position = 0;  // the listing browser's scroll position
    std::string listing;
    std::string address;
    std::string type;  // as the browser shows it
    double units = 0;
    double price = 0;      // grown to the current year, as asked
    double appraisal = 0;  // the same
    double instantEquity = 0;
    double neighbourhood = 0;
    double condition = 0;  // 1 to 3
    std::string conditionText;
    bool owned = false;
    DealAnalysis deal;  // at the standard terms; its rentAllLet is the rent of every unit
};

// Every usable listing in browser order; positions without a usable file are
// left out, as the browser has nothing to show for them either.
std::vector<MarketRow> MarketRows(const Game& game);

}  // namespace deedwell
