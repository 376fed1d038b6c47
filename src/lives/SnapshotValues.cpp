#include "lives/SnapshotValues.h"

#include <cmath>
#include <limits>

namespace deedwell::snapshot {

std::string At(const std::string& where, std::size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

namespace {

const Json& Array(const Json& json, const std::string& where) {
    if (!json.is_array()) Fail(where, "not a list");
    return json;
}

constexpr std::array<std::pair<UnitState, const char*>, 3> kUnitStates{{
    {UnitState::Unrented, "UNRENTED"},
    {UnitState::Rented, "RENTED"},
    {UnitState::Living, "LIVING"},
}};

constexpr std::array<std::pair<OffersIndicator, const char*>, 3> kIndicators{{
    {OffersIndicator::None, "None"},
    {OffersIndicator::NoOffers, "NoOffers"},
    {OffersIndicator::OfferWaiting, "OfferWaiting"},
}};

// Every value of the enums has its name, so the lookup always finds one.
template <class Enum, std::size_t N>
Json PutName(Enum value, const std::array<std::pair<Enum, const char*>, N>& names) {
    for (const auto& [v, name] : names) {
        if (v == value) return name;
    }
    return names[0].second;
}

template <class Enum, std::size_t N>
void TakeName(const Json& json, Enum& value,
              const std::array<std::pair<Enum, const char*>, N>& names, const std::string& where) {
    if (json.is_string()) {
        for (const auto& [v, name] : names) {
            if (json.get_ref<const std::string&>() == name) {
                value = v;
                return;
            }
        }
    }
    std::string all;
    for (const auto& [v, name] : names) all += (all.empty() ? "" : ", ") + std::string(name);
    Fail(where, "not one of " + all);
}

}  // namespace

void Fail(const std::string& where, const std::string& what) {
    throw SnapshotError(where.empty() ? what : where + ": " + what);
}

const Json& Member(const Json& object, const char* key, const std::string& where) {
    if (!object.is_object()) Fail(where, "not an object");
    const auto found = object.find(key);
    if (found == object.end()) Fail(where.empty() ? key : where + "." + key, "missing");
    return *found;
}

void NoOtherMembers(const Json& object, std::size_t count, const std::string& where,
                    const std::vector<const char*>& known) {
    if (object.size() == count) return;
    for (const auto& [key, value] : object.items()) {
        bool isKnown = false;
        for (const char* k : known) isKnown = isKnown || key == k;
        if (!isKnown) Fail(where.empty() ? key : where + "." + key, "not a value this game keeps");
    }
}

Json Put(const std::string& value) { return value; }

Json Put(double value) {
    if (!std::isfinite(value)) throw NotFinite{};
    return value;
}

Json Put(bool value) { return value; }

Json Put(int value) { return value; }

Json Put(const std::optional<double>& value) { return value ? Put(*value) : Json(nullptr); }

Json Put(const std::array<bool, 8>& value) {
    Json out = Json::array();
    for (bool b : value) out.push_back(b);
    return out;
}

Json Put(const std::array<double, 2>& value) { return Json::array({Put(value[0]), Put(value[1])}); }

Json Put(const std::vector<UnitState>& value) {
    Json out = Json::array();
    for (UnitState unit : value) out.push_back(PutName(unit, kUnitStates));
    return out;
}

Json Put(const std::vector<ChartRow>& value) {
    Json out = Json::array();
    for (const ChartRow& row : value) out.push_back(Json::array({row.label, Put(row.value)}));
    return out;
}

Json Put(OffersIndicator value) { return PutName(value, kIndicators); }

void Take(const Json& json, std::string& value, const std::string& where) {
    if (!json.is_string()) Fail(where, "not a text");
    value = json.get<std::string>();
}

// JSON has no NaN or infinity, but a number too large for a double reads as
// infinity; booleans are no numbers here.
void Take(const Json& json, double& value, const std::string& where) {
    if (!json.is_number()) Fail(where, "not a number");
    const double read = json.get<double>();
    if (!std::isfinite(read)) Fail(where, "not a finite number");
    value = read;
}

void Take(const Json& json, bool& value, const std::string& where) {
    if (!json.is_boolean()) Fail(where, "not true or false");
    value = json.get<bool>();
}

void Take(const Json& json, int& value, const std::string& where) {
    double read = 0;
    Take(json, read, where);
    if (read != std::floor(read) || read < std::numeric_limits<int>::min() ||
        read > std::numeric_limits<int>::max())
        Fail(where, "not a whole number");
    value = static_cast<int>(read);
}

void Take(const Json& json, std::optional<double>& value, const std::string& where) {
    if (json.is_null()) {
        value.reset();
        return;
    }
    double read = 0;
    Take(json, read, where);
    value = read;
}

void Take(const Json& json, std::array<bool, 8>& value, const std::string& where) {
    if (Array(json, where).size() != value.size()) Fail(where, "not a list of 8 flags");
    for (std::size_t i = 0; i < value.size(); ++i) Take(json[i], value[i], At(where, i));
}

void Take(const Json& json, std::array<double, 2>& value, const std::string& where) {
    if (Array(json, where).size() != value.size()) Fail(where, "not a list of 2 numbers");
    for (std::size_t i = 0; i < value.size(); ++i) Take(json[i], value[i], At(where, i));
}

void Take(const Json& json, std::vector<UnitState>& value, const std::string& where) {
    Array(json, where);
    value.assign(json.size(), UnitState::Unrented);
    for (std::size_t i = 0; i < json.size(); ++i) TakeName(json[i], value[i], kUnitStates, At(where, i));
}

// The year chart has at most five bars, and the new year's bar needs one.
void Take(const Json& json, std::vector<ChartRow>& value, const std::string& where) {
    if (Array(json, where).empty() || json.size() > 5) Fail(where, "not a list of 1 to 5 bars");
    value.assign(json.size(), ChartRow{});
    for (std::size_t i = 0; i < json.size(); ++i) {
        const std::string at = At(where, i);
        if (!json[i].is_array() || json[i].size() != 2) Fail(at, "not a [label, value] pair");
        Take(json[i][0], value[i].label, at + "[0]");
        Take(json[i][1], value[i].value, at + "[1]");
    }
}

void Take(const Json& json, OffersIndicator& value, const std::string& where) {
    TakeName(json, value, kIndicators, where);
}

}  // namespace deedwell::snapshot
