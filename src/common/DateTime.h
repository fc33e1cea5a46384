#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sw {

// A length of time in ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A moment in UTC.
using DateTime = std::chrono::sys_time<TimeSpan>;

// The moment from which saved dates count their ticks: the first day of the year 1.
inline constexpr DateTime kEarliestDate{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

constexpr std::int64_t ToTicks(DateTime date) { return (date - kEarliestDate).count(); }
constexpr DateTime FromTicks(std::int64_t ticks) { return kEarliestDate + TimeSpan{ticks}; }

constexpr std::int64_t ToUnixMilliseconds(DateTime date) {
    return std::chrono::floor<std::chrono::milliseconds>(date.time_since_epoch()).count();
}
constexpr DateTime FromUnixMilliseconds(std::int64_t count) { return DateTime{std::chrono::milliseconds{count}}; }

// "2026-03-01T12:00:00.0000000Z".
std::string ToIso8601(DateTime date);
// Accepts a "Z", an offset or no zone, which means UTC.
std::optional<DateTime> ParseIso8601(std::string_view text);
// Writes a date by a strftime pattern.
std::string FormatDate(DateTime date, const char* pattern);

}  // namespace sw
