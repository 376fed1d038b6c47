#pragma once
// What a snapshot holds of each record, field by field: its name in the
// document, the values the game can give it, and the versions of the format
// that hold it. One list per record serves writing, reading and checking.
// Internal to the snapshot code.
//
// Adding a value to the game: add its line to its record's list, with the
// version that first holds it (raise kSnapshotVersion when it is not the
// current one). An older snapshot then reads without it, and the value keeps
// what its member is initialized with: give the member an initializer that
// suits a life saved before it. A value a rule always sets before it reads
// it (a working value, handed from one routine to the next) is no part of a
// life: it keeps its line with the last version that saved it.
// SnapshotFieldsTest fails for a member that no list names.

#include <string_view>

#include "lives/Pieces.h"
#include "lives/Snapshot.h"
#include "market/Listings.h"
#include "records/RecordFiles.h"

namespace deedwell::snapshot {

// The values a number may take: from `low` to `high`, and only whole ones
// when `whole`.
struct Range {
    double low;
    double high;
    bool whole;
};

// Far above any money the game makes: a century of the dearest homes the
// market builds brings in some $10,000,000,000, while the record files'
// ceiling still lets a player who writes his own listings pass it.
inline constexpr double kMostMoney = 1e15;
// The game's texts come from record files of at most kMaxRecordFileBytes (an
// address, a title), with a few of its own words around them.
inline constexpr std::size_t kLongestText = 2 * kMaxRecordFileBytes;
// What the player typed: the name box took a name of any length before it
// took 40 characters, and a life saved with one keeps loading.
inline constexpr std::size_t kLongestTyped = kLargestDocument;

enum class TextIs {
    Any,      // any text of up to `most` bytes
    Number,   // a number within `number`, as the game writes it
    Listing,  // a listing number "0" to kHighestListingNumber, as the market names its files
};

// What one value may hold. A number within `number`; a text or a list of
// at most `most` bytes or entries, whose numbers lie within `number`; a text
// of the kind `text`, or "" when `orEmpty`; when `words` is given, only one
// of its texts, "|" between them ("|NO|YES": "", "NO" or "YES").
struct Limits {
    Range number{-kMostMoney, kMostMoney, false};
    std::size_t most = kLongestText;
    TextIs text = TextIs::Any;
    bool orEmpty = false;
    std::string_view words{};
};

// One field: its key, its limits, the first version whose every snapshot
// holds it (an older one may lack it), and for a value no longer saved, the
// last version that saved it (0 while it is saved).
struct Field {
    const char* key;
    Limits limits;
    int since = 1;
    int savedUntil = 0;
    bool SavedIn(int version) const {
        return version >= since && (savedUntil == 0 || version <= savedUntil);
    }
    bool DroppedBy(int version) const { return savedUntil != 0 && version > savedUntil; }
};

// The limits of the values the game keeps.
inline constexpr Limits kMoney{};
inline constexpr Limits kAny{};  // flags and names of a fixed list: no limit of their own
inline constexpr Limits kText{};
inline constexpr Limits kMonth{{0, 12, true}};  // 1 to 12, 0 before the first
inline constexpr Limits kYear{{0, 9999, true}};
inline constexpr Limits kYears{{0, 9999, true}};
inline constexpr Limits kMonths{{0, 12 * 9999 + 12, true}};
inline constexpr Limits kCount{{0, 1e9, true}};
inline constexpr Limits kPercent{{0, 100, false}};
inline constexpr Limits kRate{{0, 10, false}};  // the dollars per square foot and the cost rates
inline constexpr Limits kStage{{0, 3, true}};   // 1 to 3; 0 only in a home not yet described
inline constexpr Limits kCategory{{0, 8, true}};
inline constexpr Limits kListing{{0, kHighestListingNumber, true}, 2, TextIs::Listing};
inline constexpr Limits kListingOrNone{{0, kHighestListingNumber, true}, 2, TextIs::Listing, true};
inline constexpr Limits kMoneyText{{-kMostMoney, kMostMoney, false}, 64, TextIs::Number, true};

// The longest lists: a life owns at most every listing of the market; a
// century of unpaid repair requests from every unit the market builds stays
// below 100,000 alerts; the history keeps kHistoryMonths.
inline constexpr std::size_t kMostOwned = kHighestListingNumber + 1;
inline constexpr std::size_t kMostAlerts = 100000;
inline constexpr std::size_t kMostSoldKept = 2;
inline constexpr std::size_t kMostBars = 5;  // of the year chart; the new year's bar needs one

template <class Record>
struct Fields;  // Fields<R>::Each(record, visit): visit(field, value) for each field

template <>
struct Fields<GameState> {
    template <class State, class Visit>
    static void Each(State& s, Visit&& v) {
        v({"PlayerName", {.most = kLongestTyped}}, s.PlayerName);
        // An age of 1 to 120 when the life began (as typed, spaces and all),
        // one more each new year.
        v({"PlayerAge", {{0, 99999, true}, kLongestTyped, TextIs::Number, true}}, s.PlayerAge);
        v({"MonthlyIncome", kMoneyText}, s.MonthlyIncome);
        v({"Cash", kMoney}, s.Cash);
        v({"CashAtMonthStart", kMoney, 1, 1}, s.CashAtMonthStart);
        v({"RentCollected", kMoney}, s.RentCollected);
        v({"CurrentMonth", kMonth}, s.CurrentMonth);
        v({"CurrentYear", kYear}, s.CurrentYear);
        v({"YearsPlayed", kYears}, s.YearsPlayed);
        v({"YearRolled", kAny}, s.YearRolled);
        v({"AppreciationYears", kYears}, s.AppreciationYears);
        v({"NetWorthGoal", {{1, 999999999999, true}, 16, TextIs::Number, true}}, s.NetWorthGoal);
        v({"GoalYears", kYears}, s.GoalYears);
        v({"GoalSettled", {.words = "|False|True"}}, s.GoalSettled);
        v({"HasHome", {.words = "|NO|YES"}}, s.HasHome);
        v({"LivingCost", kMoney}, s.LivingCost);
        v({"HomeRent", kMoney}, s.HomeRent);
        v({"HomeUtilities", kMoney}, s.HomeUtilities);
        v({"HomeSquareFeet", {{0, kMaxRecordAmount, false}}}, s.HomeSquareFeet);
        v({"HomeAddress", kText}, s.HomeAddress);
        v({"HomePicture", kText}, s.HomePicture);
        v({"MarketSize", {{1, kHighestListingNumber, true}}}, s.MarketSize);
        v({"HouseCatCount", {{1, 8, true}}}, s.HouseCatCount);
        v({"HouseStageCount", {{1, 3, true}}}, s.HouseStageCount);
        v({"UtilityRate", kRate}, s.UtilityRate);
        v({"RentDemand", {{2, 8, true}}}, s.RentDemand);
        v({"RenterOdds", {{1, 100, true}}}, s.RenterOdds);
        v({"TurnoverMonths", {{1, 120, true}}}, s.TurnoverMonths);
        v({"RepairCostRate", kRate}, s.RepairCostRate);
        v({"ImprovementCostRate", kRate}, s.ImprovementCostRate);
        v({"GameTitle", kText}, s.GameTitle);
        v({"MarketBuilt", {.words = "|TRUE"}}, s.MarketBuilt);
        // Older snapshots read it from their last month's figures (Snapshot.cpp).
        v({"SecondGenerationRun", kAny, 3}, s.SecondGenerationRun);
        // Working values, saved by version 1 only: every rule that reads
        // one sets it first, in the same action.
        v({"CurrentHouseNo", kText, 1, 1}, s.CurrentHouseNo);
        v({"CurrentUnitRow", kMoney, 1, 1}, s.CurrentUnitRow);
        v({"NewLoanAmount", kMoney, 1, 1}, s.NewLoanAmount);
        v({"PaymentAllowance", kMoneyText, 1, 1}, s.PaymentAllowance);
        v({"WorkHouseCat", kMoney, 1, 1}, s.WorkHouseCat);
        v({"WorkHouseStage", kMoney, 1, 1}, s.WorkHouseStage);
        v({"GenHousePrice", kMoney, 1, 1}, s.GenHousePrice);
        v({"GenDuplex", kAny, 1, 1}, s.GenDuplex);
        v({"GenAppraisal", kMoney, 1, 1}, s.GenAppraisal);
        v({"GenUnits", kMoney, 1, 1}, s.GenUnits);
        // The music timer's ticks since the music last started (one every 30 s).
        v({"MusicState", kCount}, s.MusicState);
        v({"HintWelcomeShown", kAny}, s.HintWelcomeShown);
        v({"HintRentedShown", kAny}, s.HintRentedShown);
        v({"HintNextMonthShown", kAny}, s.HintNextMonthShown);
        v({"HintSavedEnoughShown", kAny}, s.HintSavedEnoughShown);
        v({"HintRealEstateShown", kAny}, s.HintRealEstateShown);
        v({"HintBankerShown", kAny}, s.HintBankerShown);
        v({"HintOurHomeShown", kAny}, s.HintOurHomeShown);
        v({"HintSixMonthsShown", kAny}, s.HintSixMonthsShown);
        v({"HintMortgageShown", kAny}, s.HintMortgageShown);
        v({"HintViewPropertiesShown", kAny}, s.HintViewPropertiesShown);
        v({"HintImproveShown", kAny}, s.HintImproveShown);
        v({"HintHouseSellerShown", kAny}, s.HintHouseSellerShown);
        v({"HintSellHouseShown", kAny}, s.HintSellHouseShown);
        v({"HintCashFlowShown", kAny}, s.HintCashFlowShown);
        v({"MonthsInOwnHome", kMonths}, s.MonthsInOwnHome);
    }
};

template <>
struct Fields<OwnedHome> {
    template <class Home, class Visit>
    static void Each(Home& h, Visit&& v) {
        v({"listing", kListing}, h.listing);
        v({"payment", kMoney}, h.payment);
        v({"principal", kMoney}, h.principal);
        v({"rate", kPercent}, h.rate);
        v({"term", {{0, 100, true}}}, h.term);
        v({"purchaseValue", kMoney}, h.purchaseValue);
        v({"value", kMoney}, h.value);
        v({"kitchen", kStage}, h.kitchen);
        v({"bathroom", kStage}, h.bathroom);
        v({"category", kCategory}, h.category);
        v({"stage", kStage}, h.stage);
        v({"neighbourhood", kMoney}, h.neighbourhood);
        v({"needsRepair", kAny}, h.needsRepair);
        v({"condition", kStage}, h.condition);
        v({"rent", kMoney}, h.rent);
        v({"forSale", kAny}, h.forSale);
        v({"offerWaiting", kAny}, h.offerWaiting);
        v({"waitPeriod", {{0, 6, true}}}, h.waitPeriod);  // months, counting down from 6
        v({"units", {.most = static_cast<std::size_t>(kMaxListingUnits)}}, h.units);
    }
};

// An alert's home came into version 1 part way: the snapshots of version 1
// written before it lack it, and their alerts are of no known home.
template <>
struct Fields<Alert> {
    template <class AlertT, class Visit>
    static void Each(AlertT& a, Visit&& v) {
        v({"text", kText}, a.text);
        v({"amount", kMoney}, a.amount);
        v({"taxYears", {{Alert::kRepair, 9999, true}}}, a.taxYears);
        v({"home", kListingOrNone, 2}, a.home);
    }
};

template <>
struct Fields<MainScreenData> {
    template <class Screen, class Visit>
    static void Each(Screen& s, Visit&& v) {
        v({"PRECASH", kText}, s.PRECASH);
        v({"rPayment", kText}, s.rPayment);
        v({"mPayments", kText}, s.mPayments);
        v({"CF", kText}, s.CF);
        v({"YearChart", kMoney}, s.YearChart);
        // The net worth in percent of a goal of $1 or more, against 100.
        v({"GoalChart", {{-100 * kMostMoney, 100 * kMostMoney, false}}}, s.GoalChart);
        v({"PlanChart", {{-1, 9999, true}}}, s.PlanChart);  // the years played less one, the plan's
        v({"Offers", kAny}, s.Offers);
        v({"AlertMessage", kText}, s.AlertMessage);
        v({"SelectedAlert", {{-1, kMostAlerts, true}}}, s.SelectedAlert);
    }
};

// The books (SnapshotBooks.cpp) came into version 1 part way, as an alert's
// home did; a life saved before them has no books yet.
template <>
struct Fields<MonthTally> {
    template <class Tally, class Visit>
    static void Each(Tally& t, Visit&& v) {
        v({"taxesPaid", kMoney}, t.taxesPaid);
        v({"repairsPaid", kMoney}, t.repairsPaid);
        v({"improvements", kMoney}, t.improvements);
        v({"loansTaken", kMoney}, t.loansTaken);
        v({"loanFees", kMoney}, t.loanFees);
        v({"sales", kMoney}, t.sales);
        v({"saleDebtRepaid", kMoney}, t.saleDebtRepaid);
        v({"closingCash", kMoney}, t.closingCash);
        v({"extraPayments", kMoney}, t.extraPayments);
        v({"movingCosts", kMoney}, t.movingCosts);
        v({"mortgagePayments", kMoney}, t.mortgagePayments);
        v({"interestPaid", kMoney}, t.interestPaid);
        v({"homesBought", kCount}, t.homesBought);
        v({"homesSold", kCount}, t.homesSold);
    }
};

template <>
struct Fields<HistoryRow> {
    template <class Row, class Visit>
    static void Each(Row& r, Visit&& v) {
        v({"month", kMonth}, r.month);
        v({"year", kYear}, r.year);
        v({"yearsPlayed", kYears}, r.yearsPlayed);
        v({"cash", kMoney}, r.cash);
        v({"appraisedValue", kMoney}, r.appraisedValue);
        v({"debt", kMoney}, r.debt);
        v({"equity", kMoney}, r.equity);
        v({"netWorth", kMoney}, r.netWorth);
        v({"netWorthFirstYearMoney", kMoney}, r.netWorthFirstYearMoney);
        v({"paycheck", kMoney}, r.paycheck);
        v({"rentCollected", kMoney}, r.rentCollected);
        v({"livingCost", kMoney}, r.livingCost);
        v({"cashFlow", kMoney}, r.cashFlow);
        v({"tally", kAny}, r.tally);
    }
};

template <>
struct Fields<HomeAccount> {
    template <class Account, class Visit>
    static void Each(Account& a, Visit&& v) {
        v({"listing", kListing}, a.listing);
        v({"address", kText}, a.address);
        v({"boughtMonth", kMonth}, a.boughtMonth);
        v({"boughtYear", kYear}, a.boughtYear);
        v({"price", kMoney}, a.price);
        v({"cashAtClosing", kMoney}, a.cashAtClosing);
        v({"improvements", kMoney}, a.improvements);
        v({"extraPayments", kMoney}, a.extraPayments);
        v({"taxesPaid", kMoney}, a.taxesPaid);
        v({"repairsPaid", kMoney}, a.repairsPaid);
        v({"loanCash", kMoney}, a.loanCash);
        v({"rentCollected", kMoney}, a.rentCollected);
        v({"payments", kMoney}, a.payments);
        v({"interestPaid", kMoney}, a.interestPaid);
        v({"sold", kAny}, a.sold);
        v({"soldMonth", kMonth}, a.soldMonth);
        v({"soldYear", kYear}, a.soldYear);
        v({"salePrice", kMoney}, a.salePrice);
        v({"saleDebtRepaid", kMoney}, a.saleDebtRepaid);
    }
};

template <>
struct Fields<LifeTotals> {
    template <class Totals, class Visit>
    static void Each(Totals& t, Visit&& v) {
        v({"months", kMonths}, t.months);
        v({"paycheck", kMoney}, t.paycheck);
        v({"rentCollected", kMoney}, t.rentCollected);
        v({"livingCost", kMoney}, t.livingCost);
        v({"tally", kAny}, t.tally);
        v({"realisedGains", kMoney}, t.realisedGains);
    }
};

// A record: a type with a field list.
template <class T>
concept Record = requires(T& record) {
    Fields<T>::Each(record, [](const Field&, auto&) {});
};

}  // namespace deedwell::snapshot
