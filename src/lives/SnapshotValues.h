#pragma once
// The values of a snapshot one by one: each kind of value the game keeps has
// one Put (to JSON, throwing NotFinite for what JSON cannot hold), one Take
// (from JSON, refusing what is not of its kind) and one Fault (what is wrong
// with it for the limits of its field, SnapshotFields.h), and each record is
// written, read and checked through its field list. The writer refuses what
// the reader would refuse, so a life that saves can always be continued.
// Internal to the snapshot code.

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
#include "lives/SnapshotFields.h"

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

// "0" to "80", written as the market names its files.
bool IsMarketNumber(std::string_view n);

// "<where>.<key>", the path of a record's field in a refusal.
std::string Path(const std::string& where, const char* key);
// "<where>[<index>]", the path of a list's entry in a refusal.
std::string At(const std::string& where, std::size_t index);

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

// What is wrong with a value for its limits ("above 12"); "" when nothing.
std::string Fault(const Limits& limits, double value);
std::string Fault(const Limits& limits, int value);
std::string Fault(const Limits& limits, const std::optional<double>& value);
std::string Fault(const Limits& limits, const std::string& value);
std::string Fault(const Limits& limits, const std::array<double, 2>& value);
std::string Fault(const Limits& limits, const std::vector<UnitState>& value);
std::string Fault(const Limits& limits, const std::vector<ChartRow>& value);
inline std::string Fault(const Limits&, bool) { return {}; }
inline std::string Fault(const Limits&, const std::array<bool, 8>&) { return {}; }
inline std::string Fault(const Limits&, OffersIndicator) { return {}; }

// Refuses a value its field may not hold, naming it "<where>.<key>".
template <class T>
void Check(const Field& field, const T& value, const std::string& where) {
    std::string fault = Fault(field.limits, value);
    if (!fault.empty()) Fail(Path(where, field.key), fault);
}

// A list longer than `most` entries.
void CheckLength(std::size_t size, std::size_t most, const std::string& where);

// A record as a JSON object, through its field list: the fields the format
// of today saves, each checked. The path of a value ("ledger[2].payment")
// is only built for a refusal: the writer runs on every autosave.
template <Record R>
Json PutRecord(const R& record, const std::string& where) {
    Json out = Json::object();
    Fields<R>::Each(record, [&](const Field& field, const auto& value) {
        if (!field.SavedIn(kSnapshotVersion)) return;
        if constexpr (Record<std::decay_t<decltype(value)>>) {
            out[field.key] = PutRecord(value, Path(where, field.key));
        } else {
            Check(field, value, where);
            try {
                out[field.key] = Put(value);
            } catch (const NotFinite&) {
                Fail(Path(where, field.key), "not a finite number");
            }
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
template <Record R>
std::string RecordText(const R& record, const std::string& where) {
    std::vector<std::pair<std::string_view, std::string>> members;
    members.reserve(24);
    Fields<R>::Each(record, [&](const Field& field, const auto& value) {
        if (!field.SavedIn(kSnapshotVersion)) return;
        if constexpr (Record<std::decay_t<decltype(value)>>) {
            members.emplace_back(field.key, RecordText(value, Path(where, field.key)));
        } else {
            Check(field, value, where);
            try {
                members.emplace_back(field.key, ValueText(value));
            } catch (const NotFinite&) {
                Fail(Path(where, field.key), "not a finite number");
            }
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

// The exact bytes of a record's saved values, to tell whether it changed
// since it was last written (a double's bits, so -0 and NaN count as
// changes too).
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

// A record from a snapshot of `version`, through its field list: every
// field that version holds, checked; a field added since may be there or
// not; a field that version no longer saves is refused, as is any other.
template <Record R>
void TakeRecord(const Json& json, R& record, const std::string& where, int version) {
    if (!json.is_object()) Fail(where, "not an object");
    std::vector<const char*> known;
    std::size_t taken = 0;
    Fields<R>::Each(record, [&](const Field& field, auto& value) {
        known.push_back(field.key);
        const auto found = json.find(field.key);
        if (found == json.end()) {
            if (field.SavedIn(version)) Fail(Path(where, field.key), "missing");
            return;
        }
        if (field.DroppedBy(version)) {
            Fail(Path(where, field.key),
                 "not a value a snapshot of version " + std::to_string(version) + " holds");
        }
        const std::string at = Path(where, field.key);
        if constexpr (Record<std::decay_t<decltype(value)>>) {
            TakeRecord(*found, value, at, version);
        } else {
            Take(*found, value, at);
            Check(field, value, where);
        }
        ++taken;
    });
    NoOtherMembers(json, taken, where, known);
}

// A list of at most `most` records.
template <Record R>
void TakeList(const Json& json, std::vector<R>& records, std::size_t most,
              const std::string& where, int version) {
    if (!json.is_array()) Fail(where, "not a list");
    CheckLength(json.size(), most, where);
    records.assign(json.size(), R{});
    for (std::size_t i = 0; i < json.size(); ++i) TakeRecord(json[i], records[i], At(where, i), version);
}

// The books section (SnapshotBooks.cpp): the history rows, the tally of the
// month so far and the homes' accounts.
// The books section's text; the texts of its rows are kept in `cache`.
std::string BooksText(const Game& game, SnapshotCache& cache);
void ReadBooks(const Json& json, Snapshot& out, int version);

}  // namespace deedwell::snapshot
