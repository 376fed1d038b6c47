#pragma once
// The line a program measured for start-up prints when its first window has
// painted: this mark, then the monotonic clock in nanoseconds. Shared by the
// program side (FirstPaintExit.h) and the benchmark that reads it, which has
// no Qt.

namespace deedwell {

inline constexpr const char* kFirstPaintMark = "first-paint ";

}  // namespace deedwell
