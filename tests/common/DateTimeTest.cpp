/*
 * Pins the tick origin of DateTime and which ISO 8601 texts its parser takes.
 */
#include <gtest/gtest.h>

#include "common/DateTime.h"

namespace sw {
namespace {

TEST(DateTime, TicksCountFromTheYearOne) { EXPECT_EQ(ToTicks(FromUnixMilliseconds(0)), 621'355'968'000'000'000); }

TEST(DateTime, ReadsEveryZoneFormAndRefusesTheRest) {
    const DateTime noon = FromUnixMilliseconds(1'772'366'400'000);
    // All name one instant: 14:00 at +02:00 is 12:00 UTC, as is 10:30 at -0130, and a text without
    // a zone counts as UTC.
    for (const char* text : {"2026-03-01T12:00:00Z", "2026-03-01T12:00:00.000", "2026-03-01T14:00:00+02:00",
                             "2026-03-01T10:30:00-0130", "2026-03-01T07:00:00-5"}) {
        EXPECT_EQ(ParseIso8601(text), noon) << text;
    }
    // A single tick must survive being written and read.
    EXPECT_EQ(ParseIso8601(ToIso8601(noon + TimeSpan{1})), noon + TimeSpan{1});
    for (const char* text : {"", "noon", "2026-13-01T12:00:00Z", "2026-03-01T12:00:00Zx", "2026-03-01T12:00:00-x",
                             "2026-03-01T12:00:0-.5Z", "2026-03-01T12:00:00+02:0", "2026-03-01T12:00Z"}) {
        EXPECT_EQ(ParseIso8601(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace sw
