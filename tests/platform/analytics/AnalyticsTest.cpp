/*
 * Checks what the analytics service writes to its file while consent is given, and that no file
 * appears before that. The clock is fixed, so whole lines can be compared as text.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "common/Paths.h"
#include "common/json/Json.h"
#include "platform/analytics/AnalyticsService.h"
#include "support/TemporaryDirectory.h"

namespace sw {
namespace {

// An absent file gives no lines, so a test sees a wrong count rather than a failed read.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    if (!std::filesystem::exists(file)) return lines;
    std::istringstream text(ReadFile(file));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

TEST(AnalyticsFile, WritesOneJsonLineAnEventOnlyWhileThePlayerConsents) {
    TemporaryDirectory data;
    // The same moment is spelled out in the expected lines below; change both together.
    Clock clock(FromUnixMilliseconds(1'772'445'600'000));
    Engine engine;
    engine.SetClock(clock);
    AnalyticsService analytics(engine, data.Path());

    Analytics().DesignEvent("FishStart:Map1:Coarse:3", 1.25);
    EXPECT_FALSE(std::filesystem::exists(analytics.GetFile())) << "nothing before consent";

    analytics.SetConsent(true);
    Analytics().DesignEvent("FishEnd:Map2:SUCCESS:Spin:12", 3.5);
    // 0.0 / 0.0 is not a number, and neither is one minus it. JSON has no number for that.
    Analytics().DesignEvent("FastTap:FishHP_0", 1 - 0.0 / 0.0);
    Analytics().DesignEvent("LicenseBought:STANDARD:False");
    Analytics().ProgressionEvent(ProgressionStatus::Complete, "5");
    analytics.SetConsent(false);
    Analytics().DesignEvent("FishStart:Map1:Coarse:3", 1.25);

    const auto lines = Lines(analytics.GetFile());
    // Six events are sent, the first and the last without consent, which leaves four.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(
        lines[0],
        R"({"date":"2026-03-02T10:00:00.0000000Z","type":"design","name":"FishEnd:Map2:SUCCESS:Spin:12","value":3.5})");
    EXPECT_EQ(JsonDocument(lines[1]).GetRoot().Find("value")->AsText(), "nan") << "sent as it comes, yet valid JSON";
    EXPECT_FALSE(JsonDocument(lines[2]).GetRoot().Find("value").has_value());
    EXPECT_EQ(
        lines[3],
        R"({"date":"2026-03-02T10:00:00.0000000Z","type":"progression","status":"complete","progression":["5"]})");
}

}  // namespace
}  // namespace sw
