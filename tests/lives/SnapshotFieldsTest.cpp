// Every member of the records a snapshot holds is in its field list: saved,
// or declared a working value that the format of today leaves out. A member
// added to a record and forgotten in its list would compile and never be
// saved; these tests count the members, and set every one of them away from
// its default, save, read and compare.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <type_traits>
#include <utility>

#include "lives/SnapshotValues.h"

namespace deedwell::snapshot {
namespace {

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

// Stands for a value of any member in an aggregate's initializer. An
// optional takes the value it holds instead (its own constructor would
// make the conversion ambiguous).
struct AnyMember {
    template <class T>
        requires(!kIsOptional<T>)
    operator T() const;  // never called: counting happens unevaluated
};

template <class T, std::size_t... I>
constexpr bool InitializedBy(std::index_sequence<I...>) {
    return requires { T{((void)I, AnyMember{})...}; };
}

// The number of members of an aggregate: the most initializers it takes.
template <class T, std::size_t N = 0>
constexpr std::size_t MemberCount() {
    if constexpr (InitializedBy<T>(std::make_index_sequence<N + 1>{})) {
        return MemberCount<T, N + 1>();
    } else {
        return N;
    }
}

template <Record R>
std::size_t FieldCount() {
    std::size_t count = 0;
    R record{};
    Fields<R>::Each(record, [&](const Field&, auto&) { ++count; });
    return count;
}

// A value unlike any default: fractions where members start whole, texts
// and lists where they start empty, flags set.
template <class T>
T Odd(int seed);

struct OddMember {
    int seed;
    template <class T>
        requires(!kIsOptional<T>)
    operator T() const {
        return Odd<T>(seed);
    }
};

template <class T, std::size_t... I>
T OddRecord(int seed, std::index_sequence<I...>) {
    return T{OddMember{seed + static_cast<int>(I)}...};
}

template <class T>
T Odd(int seed) {
    if constexpr (std::is_same_v<T, double>) {
        return seed + 0.375;
    } else if constexpr (std::is_same_v<T, int>) {
        return seed + 1;
    } else if constexpr (std::is_same_v<T, bool>) {
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "text " + std::to_string(seed);
    } else if constexpr (std::is_same_v<T, std::array<bool, 8>>) {
        return {true, false, true, true, false, false, true, false};
    } else if constexpr (std::is_same_v<T, std::array<double, 2>>) {
        return {seed + 0.5, seed + 1.5};
    } else if constexpr (std::is_same_v<T, std::vector<UnitState>>) {
        return {UnitState::Rented, UnitState::Living, UnitState::Unrented};
    } else if constexpr (std::is_same_v<T, std::vector<ChartRow>>) {
        return {{"2031", seed + 0.25}, {"2032", seed + 2.25}};
    } else if constexpr (std::is_same_v<T, OffersIndicator>) {
        return OffersIndicator::OfferWaiting;
    } else {
        static_assert(Record<T>, "a kind of value the snapshot does not know");
        return OddRecord<T>(seed, std::make_index_sequence<MemberCount<T>()>{});
    }
}

std::string Whole(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Brings an odd value within its field's limits, still away from the
// default: the middle of a range it falls outside, a word of its list.
double Fitted(const Range& range, double value) {
    const bool fits = value >= range.low && value <= range.high &&
                      (!range.whole || value == std::floor(value));
    if (fits) return value;
    const double middle = (range.low + range.high) / 2;
    return range.whole ? std::ceil(middle) : middle;
}

template <class T>
void Fit(const Limits& limits, T& value) {
    if constexpr (std::is_same_v<T, double>) {
        value = Fitted(limits.number, value);
    } else if constexpr (std::is_same_v<T, int>) {
        value = static_cast<int>(Fitted(limits.number, value));
    } else if constexpr (kIsOptional<T>) {
        value = Fitted(limits.number, *value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!limits.words.empty()) {
            value = std::string(limits.words.substr(limits.words.rfind('|') + 1));
        } else if (limits.text == TextIs::Number) {
            value = Whole(Fitted({limits.number.low, limits.number.high, true}, 0.5));
        } else if (limits.text == TextIs::Listing) {
            value = "17";
        }
    } else if constexpr (std::is_same_v<T, std::array<double, 2>>) {
        for (double& v : value) v = Fitted(limits.number, v);
    } else if constexpr (Record<T>) {
        Fields<T>::Each(value, [](const Field& field, auto& v) { Fit(field.limits, v); });
    }
}

template <class T>
Json AsJson(const T& value) {
    if constexpr (Record<T>) {
        return PutRecord(value, "");
    } else {
        return Put(value);
    }
}

template <class T>
void FromJson(const Json& json, T& value) {
    if constexpr (Record<T>) {
        TakeRecord(json, value, "", kSnapshotVersion);
    } else {
        Take(json, value, "");
    }
}

// Each field's value as JSON, in list order.
template <Record R>
std::vector<Json> Values(const R& record) {
    std::vector<Json> values;
    Fields<R>::Each(record, [&](const Field&, const auto& v) { values.push_back(AsJson(v)); });
    return values;
}

// The record with every member away from its default and within limits.
template <Record R>
R EveryFieldSet() {
    R record = Odd<R>(3);
    Fields<R>::Each(record, [](const Field& field, auto& v) { Fit(field.limits, v); });
    return record;
}

// What reading back a saved record gives: the fields no longer saved keep
// their defaults.
template <Record R>
R WithoutWorkingValues(R record) {
    const std::vector<Json> defaults = Values(R{});
    std::size_t i = 0;
    Fields<R>::Each(record, [&](const Field& field, auto& v) {
        if (!field.SavedIn(kSnapshotVersion)) FromJson(defaults[i], v);
        ++i;
    });
    return record;
}

template <Record R>
void ExpectEveryMemberSavedOrWorking(const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(MemberCount<R>(), FieldCount<R>()) << "a member missing from the field list";

    const R set = EveryFieldSet<R>();
    const std::vector<Json> defaults = Values(R{});
    const std::vector<Json> values = Values(set);
    std::size_t i = 0;
    Fields<R>::Each(set, [&](const Field& field, const auto&) {
        EXPECT_NE(values[i], defaults[i]) << field.key << " was left at its default";
        ++i;
    });

    const Json saved = PutRecord(set, name);
    R read{};
    TakeRecord(saved, read, name, kSnapshotVersion);
    EXPECT_TRUE(read == WithoutWorkingValues(set)) << saved.dump();
    // The autosave's own writer gives the same object.
    EXPECT_EQ(Json::parse(RecordText(set, name)), saved);
}

TEST(SnapshotFields, EveryMemberOfEveryRecordIsSavedOrAWorkingValue) {
    ExpectEveryMemberSavedOrWorking<GameState>("state");
    ExpectEveryMemberSavedOrWorking<OwnedHome>("ledger[0]");
    ExpectEveryMemberSavedOrWorking<Alert>("alerts[0]");
    ExpectEveryMemberSavedOrWorking<MainScreenData>("screen");
    ExpectEveryMemberSavedOrWorking<MonthTally>("books.monthSoFar");
    ExpectEveryMemberSavedOrWorking<HistoryRow>("books.history[0]");
    ExpectEveryMemberSavedOrWorking<HomeAccount>("books.owned[0]");
    ExpectEveryMemberSavedOrWorking<LifeTotals>("books.totals");
    // The books section writes these three by name (SnapshotBooks.cpp).
    EXPECT_EQ(MemberCount<LifeBooks>(), 3u);
}

}  // namespace
}  // namespace deedwell::snapshot
