#pragma once

#include <atomic>

#include "common/DateTime.h"

namespace sw {

// The source of the date: the system's, or a simulated one that moves only when told. Any thread may use it.
class Clock {
public:
    Clock() = default;
    explicit Clock(DateTime simulatedStart) : simulatedStart(simulatedStart) {}

    DateTime Now() const { return (simulatedStart ? *simulatedStart : SystemNow()) + TimeSpan{offset.load()}; }
    void Advance(TimeSpan span) { offset += span.count(); }

private:
    static DateTime SystemNow() { return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()); }

    const std::optional<DateTime> simulatedStart;
    std::atomic<std::int64_t> offset = 0;
};

}  // namespace sw
