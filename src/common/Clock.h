#pragma once

#include <atomic>
#include <ctime>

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

// The time that the calling thread has spent running, in milliseconds: a measure of its work that other programs on
// the machine do not lengthen.
inline double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace sw
