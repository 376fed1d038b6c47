#pragma once
// The values of a snapshot one by one: each kind of value the game keeps has
// one Put (to JSON, throwing NotFinite for what JSON cannot hold) and one Take (from JSON,
// refusing anything out of its range), and each record lists its fields once
// for both directions. Internal to the snapshot code.

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "lives/Snapshot.h"

namespace deedwell::snapshot {

using Json = nlohmann::json;

// Throws SnapshotError "<where>: <what>".
[[noreturn]] void Fail(const std::string& where, const std::string& what);

// The member `key` of an object, refused when missing.
const Json& Member(const Json& object, const char* key, const std::string& where);
// What a Put throws for a number JSON cannot hold; PutRecord names the value.
struct NotFinite {};

// Refuses anything but an object with exactly `count` members (called after
// every expected member was taken, so an extra one is the one unknown).
void NoOtherMembers(const Json& object, std::size_t count, const std::string& where,
                    const std::vector<const char*>& known);

Json Put(const std::string& value);
Json Put(double value);
Json Put(bool value);
Json Put(int value);
Json Put(const std::optional<double>& value);
Json Put(const std::array<bool, 8>& value);
Json Put(const std::array<double, 2>& value);
Json Put(const std::vector<UnitState>& value);
Json Put(const std::vector<ChartRow>& value);
Json Put(OffersIndicator value);
Json Put(const MonthTally& value);

void Take(const Json& json, std::string& value, const std::string& where);
void Take(const Json& json, double& value, const std::string& where);
void Take(const Json& json, bool& value, const std::string& where);
void Take(const Json& json, int& value, const std::string& where);
void Take(const Json& json, std::optional<double>& value, const std::string& where);
void Take(const Json& json, std::array<bool, 8>& value, const std::string& where);
void Take(const Json& json, std::array<double, 2>& value, const std::string& where);
void Take(const Json& json, std::vector<UnitState>& value, const std::string& where);
void Take(const Json& json, std::vector<ChartRow>& value, const std::string& where);
void Take(const Json& json, OffersIndicator& value, const std::string& where);
void Take(const Json& json, MonthTally& value, const std::string& where);

// A record as a JSON object, through its field list `each(record, visit)`.
// The path of a value ("ledger[2].payment") is only built for a refusal:
// the writer runs on every autosave.
template <class Record, class Fields>
Json PutRecord(const Record& record, Fields each, const std::string& where) {
    Json out = Json::object();
    each(record, [&](const char* key, const auto& value) {
        try {
            out[key] = Put(value);
        } catch (const NotFinite&) {
            Fail(where.empty() ? key : where + "." + key, "not a finite number");
        }
    });
    return out;
}

// A value as compact JSON text, as every snapshot writes it: a player's name
// or a listing file with bytes that are not UTF-8 is kept with those bytes
// replaced rather than left unsaved.
inline std::string Text(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A value's text as Text(Put(value)) gives it; the kinds a record holds
// most written directly, by the library's own number formatting.
inline std::string ValueText(double value) {
    if (!std::isfinite(value)) throw NotFinite{};
    char text[64];
    return std::string(text, nlohmann::detail::to_chars(text, text + sizeof text, value));
}
inline std::string ValueText(bool value) { return value ? "true" : "false"; }
inline std::string ValueText(int value) { return std::to_string(value); }
template <class T>
std::string ValueText(const T& value) {
    return Text(Put(value));
}

// The text Text(PutRecord(...)) gives, without building the object: each
// value's own text under its key, the keys in the order an object keeps
// them. For the lists an autosave writes anew often (a month moves every
// home's loan).
template <class Record, class Fields>
std::string RecordText(const Record& record, Fields each, const std::string& where) {
    std::vector<std::pair<std::string_view, std::string>> members;
    members.reserve(24);
    each(record, [&](const char* key, const auto& value) {
        try {
            members.emplace_back(key, ValueText(value));
        } catch (const NotFinite&) {
            Fail(where.empty() ? key : where + "." + key, "not a finite number");
        }
    });
    // The same fields every time: sorted once.
    static const std::vector<std::size_t> order = [&members] {
        std::vector<std::size_t> o(members.size());
        for (std::size_t i = 0; i < o.size(); ++i) o[i] = i;
        std::sort(o.begin(), o.end(),
                  [&](std::size_t a, std::size_t b) { return members[a].first < members[b].first; });
        return o;
    }();
    std::size_t size = 2;
    for (const auto& [key, text] : members) size += key.size() + text.size() + 4;
    std::string out;
    out.reserve(size);
    out += '{';
    for (const std::size_t i : order) {
        if (out.size() > 1) out += ',';
        out += '"';
        out += members[i].first;  // our own field names: nothing to escape
        out += "\":";
        out += members[i].second;
    }
    out += '}';
    return out;
}

// The exact bytes of a record's values, to tell whether it changed since it
// was last written (a double's bits, so -0 and NaN count as changes too).
inline void AppendBytes(std::string& out, const std::string& value) {
    const std::size_t size = value.size();
    out.append(reinterpret_cast<const char*>(&size), sizeof size);
    out += value;
}
template <class T>
requires std::is_trivially_copyable_v<T>
void AppendBytes(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}
template <class T>
void AppendBytes(std::string& out, const std::vector<T>& values) {
    AppendBytes(out, values.size());
    for (const T& value : values) AppendBytes(out, value);
}

// "<where>[<index>]", the path of a list's entry in a refusal.
std::string At(const std::string& where, std::size_t index);

template <class Record, class Fields>
void TakeRecord(const Json& json, Record& record, Fields each, const std::string& where) {
    if (!json.is_object()) Fail(where, "not an object");
    std::vector<const char*> known;
    each(record, [&](const char* key, auto& value) {
        const std::string at = where.empty() ? key : where + "." + key;
        Take(Member(json, key, where), value, at);
        known.push_back(key);
    });
    NoOtherMembers(json, known.size(), where, known);
}

// Field lists: every value under its own name, in one place for both ways.
template <class State, class Visit>
void EachStateValue(State& s, Visit&& v) {
    v("PlayerName", s.PlayerName);
    v("PlayerAge", s.PlayerAge);
    v("MonthlyIncome", s.MonthlyIncome);
    v("Cash", s.Cash);
    v("CashAtMonthStart", s.CashAtMonthStart);
    v("RentCollected", s.RentCollected);
    v("CurrentMonth", s.CurrentMonth);
    v("CurrentYear", s.CurrentYear);
    v("YearsPlayed", s.YearsPlayed);
    v("YearRolled", s.YearRolled);
    v("AppreciationYears", s.AppreciationYears);
    v("NetWorthGoal", s.NetWorthGoal);
    v("GoalYears", s.GoalYears);
    v("GoalSettled", s.GoalSettled);
    v("HasHome", s.HasHome);
    v("LivingCost", s.LivingCost);
    v("HomeRent", s.HomeRent);
    v("HomeUtilities", s.HomeUtilities);
    v("HomeSquareFeet", s.HomeSquareFeet);
    v("HomeAddress", s.HomeAddress);
    v("HomePicture", s.HomePicture);
    v("MarketSize", s.MarketSize);
    v("HouseCatCount", s.HouseCatCount);
    v("HouseStageCount", s.HouseStageCount);
    v("UtilityRate", s.UtilityRate);
    v("RentDemand", s.RentDemand);
    v("RenterOdds", s.RenterOdds);
    v("TurnoverMonths", s.TurnoverMonths);
    v("RepairCostRate", s.RepairCostRate);
    v("ImprovementCostRate", s.ImprovementCostRate);
    v("GameTitle", s.GameTitle);
    v("MarketBuilt", s.MarketBuilt);
    v("CurrentHouseNo", s.CurrentHouseNo);
    v("CurrentUnitRow", s.CurrentUnitRow);
    v("NewLoanAmount", s.NewLoanAmount);
    v("PaymentAllowance", s.PaymentAllowance);
    v("WorkHouseCat", s.WorkHouseCat);
    v("WorkHouseStage", s.WorkHouseStage);
    v("GenHousePrice", s.GenHousePrice);
    v("GenDuplex", s.GenDuplex);
    v("GenAppraisal", s.GenAppraisal);
    v("GenUnits", s.GenUnits);
    v("MusicState", s.MusicState);
    v("HintWelcomeShown", s.HintWelcomeShown);
    v("HintRentedShown", s.HintRentedShown);
    v("HintNextMonthShown", s.HintNextMonthShown);
    v("HintSavedEnoughShown", s.HintSavedEnoughShown);
    v("HintRealEstateShown", s.HintRealEstateShown);
    v("HintBankerShown", s.HintBankerShown);
    v("HintOurHomeShown", s.HintOurHomeShown);
    v("HintSixMonthsShown", s.HintSixMonthsShown);
    v("HintMortgageShown", s.HintMortgageShown);
    v("HintViewPropertiesShown", s.HintViewPropertiesShown);
    v("HintImproveShown", s.HintImproveShown);
    v("HintHouseSellerShown", s.HintHouseSellerShown);
    v("HintSellHouseShown", s.HintSellHouseShown);
    v("HintCashFlowShown", s.HintCashFlowShown);
    v("MonthsInOwnHome", s.MonthsInOwnHome);
}

template <class Home, class Visit>
void EachHomeValue(Home& h, Visit&& v) {
    v("listing", h.listing);
    v("payment", h.payment);
    v("principal", h.principal);
    v("rate", h.rate);
    v("term", h.term);
    v("purchaseValue", h.purchaseValue);
    v("value", h.value);
    v("kitchen", h.kitchen);
    v("bathroom", h.bathroom);
    v("category", h.category);
    v("stage", h.stage);
    v("neighbourhood", h.neighbourhood);
    v("needsRepair", h.needsRepair);
    v("condition", h.condition);
    v("rent", h.rent);
    v("forSale", h.forSale);
    v("offerWaiting", h.offerWaiting);
    v("waitPeriod", h.waitPeriod);
    v("units", h.units);
}

template <class AlertT, class Visit>
void EachAlertValue(AlertT& a, Visit&& v) {
    v("text", a.text);
    v("amount", a.amount);
    v("taxYears", a.taxYears);
    v("home", a.home);
}

template <class Screen, class Visit>
void EachScreenValue(Screen& s, Visit&& v) {
    v("PRECASH", s.PRECASH);
    v("rPayment", s.rPayment);
    v("mPayments", s.mPayments);
    v("CF", s.CF);
    v("YearChart", s.YearChart);
    v("GoalChart", s.GoalChart);
    v("PlanChart", s.PlanChart);
    v("Offers", s.Offers);
    v("AlertMessage", s.AlertMessage);
    v("SelectedAlert", s.SelectedAlert);
}

// The books section (SnapshotBooks.cpp): the history rows, the tally of the
// month so far and the homes' accounts.
// The books section's text; the texts of its rows are kept in `cache`.
std::string BooksText(const Game& game, SnapshotCache& cache);
void ReadBooks(const Json& json, Snapshot& out);

}  // namespace deedwell::snapshot
