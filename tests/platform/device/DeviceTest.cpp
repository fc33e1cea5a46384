/*
 * Checks vibration, web addresses and the memory size without needing the hardware: vibrations are
 * counted on any machine, and an opener set by the test takes the addresses in place of a browser.
 * A log listener serves as second witness, since a call that does nothing visible is expected to
 * leave a message.
 */
#include <gtest/gtest.h>

#include "common/Log.h"
#include "platform/device/DeviceServices.h"

namespace sw {
namespace {

TEST(Vibration, IsCountedAndLoggedWithoutAVibrator) {
    DeviceServices device;
    std::vector<std::string> notes;
    Log::Listener listening([&](Log::Level, std::string_view message) { notes.emplace_back(message); });
    device.Vibrate();
    device.Vibrate();
    EXPECT_EQ(device.GetVibrationCount(), 2);
    // Without a vibrator each call logs one message; on a machine that has one the number is left
    // open.
    if (!device.HasVibrator()) EXPECT_EQ(notes.size(), 2u);
}

TEST(WebAddresses, OnlyHttpAndHttpsReachTheBrowser) {
    DeviceServices device;
    std::vector<std::string> browser;
    device.SetUrlOpener([&](const std::string& address) {
        browser.push_back(address);
        return true;
    });
    std::vector<std::string> warnings;
    Log::Listener listening([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning) warnings.emplace_back(message);
    });
    struct Case {
        const char* address;
        bool opens;
    };
    // The scheme may be in capitals and the address is passed on as written. A missing scheme is
    // not filled in, an empty host is refused, and so is a space or a line break inside the
    // address.
    const Case cases[] = {
        {"https://example.org/terms", true},
        {"HTTP://example.org/a?b=c", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"-https://example.org", false},
    };
    for (const Case& each : cases) {
        // Counting afresh keeps the cases independent: an accepted address must add 0 warnings, a
        // refused one exactly 1.
        const std::size_t warned = warnings.size();
        EXPECT_EQ(device.OpenUrl(each.address), each.opens) << each.address;
        EXPECT_EQ(warnings.size(), warned + (each.opens ? 0 : 1)) << "a refusal says so: " << each.address;
    }
    EXPECT_EQ(browser, (std::vector<std::string>{"https://example.org/terms", "HTTP://example.org/a?b=c"}));
    EXPECT_EQ(device.GetOpenedUrls(), browser);
    // The first warning belongs to the empty address, the first in the table to be refused.
    EXPECT_NE(warnings[0].find("No web address"), std::string::npos);

    device.SetUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(device.OpenUrl("https://example.org")) << "a browser that fails is no success";
    // Still the 2 from the table: an address is recorded when the opener reports success.
    EXPECT_EQ(device.GetOpenedUrls().size(), 2u);
}

TEST(Memory, IsKnown) { EXPECT_GT(DeviceServices::GetSystemMemoryMegabytes(), 256); }

}  // namespace
}  // namespace sw
