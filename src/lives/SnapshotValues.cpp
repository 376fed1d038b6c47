/*
 * Converts snapshot values between game types and nlohmann JSON, and checks each against its
 * field's limits. Put writes a value, Take reads one back and calls Fail, which throws
 * SnapshotError with a path such as "ledger[2].rent" built by Path and At. Fault never throws: it
 * returns the refusal text, or "" when the value fits. Put and Take share the enum name tables, so
 * a name that is written always reads back.
 */
#include "lives/SnapshotValues.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "common/Numbers.h"

namespace deedwell::snapshot {

// An empty `where` gives the key alone, so a top-level field is "rent", not ".rent".
std::string Path(const std::string& where, const char* key) {
    return where.empty() ? std::string(key) : where + "." + key;
}

std::string At(const std::string& where, std::size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

bool IsMarketNumber(std::string_view n) {
    // "07" and "00" are refused for their leading zero, while "0" passes. Two digits cannot
    // overflow the int.
    if (n.empty() || n.size() > 2 || (n.size() > 1 && n[0] == '0')) return false;
    int number = 0;
    for (char c : n) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    return number <= kHighestListingNumber;
}

namespace {

// Returns `json` itself, so a caller can chain `.size()` or `.empty()` onto the check.
const Json& Array(const Json& json, const std::string& where) {
    if (!json.is_array()) Fail(where, "not a list");
    return json;
}

// Put writes an enum through these pairs and Take reads it through them. A name changed here makes
// older snapshots unreadable.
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
    // A non-string and an unknown name reach the same refusal, e.g. "not one of UNRENTED, RENTED,
    // LIVING".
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
    // Declared [[noreturn]], so callers use it in place of a return or a throw.
    throw SnapshotError(where.empty() ? what : where + ": " + what);
}

const Json& Member(const Json& object, const char* key, const std::string& where) {
    if (!object.is_object()) Fail(where, "not an object");
    const auto found = object.find(key);
    // The path of a missing member follows the same rule as Path.
    if (found == object.end()) Fail(where.empty() ? key : where + "." + key, "missing");
    return *found;
}

void NoOtherMembers(const Json& object, std::size_t count, const std::string& where,
                    const std::vector<const char*>& known) {
    // `count` is the number of members actually taken, so a size mismatch means some key is
    // outside `known`. The loop names the first such key in the object's key order.
    if (object.size() == count) return;
    for (const auto& [key, value] : object.items()) {
        bool isKnown = false;
        for (const char* k : known) isKnown = isKnown || key == k;
        if (!isKnown) Fail(where.empty() ? key : where + "." + key, "not a value this game keeps");
    }
}

Json Put(const std::string& value) { return value; }

Json Put(double value) {
    // PutRecord catches this and turns it into a refusal that names the field.
    if (!std::isfinite(value)) throw NotFinite{};
    return value;
}

Json Put(bool value) { return value; }

Json Put(int value) { return value; }

// An empty optional is written as null, which Take reads back as empty.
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
    // Each bar becomes a [label, value] pair. The value goes through Put(double), so a non-finite
    // bar throws NotFinite.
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
    // Reads as a double first, so 3.0 is taken as 3 and 3.5 is refused. The range test comes
    // before the cast because converting an out-of-range double to int is undefined; 3e9 is
    // refused here.
    Take(json, read, where);
    if (read != std::floor(read) || read < std::numeric_limits<int>::min() ||
        read > std::numeric_limits<int>::max())
        Fail(where, "not a whole number");
    value = static_cast<int>(read);
}

void Take(const Json& json, std::optional<double>& value, const std::string& where) {
    // null clears the value; anything else must be a finite number.
    if (json.is_null()) {
        value.reset();
        return;
    }
    double read = 0;
    Take(json, read, where);
    value = read;
}

void Take(const Json& json, std::array<bool, 8>& value, const std::string& where) {
    // Exactly eight entries are required, and a bad one is named by its index, e.g. "flags[5]".
    if (Array(json, where).size() != value.size()) Fail(where, "not a list of 8 flags");
    for (std::size_t i = 0; i < value.size(); ++i) Take(json[i], value[i], At(where, i));
}

void Take(const Json& json, std::array<double, 2>& value, const std::string& where) {
    if (Array(json, where).size() != value.size()) Fail(where, "not a list of 2 numbers");
    for (std::size_t i = 0; i < value.size(); ++i) Take(json[i], value[i], At(where, i));
}

void Take(const Json& json, std::vector<UnitState>& value, const std::string& where) {
    Array(json, where);
    // Filled with Unrented first, then each entry is overwritten. No length limit applies here;
    // Fault checks limits.most afterwards.
    value.assign(json.size(), UnitState::Unrented);
    for (std::size_t i = 0; i < json.size(); ++i) TakeName(json[i], value[i], kUnitStates, At(where, i));
}

// The year chart has at most five bars, and the new year's bar needs one.
void Take(const Json& json, std::vector<ChartRow>& value, const std::string& where) {
    // Besides the count, each bar must be a two-element array. Its parts are named "[0]" and
    // "[1]", e.g. "chart[2][1]".
    if (Array(json, where).empty() || json.size() > kMostBars) Fail(where, "not a list of 1 to 5 bars");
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

namespace {

// A limit as the player would write it: 1000000000000000, 0.5.
std::string Bound(double value) {
    char text[64];
    // Whole values below 1e18 are printed without an exponent, so 1e15 shows as "1000000000000000"
    // rather than "1e+15". The bound also keeps "%.0f" within the 64-byte buffer, and 0.5 goes
    // through "%g".
    if (value == std::floor(value) && std::fabs(value) < 1e18) {
        std::snprintf(text, sizeof text, "%.0f", value);
    } else {
        std::snprintf(text, sizeof text, "%g", value);
    }
    return text;
}

std::string Size(std::size_t bytes) {
    // 2097152 gives "2 MiB", 3072 gives "3 KiB", 1000 gives "1000 bytes".
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
    if (bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// "" when `value` is one of the texts of `words` ("|NO|YES"), else the refusal.
std::string NotAWord(std::string_view words, const std::string& value) {
    std::string all;
    // Splits on '|'. A leading bar yields an empty first word, so "|NO|YES" accepts "" and refuses
    // "MAYBE" with: not one of "", "NO", "YES". The last word runs to the end because substr
    // clamps the npos length.
    for (std::size_t from = 0;;) {
        const std::size_t bar = words.find('|', from);
        const std::string_view word = words.substr(from, bar - from);
        if (word == value) return {};
        all += (all.empty() ? "\"" : ", \"") + std::string(word) + "\"";
        if (bar == std::string_view::npos) break;
        from = bar + 1;
    }
    return "not one of " + all;
}

}  // namespace

std::string Fault(const Limits& limits, double value) {
    // The checks run in order: finite, low, high, whole. With limits 0 to 12 whole, 12.5 gives
    // "above 12" and 3.5 gives "not a whole number".
    if (!std::isfinite(value)) return "not a finite number";
    if (value < limits.number.low) return "below " + Bound(limits.number.low);
    if (value > limits.number.high) return "above " + Bound(limits.number.high);
    if (limits.number.whole && value != std::floor(value)) return "not a whole number";
    return {};
}

std::string Fault(const Limits& limits, int value) {
    // Every int converts to a double exactly, so the double limits apply unchanged.
    return Fault(limits, static_cast<double>(value));
}

std::string Fault(const Limits& limits, const std::optional<double>& value) {
    // An empty optional is never at fault.
    return value ? Fault(limits, *value) : std::string();
}

std::string Fault(const Limits& limits, const std::string& value) {
    // An allowed empty text passes before any other check. A word list then takes precedence over
    // both the text kind and the length limit.
    if (value.empty() && limits.orEmpty) return {};
    if (!limits.words.empty()) return NotAWord(limits.words, value);
    switch (limits.text) {
        case TextIs::Any:
            break;
        case TextIs::Number: {
            // A text longer than `most` is not parsed and is refused as not a number. A parsed
            // number returns its own fault without reaching the length check below.
            const auto number = value.size() <= limits.most ? ParseNumber(value) : std::nullopt;
            if (!number) return "\"" + value.substr(0, 32) + "\" is not a number";
            return Fault(limits, *number);
        }
        case TextIs::Listing:
            if (!IsMarketNumber(value)) {
                // The quoted text is cut to 32 characters, so a long input cannot swell the
                // refusal.
                return "\"" + value.substr(0, 32) + "\" is not a listing number from 0 to " +
                       std::to_string(kHighestListingNumber);
            }
            break;
    }
    if (value.size() > limits.most) return "a text longer than " + Size(limits.most);
    return {};
}

std::string Fault(const Limits& limits, const std::array<double, 2>& value) {
    for (double v : value) {
        // Returns the first of the two values' faults.
        std::string fault = Fault(limits, v);
        if (!fault.empty()) return fault;
    }
    return {};
}

std::string Fault(const Limits& limits, const std::vector<UnitState>& value) {
    // Only the length is limited; each entry's state was already checked by Take.
    if (value.size() > limits.most) return "more than " + std::to_string(limits.most) + " entries";
    return {};
}

std::string Fault(const Limits& limits, const std::vector<ChartRow>& value) {
    if (value.empty() || value.size() > kMostBars) return "not a list of 1 to 5 bars";
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Labels are checked against kText and values against the field's limits. Bars are
        // numbered from 1, e.g. "bar 2: above 12".
        std::string fault = Fault(kText, value[i].label);
        if (fault.empty()) fault = Fault(limits, value[i].value);
        if (!fault.empty()) return "bar " + std::to_string(i + 1) + ": " + fault;
    }
    return {};
}

void CheckLength(std::size_t size, std::size_t most, const std::string& where) {
    // Refused only when `size` exceeds `most`, so a list of exactly `most` entries passes.
    if (size > most) Fail(where, "more than " + std::to_string(most) + " entries");
}

}  // namespace deedwell::snapshot
