#pragma once
// The lists of a snapshot as text (the ledger, the alerts, the books' months
// and accounts), written from what the snapshot before wrote of them
// (SnapshotCache::ListTexts): a list of 20,000 alerts after one was paid
// costs a comparison of each record's values with the bytes kept of it, in
// place, and copies of the runs of text that did not change. Internal to
// the snapshot code.

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "lives/SnapshotValues.h"

namespace deedwell::snapshot {

// Whether the bytes at the front of `bytes` are those AppendBytes writes of
// `value`; if so they are taken off.
inline bool TakeSameBytes(std::string_view& bytes, const std::string& value) {
    std::size_t size = 0;
    if (bytes.size() < sizeof size) return false;
    std::memcpy(&size, bytes.data(), sizeof size);
    if (size != value.size() || bytes.size() - sizeof size < size ||
        std::memcmp(bytes.data() + sizeof size, value.data(), size) != 0)
        return false;
    bytes.remove_prefix(sizeof size + size);
    return true;
}
template <class T>
requires std::is_trivially_copyable_v<T>
bool TakeSameBytes(std::string_view& bytes, const T& value) {
    if (bytes.size() < sizeof value || std::memcmp(bytes.data(), &value, sizeof value) != 0)
        return false;
    bytes.remove_prefix(sizeof value);
    return true;
}
template <class T>
bool TakeSameBytes(std::string_view& bytes, const std::vector<T>& values) {
    if (!TakeSameBytes(bytes, values.size())) return false;
    for (const T& value : values)
        if (!TakeSameBytes(bytes, value)) return false;
    return true;
}

// The bytes of a record's saved values (a record within it, field by field).
template <Record R>
void AppendRecordBytes(std::string& out, const R& record) {
    Fields<R>::Each(record, [&](const Field& field, const auto& value) {
        if (!field.SavedIn(kSnapshotVersion)) return;
        if constexpr (Record<std::decay_t<decltype(value)>>) {
            AppendRecordBytes(out, value);
        } else {
            AppendBytes(out, value);
        }
    });
}

// Whether the front of `bytes` is what AppendRecordBytes writes of `record`;
// if so it is taken off.
template <Record R>
bool TakeSameRecordBytes(std::string_view& bytes, const R& record) {
    bool same = true;
    Fields<R>::Each(record, [&](const Field& field, const auto& value) {
        if (!same || !field.SavedIn(kSnapshotVersion)) return;
        if constexpr (Record<std::decay_t<decltype(value)>>) {
            same = TakeSameRecordBytes(bytes, value);
        } else {
            same = TakeSameBytes(bytes, value);
        }
    });
    return same;
}

template <Record R>
bool SameBytes(std::string_view bytes, const R& record) {
    return TakeSameRecordBytes(bytes, record) && bytes.empty();
}

// For each record, the index of the kept record of the same bytes, or -1,
// into `same`: those that stayed at the front and at the back; between them
// each in its place when none came or went (a month changes every home's
// loan); and the rest wherever they were (one came as another went).
template <Record R>
void MatchKept(const std::vector<R>& records, const SnapshotCache::ListTexts& kept,
               std::vector<std::ptrdiff_t>& same) {
    const std::size_t before = kept.byteEnds.size();
    const std::size_t after = records.size();
    same.assign(after, -1);
    const auto sameAs = [&](std::size_t now, std::size_t was) {
        if (!SameBytes(kept.RecordBytes(was), records[now])) return false;
        same[now] = static_cast<std::ptrdiff_t>(was);
        return true;
    };
    std::size_t front = 0;
    while (front < before && front < after && sameAs(front, front)) ++front;
    std::size_t back = 0;
    while (front + back < before && front + back < after &&
           sameAs(after - 1 - back, before - 1 - back))
        ++back;
    std::vector<std::size_t> left;
    for (std::size_t i = front; i < after - back; ++i) {
        if (before != after || !sameAs(i, i)) left.push_back(i);
    }
    // A few changed in place are only written again; looking for them
    // elsewhere costs more than it saves.
    constexpr std::size_t kFewChanged = 4;
    if (left.size() < kFewChanged || front + back == before) return;
    SnapshotCache::ListTexts moved;
    for (const std::size_t i : left) {
        AppendRecordBytes(moved.bytes, records[i]);
        moved.byteEnds.push_back(moved.bytes.size());
    }
    SnapshotCache::MatchMoved(kept, front, before - back, moved, left, same);
}

// A list of records as a JSON array's text, through their field list,
// reusing the texts `list` kept of the list the snapshot before wrote, and
// keeping this one's (the text returned is the list's until its next
// write). `where` names the list in a refusal ("ledger" for
// "ledger[2].rent"); a list of more than `most` records is refused.
template <Record R>
const std::string& ListText(const std::vector<R>& records, SnapshotCache::KeptList& list,
                            std::size_t most, const std::string& where) {
    CheckLength(records.size(), most, where);
    const SnapshotCache::ListTexts& kept = list.last;
    const std::vector<std::ptrdiff_t>& same = list.same;
    MatchKept(records, kept, list.same);
    SnapshotCache::ListTexts& now = list.next;
    now.Clear();
    now.text += '[';
    for (std::size_t i = 0; i < records.size();) {
        if (i > 0) now.text += ',';
        if (same[i] < 0) {
            AppendRecordBytes(now.bytes, records[i]);
            now.byteEnds.push_back(now.bytes.size());
            now.text += RecordText(records[i], At(where, i));
            now.textEnds.push_back(now.text.size());
            ++i;
            continue;
        }
        // A run of records that followed each other last time: one copy.
        const auto first = static_cast<std::size_t>(same[i]);
        std::size_t run = 1;
        while (i + run < records.size() &&
               same[i + run] == same[i] + static_cast<std::ptrdiff_t>(run))
            ++run;
        now.CopyRun(kept, first, run);
        i += run;
    }
    now.text += ']';
    std::swap(list.last, list.next);
    return list.last.text;
}

}  // namespace deedwell::snapshot
